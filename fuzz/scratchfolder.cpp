#include "fuzz/scratchfolder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace kelvado::fuzz {

namespace {

// A new folder under base, or an empty path when none can be made there.
std::filesystem::path MakeFolderIn(const std::filesystem::path& base)
{
    std::string name = (base / "kelvado-fuzz-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr)
        return {};
    return name;
}

} // namespace

ScratchFolder::ScratchFolder()
{
    // Targets that go through files write one per input; in memory that costs little.
    m_path = MakeFolderIn("/dev/shm");
    if (m_path.empty())
        m_path = MakeFolderIn(std::filesystem::temp_directory_path());
    if (m_path.empty())
        throw std::system_error(errno, std::generic_category(), "cannot create a scratch folder");
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace kelvado::fuzz
