/*
 * Keeps two settings in a two-byte file. Reading falls back to defaults on failure, while writing
 * reports a file or folder it cannot create through its result.
 */
#include "plan/settings.h"

#include "plan/fileio.h"

#include <system_error>
#include <vector>

namespace kelvado {

Settings DecodeSettings(std::span<const unsigned char> bytes)
{
    Settings settings;
    if (bytes.size() >= 1)
        settings.useMachines = bytes[0] != 0;
    // Tested apart from byte 0, so a one-byte file still sets useMachines and leaves the split
    // type at Random.
    if (bytes.size() >= 2)
        settings.splitType = static_cast<SplitType>(bytes[1]);
    return settings;
}

std::array<unsigned char, SettingsFileSize> EncodeSettings(const Settings& settings)
{
    return {static_cast<unsigned char>(settings.useMachines ? 1 : 0),
            static_cast<unsigned char>(settings.splitType)};
}

Settings ReadSettings(const std::filesystem::path& file)
{
    std::vector<unsigned char> bytes;
    // Whatever stands in the file's way, a FIFO included, gives the defaults without waiting.
    if (ReadFileStart(file, SettingsFileSize, bytes))
        return {};
    return DecodeSettings(bytes);
}

bool WriteSettings(const std::filesystem::path& file, const Settings& settings)
{
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent folder to create.
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // The error code is tested, not the result, because create_directories also returns false
        // when the folder already exists.
        if (error)
            return false;
    }
    return WriteFileAtomically(file, EncodeSettings(settings), WhenUnwritable::Skip);
}

} // namespace kelvado
