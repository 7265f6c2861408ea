#pragma once

#include "catalogue/exercise.h"
#include "plan/prescription.h"
#include "plan/trainingplan.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace kelvado {

// One completed set of a workout.
struct LoggedSet {
    ExerciseId exercise = 0;
    int number = 0;      // 1 for the exercise's first set in the workout
    int weightGrams = 0; // 0 to 500 000
    int repetitions = 0; // 1 to 100
    QDateTime doneAt;

    friend bool operator==(const LoggedSet&, const LoggedSet&) = default;
};

// What a workout is: when it began, which day of which plan, for which goal.
struct WorkoutRecord {
    QDateTime startedAt;
    int day = 1; // 1 to 3
    Trainings plan;
    TrainingGoal goal = TrainingGoal::Hypertrophy;
};

// The sets of one exercise in one earlier workout.
struct ExerciseSession {
    qint64 workout = 0;
    QDateTime startedAt;
    std::vector<LoggedSet> sets; // in set order

    friend bool operator==(const ExerciseSession&, const ExerciseSession&) = default;
};

// A set with its workout's day, as the export lists it.
struct DiaryRow {
    qint64 workout = 0;
    QDateTime startedAt; // the workout's
    int day = 1;
    LoggedSet set;

    friend bool operator==(const DiaryRow&, const DiaryRow&) = default;
};

// How a change of the diary went.
enum class DiaryResult {
    Stored,   // committed: it survives a crash or a power cut from now on
    Busy,     // another program held the diary for the whole wait; nothing was stored
    ReadOnly, // the diary was opened read-only; nothing was stored
    Failed,   // any other error; nothing was stored
};

// The training diary: every workout and every set, in one SQLite file. Each call is one
// transaction. Used by the user interface thread only.
class Diary {
public:
    virtual ~Diary() = default;

    // Whether changes are refused, as for a diary of a newer schema than this program knows.
    virtual bool readOnly() const = 0;

    // Stores one set. The first set of a workout, with workoutId empty, stores the workout too and
    // sets workoutId to its id, in the same transaction.
    virtual DiaryResult addSet(std::optional<qint64>& workoutId, const WorkoutRecord& workout,
                               const LoggedSet& set) = 0;

    // Records when the workout ended.
    virtual DiaryResult finishWorkout(qint64 workoutId, const QDateTime& finishedAt) = 0;

    // The workouts with sets of the exercise, newest first, each with those sets; the workout
    // except, the one in progress, left out.
    virtual std::vector<ExerciseSession> history(ExerciseId exercise,
                                                 std::optional<qint64> except = std::nullopt) = 0;

    // Every set of every workout, oldest first.
    virtual std::vector<DiaryRow> allSets() = 0;
};

// What opening the diary found.
struct DiaryOpening {
    enum class Event {
        Opened,      // an existing diary, ready
        Created,     // there was none; a new one was made
        Missing,     // there was none, and none was to be made
        Recovered,   // the file was damaged or unreadable: kept aside as keptAs, a new one made
        NewerSchema, // written by a newer program: opened read-only
        Busy,        // another program holds it: nothing was opened or changed, try again
        Unavailable, // could not be opened or made at all; error says why
    };
    Event event = Event::Unavailable;
    std::unique_ptr<Diary> diary; // null for Missing, Busy and Unavailable
    QString keptAs;               // Recovered: the damaged file's new path
    QString error;                // Busy, Unavailable: the system's reason
};

// What opening the diary may be told besides the file. Tests shorten the wait and fix the day.
struct DiaryOptions {
    // How long a change waits for another program that holds the diary before it is Busy.
    std::chrono::milliseconds busyTimeout{5000};
    // The day that names a damaged diary kept aside; a null date for the current day.
    QDate today;
};

// The schema version this program writes; a diary of a higher one is opened read-only.
inline constexpr int DiarySchemaVersion = 2;

// The name a damaged diary is kept under, beside itself: "diary.damaged-2026-12-17.sqlite" for
// "diary.sqlite" on that day; "…-2.sqlite", "…-3.sqlite" when that name is taken.
QString damagedDiaryName(const QString& file, const QDate& day);

} // namespace kelvado
