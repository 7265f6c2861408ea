/*
 * Supplies random numbers from the C library's generator and the clock value that seeds it.
 */
#include "plan/randomsource.h"

#include <chrono>
#include <cstdlib>

namespace kelvado {

StandardRandom::StandardRandom()
{
    // The generator's state belongs to the whole process, so constructing another StandardRandom
    // restarts the sequence.
    std::srand(TickCount());
}

std::uint32_t StandardRandom::Next()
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
