#pragma once

#include "diary/diary.h"
#include "diary/diaryaccess.h"

#include <deque>
#include <memory>
#include <vector>

namespace kelvado::testing {

// A diary in memory, for the windows' tests: it keeps what it is given, answers the history from
// it, and refuses changes as a test tells it to.
class FakeDiaryStore {
public:
    struct Workout {
        qint64 id = 0;
        WorkoutRecord record;
        QDateTime finishedAt;
    };

    std::vector<Workout> workouts;
    std::vector<std::pair<qint64, LoggedSet>> sets; // by workout, in the order stored
    // The results of the coming changes; an empty queue stores.
    std::deque<DiaryResult> results;
    bool readOnly = false;
    // What opening it reports, and whether there is a diary yet.
    DiaryOpening::Event event = DiaryOpening::Event::Opened;
    bool exists = true;
    QString keptAs;
    int openings = 0;

    // Adds an earlier workout with the given sets, all of one exercise; returns its id.
    qint64 AddWorkout(const QDateTime& startedAt, ExerciseId exercise,
                      const std::vector<std::pair<int, int>>& weightAndRepetitions);

    // Opens it as the diary module would open a file.
    DiaryOpening Open(const QString& file, bool create);
};

} // namespace kelvado::testing
