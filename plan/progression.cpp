/*
 * Derives the next working weight from the sets done last time and estimates a one-repetition
 * maximum from a single set.
 */
#include "plan/progression.h"

#include <algorithm>

namespace kelvado {

namespace {

constexpr int StepGrams = 2'500;
constexpr int LegStepGrams = 5'000;

} // namespace

Suggestion SuggestNextSets(std::span<const SetResult> lastTime, const Prescription& prescription,
                           MuscleGroup group)
{
    Suggestion suggestion{0, prescription.minReps};
    // Must precede the loop's result: with no sets the flag below would stay true and add a step
    // to zero.
    if (lastTime.empty())
        return suggestion;
    int heaviest = 0;
    bool everySetReachedTheTop = true;
    for (const SetResult& set : lastTime) {
        heaviest = std::max(heaviest, set.weightGrams);
        everySetReachedTheTop = everySetReachedTheTop && set.repetitions >= prescription.maxReps;
    }
    const int step = group == MuscleGroup::Legs ? LegStepGrams : StepGrams;
    // With a top of 10, sets of 60 kg for 10 and 9 stay at 60,000 g; 10 and 10 give 62,500 g.
    suggestion.weightGrams = std::min(everySetReachedTheTop ? heaviest + step : heaviest, MaxWeightGrams);
    return suggestion;
}

double EstimatedOneRepMaxKg(const SetResult& set)
{
    return set.weightGrams / 1000.0 * (1.0 + set.repetitions / 30.0);
}

} // namespace kelvado
