/*
 * Keeps a diary in memory so that window tests can prepare, refuse and inspect what is stored.
 * FakeDiaryStore::Open hands out FakeDiary objects that hold only a reference to the store, so the
 * data outlasts each opening and the store must outlive them. Changes made through a diary first
 * ask Next() for their result and touch the store only when it is Stored. A workout's id is its
 * position in the list plus one, and the lookups count on that, so workouts may only be appended.
 */
#include "testing/fakediary.h"

#include <algorithm>
#include <map>

namespace kelvado::testing {

namespace {

class FakeDiary final : public Diary {
public:
    explicit FakeDiary(FakeDiaryStore& store) : m_store(store) {}

    bool readOnly() const override { return m_store.readOnly; }

    // The first set of a workout creates the workout and fills in workoutId: with two workouts
    // stored, an empty id becomes 3. A refused set leaves both the store and workoutId as they
    // were, so the caller can try again.
    DiaryResult addSet(std::optional<qint64>& workoutId, const WorkoutRecord& workout,
                       const LoggedSet& set) override
    {
        const DiaryResult result = Next();
        if (result != DiaryResult::Stored)
            return result;
        if (!workoutId) {
            const qint64 id = static_cast<qint64>(m_store.workouts.size()) + 1;
            m_store.workouts.push_back({id, workout, {}});
            workoutId = id;
        }
        m_store.sets.emplace_back(*workoutId, set);
        return result;
    }

    DiaryResult finishWorkout(qint64 workoutId, const QDateTime& finishedAt) override
    {
        const DiaryResult result = Next();
        // Id 3 is at index 2; at() throws for an id that was never given out.
        if (result == DiaryResult::Stored)
            m_store.workouts.at(static_cast<std::size_t>(workoutId - 1)).finishedAt = finishedAt;
        return result;
    }

    // Gathers the sets of one exercise by workout, then puts the latest start first. Workouts
    // without a set of this exercise do not appear.
    std::vector<ExerciseSession> history(ExerciseId exercise, std::optional<qint64> except) override
    {
        std::map<qint64, ExerciseSession> sessions;
        for (const auto& [workout, set] : m_store.sets) {
            // An empty "except" equals no id, so it leaves nothing out.
            if (set.exercise != exercise || workout == except)
                continue;
            ExerciseSession& session = sessions[workout];
            session.workout = workout;
            session.startedAt = m_store.workouts.at(static_cast<std::size_t>(workout - 1)).record.startedAt;
            session.sets.push_back(set);
        }
        std::vector<ExerciseSession> newestFirst;
        for (auto& [id, session] : sessions)
            newestFirst.push_back(std::move(session));
        // Stable, so workouts with the same start stay in the order of their ids, as the map
        // delivered them.
        std::stable_sort(newestFirst.begin(), newestFirst.end(),
                         [](const ExerciseSession& a, const ExerciseSession& b) {
                             return a.startedAt > b.startedAt;
                         });
        return newestFirst;
    }

    std::vector<DiaryRow> allSets() override
    {
        std::vector<DiaryRow> rows;
        for (const auto& [workout, set] : m_store.sets) {
            const FakeDiaryStore::Workout& stored = m_store.workouts.at(static_cast<std::size_t>(workout - 1));
            rows.push_back({workout, stored.record.startedAt, stored.record.day, set});
        }
        return rows;
    }

private:
    // A read-only store answers before the queue is looked at, so prepared results stay for later.
    // With Stored and ReadOnly queued, the first change is kept, the second refused and the third
    // kept again.
    DiaryResult Next()
    {
        if (m_store.readOnly)
            return DiaryResult::ReadOnly;
        if (m_store.results.empty())
            return DiaryResult::Stored;
        const DiaryResult result = m_store.results.front();
        m_store.results.pop_front();
        return result;
    }

    FakeDiaryStore& m_store;
};

} // namespace

// Writes to the store directly, so it works on a read-only one and uses up none of the prepared
// results.
qint64 FakeDiaryStore::AddWorkout(const QDateTime& startedAt, ExerciseId exercise,
                                  const std::vector<std::pair<int, int>>& weightAndRepetitions)
{
    const qint64 id = static_cast<qint64>(workouts.size()) + 1;
    WorkoutRecord record;
    record.startedAt = startedAt;
    workouts.push_back({id, record, startedAt.addSecs(3600)});
    int number = 0;
    // Braces evaluate their values from left to right, so the time sees the raised number: two
    // sets get the numbers 1 and 2, at 60 and 120 seconds after the start.
    for (const auto& [weight, repetitions] : weightAndRepetitions)
        sets.emplace_back(id, LoggedSet{exercise, ++number, weight, repetitions, startedAt.addSecs(60 * number)});
    return id;
}

DiaryOpening FakeDiaryStore::Open(const QString&, bool create)
{
    ++openings;
    DiaryOpening opening;
    if (!exists && !create) {
        opening.event = DiaryOpening::Event::Missing;
        return opening;
    }
    // Returns before "exists" is changed, so a busy opening creates nothing.
    if (event == DiaryOpening::Event::Busy) {
        opening.event = event;
        opening.error = QStringLiteral("database is locked");
        return opening;
    }
    // The prepared event counts only for a diary that exists. A store without one reports Created
    // at the first opening with "create" and the prepared event at the next.
    opening.event = exists ? event : DiaryOpening::Event::Created;
    exists = true;
    opening.keptAs = keptAs;
    if (opening.event != DiaryOpening::Event::Unavailable)
        opening.diary = std::make_unique<FakeDiary>(*this);
    else
        opening.error = QStringLiteral("Permission denied");
    return opening;
}

} // namespace kelvado::testing
