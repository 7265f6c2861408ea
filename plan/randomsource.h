#pragma once

#include <cstdint>

namespace kelvado {

// A source of non-negative random integers; a value r selects one of n entries as r mod n.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
};

// The C library's rand, seeded once, at construction, with srand(TickCount()).
class CLibraryRandom final : public RandomSource {
public:
    CLibraryRandom();
    std::uint32_t Next() override;
};

// Milliseconds since an arbitrary fixed point, wrapping at 2^32.
std::uint32_t TickCount();

} // namespace kelvado
