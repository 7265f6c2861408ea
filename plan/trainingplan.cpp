/*
 * Builds random three-day plans from the catalogue and swaps single exercises in them. A split
 * type selects the muscle groups of each day, GroupPool turns groups into candidate ids, and
 * DrawAndRemove takes ids out of a pool so that none is drawn from it twice. Generate and
 * ReplaceExercise share these steps and the one random source, so the order of draws decides the
 * outcome for a given sequence of numbers.
 */
#include "plan/trainingplan.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace kelvado {

namespace {

struct Preset {
    std::vector<MuscleGroup> dayOne;
    std::vector<MuscleGroup> dayTwo;
};

// Pool A and pool B of split types 0, 1 and 2; day 3 is always Legs.
const Preset& PresetOf(SplitType splitType)
{
    using enum MuscleGroup;
    static const Preset presets[] = {
        {{Chest, Biceps, Triceps, Forearm, Trapezius}, {Back, Deltoids}},
        {{Back, Triceps, Trapezius}, {Chest, Biceps, Deltoids}},
        {{Back, Chest}, {Biceps, Triceps, Forearm, Trapezius, Deltoids}},
    };
    // The index is not checked. Random would lie past the three presets, so Generate turns it into
    // 0, 1 or 2 before calling.
    return presets[static_cast<std::size_t>(splitType)];
}

} // namespace

TrainingPlan::TrainingPlan(std::unique_ptr<RandomSource> random)
    : m_random(random ? std::move(random) : std::make_unique<StandardRandom>())
{
}

Pool TrainingPlan::GroupPool(MuscleGroup group) const
{
    Pool pool;
    std::size_t position = 0;
    for (const Exercise& exercise : catalogue) {
        // Only a position that fits an ExerciseId can stand in a plan.
        if (position > std::numeric_limits<ExerciseId>::max())
            break;
        if (exercise.group == group && (useMachines || !exercise.usesMachine))
            pool.push_back(static_cast<ExerciseId>(position));
        // Counts skipped exercises too, since an id is the position in the whole catalogue and not
        // in the pool.
        ++position;
    }
    return pool;
}

void TrainingPlan::RemoveId(Pool& pool, ExerciseId id)
{
    const auto found = std::find(pool.begin(), pool.end(), id);
    if (found != pool.end())
        pool.erase(found);
}

std::optional<ExerciseId> TrainingPlan::DrawAndRemove(Pool& pool)
{
    if (pool.empty())
        return std::nullopt;
    // With 7 candidates, a drawn 23 selects index 2.
    const std::size_t index = m_random->Next() % pool.size();
    // Copied before the erase, which moves later entries into this place.
    const ExerciseId id = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return id;
}

bool TrainingPlan::Generate(SplitType splitType)
{
    // Any stored value beyond the three presets counts as random.
    if (static_cast<std::uint8_t>(splitType) >= static_cast<std::uint8_t>(SplitType::Random))
        splitType = static_cast<SplitType>(m_random->Next() % 3);

    const Preset& preset = PresetOf(splitType);
    const auto poolOf = [this](const std::vector<MuscleGroup>& groups) {
        Pool pool;
        for (MuscleGroup group : groups) {
            const Pool groupPool = GroupPool(group);
            // The pool follows the preset's order of groups, so reordering a preset changes which
            // exercise a given number selects.
            pool.insert(pool.end(), groupPool.begin(), groupPool.end());
        }
        return pool;
    };
    std::array<Pool, DayCount> pools = {poolOf(preset.dayOne), poolOf(preset.dayTwo),
                                        poolOf({MuscleGroup::Legs})};

    // Every pool is checked before the first draw, so a catalogue that cannot fill the plan
    // leaves the previous one whole.
    for (const Pool& pool : pools) {
        if (pool.size() < ExercisesPerDay)
            return false;
    }

    Trainings plan;
    for (std::size_t day = 0; day < DayCount; ++day) {
        plan[day].reserve(ExercisesPerDay);
        // The dereference relies on the size check above: six draws from a pool of at least six
        // never meet an empty one.
        for (std::size_t draw = 0; draw < ExercisesPerDay; ++draw)
            plan[day].push_back(*DrawAndRemove(pools[day]));
    }
    trainings = std::move(plan);
    // Holds the preset picked, since splitType was overwritten if it came in as Random.
    generatedSplit = splitType;
    return true;
}

bool TrainingPlan::ReplaceExercise(std::size_t day, std::size_t position)
{
    // A reference into the plan, so the assignment below changes the day itself; at throws
    // std::out_of_range for a bad day or position.
    ExerciseId& entry = trainings.at(day).at(position);
    Pool pool = GroupPool(catalogue.at(entry).group);
    // Without this the draw could return the exercise that is to be replaced. If the machine
    // setting already keeps it out of the pool, nothing is removed.
    RemoveId(pool, entry);
    const std::optional<ExerciseId> replacement = DrawAndRemove(pool);
    if (!replacement)
        return false;
    entry = *replacement;
    return true;
}

void TrainingPlan::SetTrainings(Trainings days)
{
    trainings = std::move(days);
    // A preset left over from an earlier Generate would wrongly describe these days.
    generatedSplit.reset();
}

} // namespace kelvado
