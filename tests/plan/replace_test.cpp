/*
 * Pins down how TrainingPlan::ReplaceExercise() swaps one entry of a plan. A scripted number picks
 * among the other exercises of the same group that the machine setting allows, counted in id order
 * and wrapping round past the end. The tests cover chosen picks, an exhaustive sweep over the
 * built-in catalogue, groups with nothing to swap to, and bad arguments. In the last two the plan
 * must stay as it was and no number may be drawn.
 */
#include "planfixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

namespace kelvado {
namespace {

using fixtures::PlanFixture;
using Plan = std::array<Training, DayCount>;

// Mirror catalogue ids: Biceps 0-14 (machines 0-2), Triceps 15-27, Forearm 28-33, Deltoids 34-45,
// Chest 46-59 (machines 46-50), Back 60-71 (machines 60-65), Trapezius 72-74, Legs 75-89.
const Plan BasePlan = {{{60, 67, 73, 50, 66, 61}, {72, 34, 0, 15, 28, 76}, {75, 76, 77, 78, 79, 80}}};

struct ReplaceCase {
    std::string name;
    bool useMachines;
    std::size_t day;
    std::size_t position;
    // The raw number the plan draws; it may be larger than the count of candidates.
    std::uint32_t number;
    ExerciseId expected;
};

// Test names list the case by its name alone.
void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplaceExercise : public PlanFixture<testing::TestWithParam<ReplaceCase>> {};

TEST_P(ReplaceExercise, TakesTheDrawnOtherExerciseOfTheGroup)
{
    const ReplaceCase& c = GetParam();
    plan->trainings = BasePlan;
    plan->useMachines = c.useMachines;
    // Set beforehand so that the check after the swap can tell whether it was kept.
    plan->generatedSplit = SplitType::BackChest_ShouldersArms_Legs;
    random->Script({c.number});

    ASSERT_TRUE(plan->ReplaceExercise(c.day, c.position));

    // Only one entry differs from the base plan, so the comparison also proves that the other
    // entries were left alone.
    Plan expected = BasePlan;
    expected[c.day][c.position] = c.expected;
    EXPECT_EQ(plan->trainings, expected);
    // A swap stays within the group, so the plan is still the preset's.
    EXPECT_EQ(plan->generatedSplit, SplitType::BackChest_ShouldersArms_Legs);
    EXPECT_EQ(random->drawn(), 1u);
}

// Position 3 of day 0 holds 50, leaving 46 to 49 and 51 to 59; number 4 picks the fifth, 51. With
// machines off, replacing 61 leaves the six ids 66 to 71, and 11 mod 6 = 5 picks 71. Replacing 67
// with number 6 picks 66, although that day already holds it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceExercise,
    testing::Values(
        ReplaceCase{"trapezius_takes_first_other", true, 0, 2, 0, 72},
        ReplaceCase{"trapezius_takes_second_other", true, 0, 2, 1, 74},
        ReplaceCase{"trapezius_without_machines", false, 1, 0, 3, 74},
        ReplaceCase{"skips_the_current_id", true, 0, 3, 4, 51},
        ReplaceCase{"machine_exercise_after_machines_off", false, 0, 0, 0, 66},
        ReplaceCase{"machine_exercise_after_machines_off_wraps", false, 0, 5, 11, 71},
        ReplaceCase{"may_repeat_an_id_of_the_same_day", true, 0, 1, 6, 66},
        ReplaceCase{"may_repeat_an_id_of_another_day", true, 2, 0, 0, 76}),
    [](const auto& info) { return info.param.name; });

// Every admissible number yields another exercise of the same group that the machine setting
// allows, and together they reach every such exercise.
TEST(ReplaceExerciseRule, ReachesExactlyTheOtherAdmissibleExercisesOfTheGroup)
{
    // The plan takes ownership of the source, so a reference is taken before the move to keep
    // scripting it.
    auto source = std::make_unique<fixtures::ScriptedRandom>();
    fixtures::ScriptedRandom& random = *source;
    TrainingPlan plan(std::move(source));
    plan.catalogue = fixtures::BuiltInCatalogue();
    ASSERT_EQ(plan.catalogue.size(), 90u);

    for (bool useMachines : {true, false}) {
        plan.useMachines = useMachines;
        for (ExerciseId id = 0; id < plan.catalogue.size(); ++id) {
            SCOPED_TRACE("id " + std::to_string(id) + (useMachines ? " with machines" : " without machines"));
            const Exercise& current = plan.catalogue.at(id);
            // The expected set is worked out directly from the catalogue, independently of the
            // method under test.
            std::set<ExerciseId> others;
            for (ExerciseId other = 0; other < plan.catalogue.size(); ++other) {
                const Exercise& exercise = plan.catalogue.at(other);
                if (other != id && exercise.group == current.group && (useMachines || !exercise.usesMachine))
                    others.insert(other);
            }
            // With two or more candidates a swap must succeed, so the loop below can insist on
            // true. A group of three, such as Trapezius, leaves exactly two.
            ASSERT_GE(others.size(), 2u);

            std::set<ExerciseId> reached;
            // Twice as many numbers as candidates takes the pick through the whole list and once
            // more after wrapping: two candidates get 0 to 3.
            for (std::uint32_t number = 0; number < 2 * others.size(); ++number) {
                // The previous round overwrote the first entry, so the plan is set up afresh for
                // each number.
                plan.trainings = {Training{id, 0, 0, 0, 0, 0}, Training(6, 0), Training(6, 0)};
                random.Script({number});
                ASSERT_TRUE(plan.ReplaceExercise(0, 0));
                ASSERT_EQ(plan.trainings[0].size(), ExercisesPerDay);
                reached.insert(plan.trainings[0][0]);
            }
            // Equality works both ways: nothing inadmissible is reached and no candidate is
            // missed.
            EXPECT_EQ(reached, others);
        }
    }
}

struct NoAlternativeCase {
    std::string name;
    std::vector<fixtures::GroupSize> groups;
    bool useMachines;
    // Placed first on day 0, the entry the test tries to replace.
    ExerciseId entry;
};

// Test names list the case by its name alone.
void PrintTo(const NoAlternativeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplaceWithoutAlternative : public PlanFixture<testing::TestWithParam<NoAlternativeCase>> {};

TEST_P(ReplaceWithoutAlternative, LeavesTheEntryAndDrawsNothing)
{
    const NoAlternativeCase& c = GetParam();
    plan->catalogue = fixtures::CatalogueOf(c.groups);
    plan->useMachines = c.useMachines;
    // Id 3 fills the other places because it exists in each of the catalogues below.
    const Plan previous = {{{c.entry, 3, 3, 3, 3, 3}, Training(6, 3), Training(6, 3)}};
    plan->trainings = previous;
    random->Script({});

    EXPECT_FALSE(plan->ReplaceExercise(0, 0));

    EXPECT_EQ(plan->trainings, previous);
    EXPECT_EQ(random->drawn(), 0u);
}

// Ids follow the group sizes: {8, 3, 1} makes 0 and 1 machine exercises and 2 the free one, so
// with machines off 2 has no alternative. In the last row the entry itself is a machine exercise,
// yet it stays because nothing can take its place.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, ReplaceWithoutAlternative,
    testing::Values(
        NoAlternativeCase{"only_exercise_of_its_group", {{8, 1, 1}, {9, 3, 3}}, true, 0},
        NoAlternativeCase{"others_need_machines", {{8, 3, 1}, {9, 3, 3}}, false, 2},
        NoAlternativeCase{"only_machine_exercise_with_machines_off", {{8, 1, 0}, {9, 3, 3}}, false, 0}),
    [](const auto& info) { return info.param.name; });

class ReplaceOutOfRange : public PlanFixture<> {};

TEST_F(ReplaceOutOfRange, RefusesDayPositionAndUnknownIdWithoutDrawing)
{
    Plan current = BasePlan;
    // The mirror catalogue ends at id 89, so 90 is the first unknown one.
    current[1][2] = 90;
    plan->trainings = current;
    random->Script({});

    // Each call breaks one bound: days run from 0 to 2, positions from 0 to 5, and the third call
    // finds the unknown id at a valid place.
    EXPECT_THROW((void)plan->ReplaceExercise(3, 0), std::out_of_range);
    EXPECT_THROW((void)plan->ReplaceExercise(0, 6), std::out_of_range);
    EXPECT_THROW((void)plan->ReplaceExercise(1, 2), std::out_of_range);

    EXPECT_EQ(plan->trainings, current);
    EXPECT_EQ(random->drawn(), 0u);
}

} // namespace
} // namespace kelvado
