/*
 * Checks how last time's sets and today's prescription lead to a suggested weight and repetition
 * count, and checks the one-repetition maximum estimate. Each table row goes through Prescribe()
 * first, so the expected values depend on its ranges as well as on SuggestNextSets(). Weights are
 * whole grams, while the estimate is in kilograms.
 */
#include "plan/progression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvado {
namespace {

struct ProgressionCase {
    std::string name;
    std::vector<SetResult> lastTime;
    TrainingGoal goal;
    ExerciseKind kind;
    MuscleGroup group;
    Suggestion expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProgressionCase.
void PrintTo(const ProgressionCase& c, std::ostream* os)
{
    *os << c.name;
}

class DoubleProgression : public testing::TestWithParam<ProgressionCase> {};

TEST_P(DoubleProgression, SuggestsTodaysWeightAndRepetitions)
{
    const ProgressionCase& c = GetParam();
    const Suggestion suggestion = SuggestNextSets(c.lastTime, Prescribe(c.goal, c.kind), c.group);
    EXPECT_EQ(suggestion.weightGrams, c.expected.weightGrams);
    EXPECT_EQ(suggestion.repetitions, c.expected.repetitions);
}

using enum TrainingGoal;
using enum ExerciseKind;
using enum MuscleGroup;

// The weight goes up only when each set reached the top of the range, and it goes up from the
// heaviest set: 42'500 + 2'500 = 45'000. Repetitions then restart at the bottom of the range.
// Fewer sets than prescribed still count, as two sets of 10 do where four are due. The last row
// would reach 499'000 + 5'000 = 504'000 and is held at 500'000. Names become part of the test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleProgression,
    testing::Values(
        // Mass, isolating: 3 × 10–15.
        ProgressionCase{"no_history", {}, Hypertrophy, Isolation, Biceps, {0, 10}},
        ProgressionCase{"every_set_at_the_top_adds_2_5_kg",
                        {{40'000, 15}, {40'000, 15}, {40'000, 16}}, Hypertrophy, Isolation, Biceps,
                        {42'500, 10}},
        ProgressionCase{"one_set_short_keeps_the_weight",
                        {{40'000, 15}, {40'000, 15}, {40'000, 14}}, Hypertrophy, Isolation, Biceps,
                        {40'000, 10}},
        ProgressionCase{"heaviest_set_counts",
                        {{40'000, 15}, {42'500, 15}, {37'500, 15}}, Hypertrophy, Isolation, Chest,
                        {45'000, 10}},
        ProgressionCase{"heaviest_kept_when_short",
                        {{40'000, 12}, {42'500, 9}}, Hypertrophy, Isolation, Chest, {42'500, 10}},
        // Legs step by 5 kg. Strength, compound: 5 × 3–5.
        ProgressionCase{"legs_add_5_kg", {{100'000, 5}, {100'000, 5}, {100'000, 6}}, Strength,
                        Compound, Legs, {105'000, 3}},
        ProgressionCase{"legs_short_keep", {{100'000, 5}, {100'000, 4}}, Strength, Compound, Legs,
                        {100'000, 3}},
        // The top of today's range decides: twelve repetitions are the bottom of endurance's
        // compound 12–15, not its top.
        ProgressionCase{"top_of_todays_range", {{60'000, 12}, {60'000, 12}}, Endurance, Compound,
                        Back, {60'000, 12}},
        ProgressionCase{"body_weight_sets_progress_from_zero", {{0, 15}, {0, 16}}, Endurance,
                        Compound, Chest, {2'500, 12}},
        ProgressionCase{"never_past_500_kg", {{499'000, 10}, {499'000, 10}}, Hypertrophy, Compound,
                        Legs, {500'000, 6}}),
    [](const auto& info) { return info.param.name; });

TEST(EstimatedOneRepMax, Epley)
{
    // The formula is weight × (1 + repetitions / 30), so one repetition already gives 31/30 of the
    // weight and thirty give double.
    EXPECT_DOUBLE_EQ(EstimatedOneRepMaxKg({100'000, 1}), 100.0 * 31.0 / 30.0);
    EXPECT_DOUBLE_EQ(EstimatedOneRepMaxKg({42'500, 10}), 42.5 * 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(EstimatedOneRepMaxKg({60'000, 30}), 120.0);
}

} // namespace
} // namespace kelvado
