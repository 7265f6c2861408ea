/*
 * Checks which plan TrainingPlan::Generate draws from a catalogue and a source of random numbers.
 * For each of three days a pool of exercise ids is built, and six times a number modulo the pool
 * size picks an entry, which then leaves the pool; a random split spends one more number
 * beforehand to select the preset. Scripted numbers pin whole plans down to the id, seeded ones
 * check rules that hold whatever is drawn, and catalogues that are too small must leave the old
 * plan alone. The last tests take GroupPool, RemoveId and DrawAndRemove on their own.
 */
#include "planfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace kelvado {

// Stands outside the unnamed namespace because argument-dependent lookup searches the namespace of
// SplitType and does not look into an unnamed one nested in it.
void PrintTo(SplitType split, std::ostream* os)
{
    *os << "split " << static_cast<int>(split);
}

namespace {

using fixtures::PlanFixture;
using Plan = std::array<Training, DayCount>;

// Mirror catalogue ids: Biceps 0-14, Triceps 15-27, Forearm 28-33, Deltoids 34-45, Chest 46-59,
// Back 60-71, Trapezius 72-74, Legs 75-89; each group's machine exercises come first.
struct ExactCase {
    std::string name;
    SplitType split;
    bool useMachines;
    // One number for each draw: 18 in all, or 19 for a random split, where the first one picks the
    // preset.
    std::vector<std::uint32_t> numbers;
    Plan expected;
    SplitType used; // the preset the plan then records
};

// Test names list the case by its name alone.
void PrintTo(const ExactCase& c, std::ostream* os)
{
    *os << c.name;
}

class GenerateExact : public PlanFixture<testing::TestWithParam<ExactCase>> {};

TEST_P(GenerateExact, DrawsThePlanThatTheNumbersSelect)
{
    const ExactCase& c = GetParam();
    plan->useMachines = c.useMachines;
    // Seven entries a day, so anything kept from the old plan or appended to it shows in the
    // comparison.
    plan->trainings = {Training(7, 1), Training(7, 2), Training(7, 3)};
    random->Script(c.numbers);

    ASSERT_TRUE(plan->Generate(c.split));

    EXPECT_EQ(plan->trainings, c.expected);
    EXPECT_EQ(plan->generatedSplit, c.used);
    // Catches a draw too many or too few, such as a second number spent on one exercise.
    EXPECT_EQ(random->drawn(), c.numbers.size());
}

// Numbers are reduced modulo the size of the shrinking pool. In preset2_group_seams day one draws
// from Back followed by Chest, 26 ids: 12 is the first of Chest, 46; 11 is then the last of Back,
// 71; 11 again is 47, as Back has lost an entry; 22 of 23 is 59; 0 is 60; and 41 modulo 21 is 20,
// the last entry, 58. For a random split the leading number modulo 3 gives the preset: 3 gives 0,
// 4 gives 1, and 2 and 5 give 2.
INSTANTIATE_TEST_SUITE_P(
    Presets, GenerateExact,
    testing::Values(
        // Always the last entry: shows each pool's order from its end.
        ExactCase{"preset0_last_entries", SplitType::ChestArms_BackShoulders_Legs, true,
                  {50, 49, 48, 47, 46, 45, 23, 22, 21, 20, 19, 18, 14, 13, 12, 11, 10, 9},
                  {{{74, 73, 72, 33, 32, 31}, {45, 44, 43, 42, 41, 40}, {89, 88, 87, 86, 85, 84}}},
                  SplitType::ChestArms_BackShoulders_Legs},
        ExactCase{"preset1_without_machines",
                  SplitType::BackTriceps_ChestBiceps_Legs,
                  false,
                  {15, 23, 0, 1000, 13, 2147483647, 30, 9, 29, 8, 26, 60, 3, 3, 5, 3, 1, 7},
                  {{{72, 19, 66, 25, 74, 26}, {45, 3, 51, 4, 44, 5}, {86, 87, 83, 89, 85, 88}}},
                  SplitType::BackTriceps_ChestBiceps_Legs},
        // Picks at the seams between groups.
        ExactCase{"preset2_group_seams",
                  SplitType::BackChest_ShouldersArms_Legs,
                  true,
                  {12, 11, 11, 22, 0, 41, 34, 36, 35, 45, 33, 33, 14, 14, 1, 12, 10, 5},
                  {{{46, 71, 47, 59, 60, 58}, {72, 34, 74, 45, 33, 73}, {89, 75, 77, 76, 88, 83}}},
                  SplitType::BackChest_ShouldersArms_Legs},
        ExactCase{"random_picks_preset0", SplitType::Random, true,
                  {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                  {{{46, 47, 48, 49, 50, 51}, {60, 61, 62, 63, 64, 65}, {75, 76, 77, 78, 79, 80}}},
                  SplitType::ChestArms_BackShoulders_Legs},
        ExactCase{"random_picks_preset1", SplitType::Random, true,
                  {4, 27, 26, 25, 24, 23, 22, 40, 39, 38, 37, 36, 35, 14, 13, 12, 11, 10, 9},
                  {{{74, 73, 72, 27, 26, 25}, {45, 44, 43, 42, 41, 40}, {89, 88, 87, 86, 85, 84}}},
                  SplitType::BackTriceps_ChestBiceps_Legs},
        ExactCase{"random_picks_preset2_without_machines", SplitType::Random, false,
                  {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                  {{{66, 67, 68, 69, 70, 71}, {3, 4, 5, 6, 7, 8}, {83, 84, 85, 86, 87, 88}}},
                  SplitType::BackChest_ShouldersArms_Legs},
        // A stored split type beyond the presets counts as random.
        ExactCase{"stored_value_above_three_is_random", static_cast<SplitType>(7), true,
                  {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                  {{{60, 61, 62, 63, 64, 65}, {0, 1, 2, 3, 4, 5}, {75, 76, 77, 78, 79, 80}}},
                  SplitType::BackChest_ShouldersArms_Legs}),
    [](const auto& info) { return info.param.name; });

// Groups a preset may draw from, for day 1 and day 2; day 3 is always Legs.
const std::array<std::array<std::set<std::int32_t>, 2>, 3> PresetGroups = {{
    {{{6, 2, 3, 4, 8}, {7, 5}}},
    {{{7, 3, 8}, {6, 2, 5}}},
    {{{7, 6}, {2, 3, 4, 8, 5}}},
}};

enum class CatalogueKind { Mirror, BuiltIn };

void PrintTo(CatalogueKind kind, std::ostream* os)
{
    *os << (kind == CatalogueKind::Mirror ? "mirror catalogue" : "built-in catalogue");
}

class GenerateInvariants
    : public testing::TestWithParam<std::tuple<CatalogueKind, bool, SplitType>> {};

// Draws 300 plans from one TrainingPlan and checks rules in place of exact ids. The expected
// preset is worked out again from the first number drawn, independently of what the plan records.
TEST_P(GenerateInvariants, HoldForManySeeds)
{
    const auto [kind, useMachines, split] = GetParam();
    auto source = std::make_unique<fixtures::SeededRandom>();
    // Taken before the source moves into the plan. The move hands over ownership and leaves the
    // object where it is, so the reference stays valid while the plan lives.
    fixtures::SeededRandom& random = *source;
    TrainingPlan plan(std::move(source));
    plan.catalogue = kind == CatalogueKind::Mirror ? fixtures::MirrorCatalogue() : fixtures::BuiltInCatalogue();
    ASSERT_EQ(plan.catalogue.size(), 90u);
    plan.useMachines = useMachines;

    // Gathered over all seeds, since a single plan may well hold no machine exercise or no free
    // one.
    bool sawMachine = false;
    bool sawFree = false;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        random.Seed(seed);
        ASSERT_TRUE(plan.Generate(split));

        const bool randomSplit = split == SplitType::Random;
        // Three days of six draws make 18, and a random split adds its pick. The count is per
        // seed, so Seed has to start a new record.
        ASSERT_EQ(random.drawn().size(), randomSplit ? 19u : 18u);
        // With a random split a first number of 7 means preset 1. For a fixed split the enum value
        // is itself the index, so the presets need the values 0 to 2 in the order of PresetGroups.
        const std::size_t preset = randomSplit ? random.drawn().front() % 3 : static_cast<std::size_t>(split);
        EXPECT_EQ(plan.generatedSplit, static_cast<SplitType>(preset));

        // Shared by the three days, so a repeated exercise fails even when its two places are on
        // different days.
        std::set<ExerciseId> seen;
        for (std::size_t day = 0; day < DayCount; ++day) {
            ASSERT_EQ(plan.trainings[day].size(), ExercisesPerDay);
            for (ExerciseId id : plan.trainings[day]) {
                // Fatal, because the lookup below needs an id inside the catalogue.
                ASSERT_LT(id, plan.catalogue.size());
                EXPECT_TRUE(seen.insert(id).second) << "id " << id << " drawn twice";
                const Exercise& exercise = plan.catalogue.at(id);
                if (day < 2) {
                    // PresetGroups holds group numbers, with the preset as the first index and the
                    // day as the second.
                    const auto group = static_cast<std::int32_t>(exercise.group);
                    EXPECT_TRUE(PresetGroups[preset][day].contains(group))
                        << "day " << day << " id " << id << " group " << group;
                } else {
                    EXPECT_EQ(exercise.group, MuscleGroup::Legs) << "id " << id;
                }
                // Spells out what the sets of preset 1 imply: number 4 is missing from both, while
                // the other two presets allow it on one day.
                if (preset == 1) {
                    EXPECT_NE(exercise.group, MuscleGroup::Forearm) << "forearm in preset 1";
                }
                if (!useMachines) {
                    EXPECT_FALSE(exercise.usesMachine) << "id " << id;
                }
                (exercise.usesMachine ? sawMachine : sawFree) = true;
            }
        }
    }
    EXPECT_TRUE(sawFree);
    // Equality works both ways: machine exercises must turn up when they are allowed and must stay
    // away when they are not.
    EXPECT_EQ(sawMachine, useMachines);
}

// Gives names such as mirror_machines_split0 or builtin_free_split2. GoogleTest needs names that
// are unique and made of letters, digits and underscores.
std::string InvariantsName(const testing::TestParamInfo<GenerateInvariants::ParamType>& info)
{
    const auto& [kind, useMachines, split] = info.param;
    return std::string(kind == CatalogueKind::Mirror ? "mirror" : "builtin")
        + (useMachines ? "_machines_" : "_free_") + "split" + std::to_string(static_cast<int>(split));
}

// Two catalogues, machines on or off and four splits make 16 runs of 300 seeds.
INSTANTIATE_TEST_SUITE_P(
    Seeds, GenerateInvariants,
    testing::Combine(testing::Values(CatalogueKind::Mirror, CatalogueKind::BuiltIn), testing::Bool(),
                     testing::Values(SplitType::ChestArms_BackShoulders_Legs,
                                     SplitType::BackTriceps_ChestBiceps_Legs,
                                     SplitType::BackChest_ShouldersArms_Legs, SplitType::Random)),
    InvariantsName);

// Catalogues that cannot fill some day.
struct ShortCase {
    std::string name;
    // A row gives the group number, the count of its exercises and how many of those need no
    // machine: {9, 15, 5} is 15 Legs exercises, five of them free.
    std::vector<fixtures::GroupSize> groups;
    bool useMachines;
    SplitType split;
};

// Test names list the case by its name alone.
void PrintTo(const ShortCase& c, std::ostream* os)
{
    *os << c.name;
}

class GenerateShortPool : public PlanFixture<testing::TestWithParam<ShortCase>> {};

TEST_P(GenerateShortPool, KeepsThePreviousPlan)
{
    const ShortCase& c = GetParam();
    plan->catalogue = fixtures::CatalogueOf(c.groups);
    plan->useMachines = c.useMachines;
    const Plan previous = {{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}}};
    plan->trainings = previous;
    // A preset that none of the cases would select, so writing the new one too early shows. The
    // random case selects preset 0 from the scripted 0.
    plan->generatedSplit = SplitType::BackChest_ShouldersArms_Legs;
    random->Script({0});

    // In five_legs the first two days could be filled and the third cannot, yet no number may be
    // drawn. The pools therefore have to be measured before the drawing starts.
    EXPECT_FALSE(plan->Generate(c.split));

    EXPECT_EQ(plan->trainings, previous);
    EXPECT_EQ(plan->generatedSplit, SplitType::BackChest_ShouldersArms_Legs);
    // Only the pick of a random split is drawn.
    EXPECT_EQ(random->drawn(), c.split == SplitType::Random ? 1u : 0u);
}

// A day needs six entries, and the short ones here have five or none. Day one of preset 1 adds up
// Back 2, Triceps 2 and Trapezius 1. Day two of preset 0 without machines has no Back exercise
// left and five for Deltoids.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, GenerateShortPool,
    testing::Values(
        ShortCase{"empty_catalogue", {}, true, SplitType::ChestArms_BackShoulders_Legs},
        ShortCase{"empty_catalogue_randomSplit", {}, true, SplitType::Random},
        ShortCase{"five_legs",
                  {{2, 15, 15}, {3, 13, 13}, {5, 12, 12}, {6, 14, 14}, {7, 12, 12}, {9, 5, 5}},
                  true, SplitType::ChestArms_BackShoulders_Legs},
        ShortCase{"five_legs_without_machines",
                  {{2, 15, 15}, {3, 13, 13}, {5, 12, 12}, {6, 14, 14}, {7, 12, 12}, {9, 15, 5}},
                  false, SplitType::BackTriceps_ChestBiceps_Legs},
        ShortCase{"day_one_pool_of_five",
                  {{3, 2, 2}, {5, 12, 12}, {6, 14, 14}, {2, 15, 15}, {7, 2, 2}, {8, 1, 1}, {9, 15, 15}},
                  true, SplitType::BackTriceps_ChestBiceps_Legs},
        ShortCase{"day_two_pool_of_five_without_machines",
                  {{6, 14, 14}, {2, 15, 15}, {7, 6, 0}, {5, 6, 5}, {9, 15, 15}},
                  false, SplitType::ChestArms_BackShoulders_Legs}),
    [](const auto& info) { return info.param.name; });

TEST(GenerateSmallestPools, FillsThePlanFromPoolsOfExactlySix)
{
    auto source = std::make_unique<fixtures::ScriptedRandom>();
    // Every number is 1. From a pool of 0 to 5 that takes the second entry each time, so 1, 2, 3,
    // 4 and 5; with one entry left 1 modulo 1 is 0, which takes 0 last.
    source->Script(std::vector<std::uint32_t>(18, 1));
    TrainingPlan plan(std::move(source));
    // Back 0-2, Chest 3-5 | Biceps 6, Triceps 7, Forearm 8, Trapezius 9, Deltoids 10-11 | Legs 12-17
    plan.catalogue = fixtures::CatalogueOf(
        {{7, 3, 3}, {6, 3, 3}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {8, 1, 1}, {5, 2, 2}, {9, 6, 6}});

    ASSERT_TRUE(plan.Generate(SplitType::BackChest_ShouldersArms_Legs));

    const Plan expected = {{{1, 2, 3, 4, 5, 0}, {7, 8, 9, 10, 11, 6}, {13, 14, 15, 16, 17, 12}}};
    EXPECT_EQ(plan.trainings, expected);
}

TEST(GroupPool, ListsTheGroupInCatalogueOrderAsMachinesAllow)
{
    TrainingPlan plan(std::make_unique<fixtures::ScriptedRandom>());
    // Legs and Back interleaved: 0 Legs machine, 1 Back, 2 Legs, 3 Legs machine, 4 Back machine, 5 Legs.
    for (const auto& [group, machine] : std::vector<std::pair<int, bool>>{
             {9, true}, {7, false}, {9, false}, {9, true}, {7, true}, {9, false}}) {
        Exercise exercise;
        exercise.group = static_cast<MuscleGroup>(group);
        exercise.usesMachine = machine;
        plan.catalogue.append(exercise);
    }

    // These checks rely on a new plan allowing machines, as useMachines is not set before them.
    EXPECT_EQ(plan.GroupPool(MuscleGroup::Legs), (Pool{0, 2, 3, 5}));
    EXPECT_EQ(plan.GroupPool(MuscleGroup::Back), (Pool{1, 4}));
    // A group without exercises gives an empty pool and no error.
    EXPECT_EQ(plan.GroupPool(MuscleGroup::Forearm), Pool{});
    plan.useMachines = false;
    EXPECT_EQ(plan.GroupPool(MuscleGroup::Legs), (Pool{2, 5}));
    EXPECT_EQ(plan.GroupPool(MuscleGroup::Back), (Pool{1}));
}

TEST(RemoveId, TakesOutTheFirstEqualEntryOnly)
{
    Pool pool = {5, 3, 7, 3, 9};
    // Of the two entries equal to 3 the first goes. The rest keep their order, which matters
    // because a drawn number selects by position.
    TrainingPlan::RemoveId(pool, 3);
    EXPECT_EQ(pool, (Pool{5, 7, 3, 9}));
    // An id that is not in the pool changes nothing.
    TrainingPlan::RemoveId(pool, 4);
    EXPECT_EQ(pool, (Pool{5, 7, 3, 9}));
}

class DrawAndRemove : public PlanFixture<> {};

TEST_F(DrawAndRemove, TakesTheEntryAtTheNumberModuloTheSize)
{
    Pool pool = {10, 11, 12, 13};
    // 6 modulo 4 is 2 and takes 12. Three entries remain, so 3 modulo 3 is 0 and takes 10.
    random->Script({6, 3});
    EXPECT_EQ(plan->DrawAndRemove(pool), ExerciseId{12});
    EXPECT_EQ(pool, (Pool{10, 11, 13}));
    EXPECT_EQ(plan->DrawAndRemove(pool), ExerciseId{10});
    EXPECT_EQ(pool, (Pool{11, 13}));
}

TEST_F(DrawAndRemove, DrawsNoNumberFromAnEmptyPool)
{
    Pool pool;
    random->Script({});
    // The empty pool has to be caught before the modulo, as a remainder by zero is undefined.
    EXPECT_EQ(plan->DrawAndRemove(pool), std::nullopt);
    EXPECT_EQ(random->drawn(), 0u);
}

} // namespace
} // namespace kelvado
