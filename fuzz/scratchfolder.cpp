/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "fuzz/scratchfolder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace kelvado::fuzz {

ScratchFolder::ScratchFolder()
{
    // mkdtemp overwrites the six X in place, so it needs a writable string.
    std::string name = (std::filesystem::temp_directory_path() / "kelvado-fuzz-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot create a scratch folder");
    m_path = name;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace kelvado::fuzz
