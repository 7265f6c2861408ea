/*
 * Turns a goal and an exercise kind into sets, repetitions and rest, and derives two totals from
 * that: the length of a session and the weekly load per muscle group. Both totals rest on
 * Prescribe, which Coaching::For calls with the plan's goal.
 */
#include "plan/prescription.h"

#include <map>

namespace kelvado {

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

constexpr seconds SetUpTime = minutes(2);
constexpr seconds TimePerRepetition{4};
constexpr seconds Rounding = minutes(5);

} // namespace

Prescription Prescribe(TrainingGoal goal, ExerciseKind kind)
{
    const bool compound = kind == ExerciseKind::Compound;
    switch (goal) {
    case TrainingGoal::Hypertrophy:
        return compound ? Prescription{4, 6, 10, minutes(2)} : Prescription{3, 10, 15, seconds(90)};
    case TrainingGoal::Strength:
        return compound ? Prescription{5, 3, 5, minutes(3)} : Prescription{3, 6, 8, minutes(2)};
    case TrainingGoal::Endurance:
        return compound ? Prescription{3, 12, 15, minutes(1)} : Prescription{3, 15, 20, seconds(45)};
    }
    // Reached for a goal outside the enumeration, such as one cast from a number; the second call
    // returns from the switch.
    return Prescribe(TrainingGoal::Hypertrophy, kind);
}

minutes EstimatedDuration(std::span<const Prescription> exercises)
{
    seconds total{0};
    for (const Prescription& exercise : exercises) {
        total += SetUpTime + exercise.sets * exercise.maxReps * TimePerRepetition;
        // With zero sets the factor would be -1 and would take a rest off the total.
        if (exercise.sets > 1)
            total += (exercise.sets - 1) * exercise.rest;
    }
    // Half a step is added because the division drops the remainder: 4 sets of 10 with 2 minutes'
    // rest take 120 + 160 + 360 = 640 s, and (640 + 150) / 300 gives 2 steps, 10 minutes.
    const auto steps = (total + Rounding / 2) / Rounding;
    return std::chrono::duration_cast<minutes>(steps * Rounding);
}

std::vector<Prescription> Coaching::ForDay(const Training& day) const
{
    std::vector<Prescription> prescriptions;
    prescriptions.reserve(day.size());
    for (ExerciseId id : day)
        prescriptions.push_back(For(id));
    return prescriptions;
}

std::vector<std::pair<MuscleGroup, int>> SetsPerGroup(const TrainingPlan& plan, const Coaching& coaching)
{
    std::map<MuscleGroup, int> sets;
    for (const Training& day : plan.trainings) {
        for (ExerciseId id : day)
            sets[plan.catalogue.at(id).group] += coaching.For(id).sets;
    }
    return {sets.begin(), sets.end()};
}

} // namespace kelvado
