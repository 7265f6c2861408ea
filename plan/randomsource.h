#pragma once

#include <cstdint>

namespace kelvado {

// A source of non-negative random integers; a value r selects one of n entries as r mod n.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
};

// std::rand, the C standard library's generator, seeded once, at construction, with
// std::srand(TickCount()).
class StandardRandom final : public RandomSource {
public:
    StandardRandom();
    std::uint32_t Next() override;
};

// Milliseconds since an arbitrary fixed point, wrapping at 2^32.
std::uint32_t TickCount();

} // namespace kelvado
