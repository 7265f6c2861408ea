#include "plan/fileio.h"
#include "plan/trainingplan.h"

#include <array>
#include <system_error>
#include <vector>

namespace kelvado {

namespace {

constexpr std::size_t SettingsFileSize = 2;

} // namespace

void TrainingPlan::ReadSettings(SplitType& splitType)
{
    std::vector<unsigned char> bytes;
    // Whatever stands in the file's way, a FIFO included, gives the defaults without waiting.
    if (ReadFileStart(m_settingsFile, SettingsFileSize, bytes))
        bytes.clear();
    ApplySettings(bytes, splitType);
}

void TrainingPlan::ApplySettings(std::span<const unsigned char> bytes, SplitType& splitType)
{
    // A short file supplies what it holds; defaults stand for the rest.
    useMachines = bytes.size() < 1 || bytes[0] != 0;
    splitType = bytes.size() < 2 ? SplitType::Random : static_cast<SplitType>(bytes[1]);
}

void TrainingPlan::WriteSettings(SplitType splitType)
{
    const std::filesystem::path folder = m_settingsFile.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            return;
    }
    const std::array<unsigned char, SettingsFileSize> bytes = {
        static_cast<unsigned char>(useMachines ? 1 : 0),
        static_cast<unsigned char>(splitType),
    };
    WriteFileAtomically(m_settingsFile, bytes, WhenUnwritable::Skip);
}

} // namespace kelvado
