#include "planfixtures.h"

#include "plan/planfile.h"
#include "plan/prescription.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvado {
namespace {

using namespace std::chrono_literals;

struct PrescriptionCase {
    TrainingGoal goal;
    ExerciseKind kind;
    Prescription expected;
};

TEST(Prescribe, FollowsTheGoalAndTheKind)
{
    using enum TrainingGoal;
    using enum ExerciseKind;
    const PrescriptionCase table[] = {
        {Hypertrophy, Compound, {4, 6, 10, 120s}},  {Hypertrophy, Isolation, {3, 10, 15, 90s}},
        {Strength, Compound, {5, 3, 5, 180s}},      {Strength, Isolation, {3, 6, 8, 120s}},
        {Endurance, Compound, {3, 12, 15, 60s}},    {Endurance, Isolation, {3, 15, 20, 45s}},
    };
    for (const auto& [goal, kind, expected] : table)
        EXPECT_EQ(Prescribe(goal, kind), expected) << int(goal) << " " << int(kind);
}

// Four compound exercises for mass and two isolating ones:
//   compound: 120 s set-up + 4 sets × 10 reps × 4 s = 160 s + 3 rests × 120 s = 360 s → 640 s
//   isolating: 120 s + 3 × 15 × 4 s = 180 s + 2 × 90 s = 180 s → 480 s
//   4 × 640 s + 2 × 480 s = 3520 s = 58 min 40 s → 60 min
TEST(EstimatedDuration, WorkedExample)
{
    const Prescription compound = Prescribe(TrainingGoal::Hypertrophy, ExerciseKind::Compound);
    const Prescription isolating = Prescribe(TrainingGoal::Hypertrophy, ExerciseKind::Isolation);
    const std::vector day{compound, compound, compound, compound, isolating, isolating};
    EXPECT_EQ(EstimatedDuration(day), 60min);
}

TEST(EstimatedDuration, RoundsToTheNearestFiveMinutes)
{
    // One set: no rest counts. 120 s + 4 s = 2 min 4 s, down to nothing.
    EXPECT_EQ(EstimatedDuration(std::vector{Prescription{1, 1, 1, 600s}}), 0min);
    // Two sets of one: 120 s + 8 s + one rest. 2 min 30 s is half way, and goes up.
    EXPECT_EQ(EstimatedDuration(std::vector{Prescription{2, 1, 1, 22s}}), 5min);
    EXPECT_EQ(EstimatedDuration(std::vector{Prescription{2, 1, 1, 21s}}), 0min);
    // 7 min 29 s down to 5, 7 min 30 s up to 10.
    EXPECT_EQ(EstimatedDuration(std::vector{Prescription{2, 1, 1, 321s}}), 5min);
    EXPECT_EQ(EstimatedDuration(std::vector{Prescription{2, 1, 1, 322s}}), 10min);
    EXPECT_EQ(EstimatedDuration(std::vector<Prescription>{}), 0min);
}

TEST(Coaching, DayOfALoadedPlan)
{
    // Day 1: bench press, barbell row, squat (compound); curl, shrugs, leg extension (isolating).
    const Catalogue catalogue = fixtures::BuiltInCatalogue();
    std::vector<KindRow> rows;
    for (ExerciseId id : {46, 61, 75})
        rows.push_back({id, ExerciseKind::Compound, ""});
    for (ExerciseId id : {0, 72, 80})
        rows.push_back({id, ExerciseKind::Isolation, ""});
    Coaching coaching{ExerciseKinds(rows, catalogue.size()), TrainingGoal::Strength};

    // The plan as a file holds it, read back.
    fixtures::TemporaryFolder folder;
    const Trainings saved = {Training{46, 0, 61, 72, 75, 80}, Training{46, 47, 48, 49, 55, 59},
                             Training{75, 76, 77, 78, 79, 80}};
    const auto bytes = EncodePlan(saved);
    fixtures::WriteBytes(folder.path() / "week.kpl", {bytes.begin(), bytes.end()});
    TrainingPlan plan;
    plan.catalogue = catalogue;
    LoadPlan(plan, folder.path() / "week.kpl");
    ASSERT_EQ(plan.trainings, saved);

    // Strength: compound 120 + 5×5×4 = 100 + 4×180 = 720 → 940 s; isolating 120 + 3×8×4 = 96
    // + 2×120 = 240 → 456 s. 3 × 940 + 3 × 456 = 4188 s = 69 min 48 s → 70 min.
    EXPECT_EQ(EstimatedDuration(coaching.ForDay(plan.trainings[0])), 70min);

    // Chest: 46 twice, 47, 48, 49, 55, 59, all compound: 7 × 5 = 35. Back: 61, 5. Legs: 75
    // twice, 76, 77, 78 and 79 compound (the table above does not name 76 to 79): 6 × 5 = 30,
    // and 80 twice, isolating: 2 × 3 = 6; 36 in all. Biceps: 0, 3. Trapezius: 72, 3.
    using enum MuscleGroup;
    const std::vector<std::pair<MuscleGroup, int>> expected{
        {Biceps, 3}, {Chest, 35}, {Back, 5}, {Trapezius, 3}, {Legs, 36}};
    EXPECT_EQ(SetsPerGroup(plan, coaching), expected);
}

} // namespace
} // namespace kelvado
