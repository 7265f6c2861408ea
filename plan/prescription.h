#pragma once

#include "catalogue/exercisekinds.h"
#include "plan/trainingplan.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kelvado {

// What the trainee trains for.
enum class TrainingGoal : std::uint8_t { Hypertrophy, Strength, Endurance };

// How an exercise is done: sets of minReps to maxReps repetitions, with rest between the sets.
struct Prescription {
    int sets = 0;
    int minReps = 0;
    int maxReps = 0;
    std::chrono::seconds rest{0};

    friend bool operator==(const Prescription&, const Prescription&) = default;
};

// The prescription for the goal and the kind of exercise, after the American College of Sports
// Medicine's position stand on progression models in resistance training (2009).
Prescription Prescribe(TrainingGoal goal, ExerciseKind kind);

// How long the exercises take together: for each, two minutes to set up, four seconds per
// repetition of the range's upper end in every set, and the rest after every set but its last;
// the sum rounded to the nearest five minutes.
std::chrono::minutes EstimatedDuration(std::span<const Prescription> exercises);

// How the plan is to be trained: the goal, and the kind of every exercise of its catalogue.
struct Coaching {
    ExerciseKinds kinds;
    TrainingGoal goal = TrainingGoal::Hypertrophy;

    ExerciseKind KindOf(ExerciseId id) const { return kinds.KindOf(id); }
    Prescription For(ExerciseId id) const { return Prescribe(goal, KindOf(id)); }
    // The prescriptions of a day's exercises, in their order.
    std::vector<Prescription> ForDay(const Training& day) const;
};

// The sets the plan's three days give each muscle group, in the order of the group codes;
// groups without sets are left out.
std::vector<std::pair<MuscleGroup, int>> SetsPerGroup(const TrainingPlan& plan, const Coaching& coaching);

} // namespace kelvado
