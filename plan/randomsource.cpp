/*
 * Wraps the C library's rand, whose state is shared by the whole process, so constructing another
 * CLibraryRandom restarts the sequence for all users.
 */
#include "plan/randomsource.h"

#include <chrono>
#include <cstdlib>

namespace kelvado {

CLibraryRandom::CLibraryRandom()
{
    std::srand(TickCount());
}

std::uint32_t CLibraryRandom::Next()
{
    return static_cast<std::uint32_t>(std::rand());
}

std::uint32_t TickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<std::uint32_t>(ms);
}

} // namespace kelvado
