#pragma once

#include "catalogue/exercise.h"
#include "plan/prescription.h"

#include <span>

namespace kelvado {

// A set as it was done: its weight in grams and its repetitions.
struct SetResult {
    int weightGrams = 0;
    int repetitions = 0;
};

// What to load and aim for in the first set of an exercise today.
struct Suggestion {
    int weightGrams = 0;
    int repetitions = 0;

    friend bool operator==(const Suggestion&, const Suggestion&) = default;
};

// The heaviest weight the spin box offers.
inline constexpr int MaxWeightGrams = 500'000;

// Double progression: the heaviest weight of last time's sets, raised by 2.5 kg (5 kg for the
// legs) when every set last time reached the upper end of the prescribed range, the same weight
// otherwise; the repetitions at the range's lower end. Without sets last time, nothing on the
// bar and the lower end. Never more than MaxWeightGrams.
Suggestion SuggestNextSets(std::span<const SetResult> lastTime, const Prescription& prescription,
                           MuscleGroup group);

// The estimated one-repetition maximum of a set, in kilograms (Epley): weight × (1 + reps / 30).
double EstimatedOneRepMaxKg(const SetResult& set);

} // namespace kelvado
