#pragma once

#include "catalogue/catalogue.h"
#include "plan/randomsource.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kelvado {

// The kind of plan; stored settings may hold any value 0..255, which counts as Random.
enum class SplitType : std::uint8_t {
    ChestArms_BackShoulders_Legs = 0,
    BackTriceps_ChestBiceps_Legs = 1,
    BackChest_ShouldersArms_Legs = 2,
    Random = 3,
};

// One training day: exercise ids in the order they are shown.
using Training = std::vector<ExerciseId>;
// Candidate ids of one or more muscle groups, in catalogue order.
using Pool = std::vector<ExerciseId>;

inline constexpr std::size_t DayCount = 3;
inline constexpr std::size_t ExercisesPerDay = 6;

using Trainings = std::array<Training, DayCount>;

// The one document of the application: the catalogue, the machine setting and the current
// three-day plan, with the generator that makes a plan and the swap of one exercise.
class TrainingPlan {
public:
    // Draws from the C library's rand, seeded now, when no source is given.
    explicit TrainingPlan(std::unique_ptr<RandomSource> random = nullptr);

    bool useMachines = true;
    Catalogue catalogue;
    Trainings trainings;
    // The preset that made the current plan: the one Generate used (after a random pick, the
    // preset picked). Empty before the first plan and for a plan from elsewhere (SetTrainings),
    // such as a plan file, which does not record it.
    std::optional<SplitType> generatedSplit;

    // The ids of the group's exercises that the machine setting admits, in catalogue order.
    Pool GroupPool(MuscleGroup group) const;

    // Removes the first entry equal to id; the others keep their order.
    static void RemoveId(Pool& pool, ExerciseId id);

    // Takes the entry at Next() mod size out of the pool. Nothing, and no number drawn, for an
    // empty pool.
    std::optional<ExerciseId> DrawAndRemove(Pool& pool);

    // Replaces all three days with a new random plan. Returns false, with the plan and the random
    // source untouched apart from the pick of a random split, when the catalogue cannot fill
    // some day with six distinct exercises.
    [[nodiscard]] bool Generate(SplitType splitType);

    // Swaps the exercise at position of day for a random other one of its group. Returns false,
    // with the entry unchanged and no number drawn, when the group offers no alternative.
    [[nodiscard]] bool ReplaceExercise(std::size_t day, std::size_t position);

    // Takes days made elsewhere, such as those of a plan file, as the plan; the preset that
    // made them is then unknown.
    void SetTrainings(Trainings days);

private:
    std::unique_ptr<RandomSource> m_random;
};

} // namespace kelvado
