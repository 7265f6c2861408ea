/*
 * Stores workouts and their sets in SQLite and reads them back. Both writing calls hand their
 * statements to change(), which wraps them in one transaction and turns the outcome into a
 * DiaryResult; the reading calls run a single SELECT and build their result from its ordered rows.
 * Times pass through diaryTimeText on the way in and diaryTimeFromText on the way out. The public
 * calls that write or read rows catch exceptions at their own edge and answer with Failed or an
 * empty list.
 */
#include "diary/sqlitediary.h"

#include "diary/sqliteconnection.h"
#include "plan/planfile.h"

#include <QByteArray>
#include <QSqlQuery>

#include <algorithm>
#include <cstdlib>

namespace kelvado {

namespace {

// The word for the goal column of a workout. A value outside the enumeration gives a null string.
QString goalText(TrainingGoal goal)
{
    switch (goal) {
    case TrainingGoal::Hypertrophy:
        return QStringLiteral("hypertrophy");
    case TrainingGoal::Strength:
        return QStringLiteral("strength");
    case TrainingGoal::Endurance:
        return QStringLiteral("endurance");
    }
    return {};
}

// Tested before a plan is encoded: each day must have exactly ExercisesPerDay exercises, or addSet
// stores nothing.
bool planFits(const Trainings& plan)
{
    return std::all_of(plan.begin(), plan.end(),
                       [](const Training& day) { return day.size() == ExercisesPerDay; });
}

// Reads five columns in a fixed order: exercise, number, weight, repetitions, time. Both SELECT
// statements below must list them so; history has them from column 2, allSets from column 3, after
// the workout's own columns.
LoggedSet setFrom(const QSqlQuery& query, int firstColumn)
{
    LoggedSet set;
    set.exercise = ExerciseId(query.value(firstColumn).toUInt());
    set.number = query.value(firstColumn + 1).toInt();
    set.weightGrams = query.value(firstColumn + 2).toInt();
    set.repetitions = query.value(firstColumn + 3).toInt();
    set.doneAt = diaryTimeFromText(query.value(firstColumn + 4).toString());
    return set;
}

} // namespace

QString diaryTimeText(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    const int offset = time.offsetFromUtc();
    // Pins the wall clock to the offset in force at that moment, so that the date, the clock and
    // the written offset belong together whatever time zone the value came with.
    const QDateTime wall = time.toOffsetFromUtc(offset);
    const QDate date = wall.date();
    const QTime clock = wall.time();
    // The sign is written separately, so hours and minutes are taken from the absolute value:
    // -12600 seconds give 210 minutes and "-03:30". Dividing a negative offset would put a minus
    // into both fields.
    const int offsetMinutes = std::abs(offset) / 60;
    // Padded fields give a four-digit year exactly 29 characters, the length that the quick path
    // of diaryTimeFromText looks for.
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", date.year(),
                             date.month(), date.day(), clock.hour(), clock.minute(),
                             clock.second(), clock.msec(), offset < 0 ? '-' : '+',
                             offsetMinutes / 60, offsetMinutes % 60);
}

QDateTime diaryTimeFromText(const QString& text)
{
    // The diary's own form is read here: QDateTime's parser takes most of a history's time.
    // "2026-12-17T18:51:38.996+03:00"
    constexpr qsizetype Length = 29;
    // Reads a run of ASCII digits, or gives -1 at the first other character. It does not check the
    // length of the text, so it may be called only once that is known.
    const auto number = [&text](qsizetype at, qsizetype digits) {
        int value = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const auto is = [&text](qsizetype at, char16_t c) { return text[at].unicode() == c; };
    // The length comes first in the chain: the indexes after it are in range only for a text of 29
    // characters.
    if (text.size() == Length && is(4, u'-') && is(7, u'-') && is(10, u'T') && is(13, u':')
        && is(16, u':') && is(19, u'.') && (is(23, u'+') || is(23, u'-')) && is(26, u':')) {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime clock(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
        const int offsetHours = number(24, 2);
        const int offsetMinutes = number(27, 2);
        if (date.isValid() && clock.isValid() && offsetHours >= 0 && offsetMinutes >= 0) {
            // In seconds, as QDateTime takes it: "03:30" gives (3 * 60 + 30) * 60 = 12600, negated
            // after a minus sign.
            const int offset = (offsetHours * 60 + offsetMinutes) * 60;
            return QDateTime(date, clock, Qt::OffsetFromUTC, is(23, u'-') ? -offset : offset);
        }
    }
    // Any other form, such as a time without milliseconds, is left to Qt; a text that Qt cannot
    // read either gives an invalid time.
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

SqliteDiary::SqliteDiary(std::unique_ptr<SqliteConnection> connection, bool readOnly)
    : m_connection(std::move(connection)), m_readOnly(readOnly)
{
}

SqliteDiary::~SqliteDiary() = default;

QString SqliteDiary::connectionName() const
{
    return m_connection->name();
}

// Runs statements inside one transaction. They return true to have it committed; false, a failed
// COMMIT or an exception rolls everything back, and the exception goes on to the caller. They must
// not begin or end a transaction themselves.
DiaryResult SqliteDiary::change(const std::function<bool()>& statements)
{
    // The write lock first: a program that holds it is waited for before anything is done.
    if (!m_connection->run(QStringLiteral("BEGIN IMMEDIATE"))) {
        return m_connection->lastFailure() == SqliteFailure::Busy ? DiaryResult::Busy
                                                                  : DiaryResult::Failed;
    }
    // An error left from an earlier call would otherwise be taken for the reason of this one.
    // Statements may also return false without any SQL error, as for a plan that does not fit; the
    // failure is then None and the result Failed, without a warning.
    m_connection->clearError();
    bool committed = false;
    try {
        committed = statements() && m_connection->run(QStringLiteral("COMMIT"));
    } catch (...) {
        // Not left open: the lock would keep every other program out.
        m_connection->run(QStringLiteral("ROLLBACK"));
        throw;
    }
    if (committed)
        return DiaryResult::Stored;
    // Taken before the ROLLBACK below, which would replace the error if it failed itself.
    const SqliteFailure failure = m_connection->lastFailure();
    if (failure != SqliteFailure::None)
        qWarning("The diary refused a change: %s", qPrintable(m_connection->errorText()));
    m_connection->run(QStringLiteral("ROLLBACK"));
    return failure == SqliteFailure::Busy ? DiaryResult::Busy : DiaryResult::Failed;
}

// Without a workoutId the workout's row is made in the same transaction as its first set, so this
// call leaves no workout without a set. With one, only the set is added and the workout record is
// not looked at.
DiaryResult SqliteDiary::addSet(std::optional<qint64>& workoutId, const WorkoutRecord& workout,
                                const LoggedSet& set)
try {
    if (m_readOnly)
        return DiaryResult::ReadOnly;
    // The lambda works on a copy, because the id of a new row means nothing until the transaction
    // is committed.
    std::optional<qint64> stored = workoutId;
    const DiaryResult result = change([&] {
        if (!stored) {
            if (!planFits(workout.plan))
                return false;
            const auto plan = EncodePlan(workout.plan);
            QSqlQuery insert = m_connection->query();
            if (!m_connection->prepare(insert, QStringLiteral("INSERT INTO workout"
                                                              " (started_at, day, plan, goal)"
                                                              " VALUES (?, ?, ?, ?)")))
                return false;
            insert.addBindValue(diaryTimeText(workout.startedAt));
            insert.addBindValue(workout.day);
            // A byte array is bound as a blob, so the encoded plan is stored byte for byte.
            insert.addBindValue(
                QByteArray(reinterpret_cast<const char*>(plan.data()), qsizetype(plan.size())));
            insert.addBindValue(goalText(workout.goal));
            if (!m_connection->exec(insert))
                return false;
            stored = insert.lastInsertId().toLongLong();
        }
        QSqlQuery insert = m_connection->query();
        if (!m_connection->prepare(
                insert, QStringLiteral(
                            "INSERT INTO workout_set"
                            " (workout_id, exercise_id, set_number, weight_grams, repetitions, done_at)"
                            " VALUES (?, ?, ?, ?, ?, ?)")))
            return false;
        insert.addBindValue(*stored);
        insert.addBindValue(int(set.exercise));
        insert.addBindValue(set.number);
        insert.addBindValue(set.weightGrams);
        insert.addBindValue(set.repetitions);
        insert.addBindValue(diaryTimeText(set.doneAt));
        return m_connection->exec(insert);
    });
    // After a rollback the new workout's row is gone. Its id must not reach the caller, who would
    // pass it with the next set and so refer to a missing workout; with workoutId still empty,
    // trying again makes the row anew.
    if (result == DiaryResult::Stored)
        workoutId = stored;
    return result;
} catch (...) {
    return DiaryResult::Failed;
}

DiaryResult SqliteDiary::finishWorkout(qint64 workoutId, const QDateTime& finishedAt)
try {
    if (m_readOnly)
        return DiaryResult::ReadOnly;
    // An invalid time would be stored as no end at all.
    if (!finishedAt.isValid())
        return DiaryResult::Failed;
    return change([&] {
        QSqlQuery update = m_connection->query();
        if (!m_connection->prepare(update,
                                   QStringLiteral("UPDATE workout SET finished_at = ? WHERE id = ?")))
            return false;
        update.addBindValue(diaryTimeText(finishedAt));
        update.addBindValue(workoutId);
        // An unknown id is no SQL error: the UPDATE succeeds and changes no row. The count turns
        // that into a failure.
        return m_connection->exec(update) && update.numRowsAffected() == 1;
    });
} catch (...) {
    return DiaryResult::Failed;
}

// The sessions of one exercise, latest workout first, with the sets of each by number. The workout
// in except is left out, and a failure gives an empty list.
std::vector<ExerciseSession> SqliteDiary::history(ExerciseId exercise, std::optional<qint64> except)
try {
    QSqlQuery select = m_connection->query();
    // By the instant a workout began, which the text of times with offsets does not sort by.
    const bool prepared = m_connection->prepare(
        select, QStringLiteral(
                    "SELECT w.id, w.started_at,"
                    " s.exercise_id, s.set_number, s.weight_grams, s.repetitions, s.done_at"
                    " FROM workout_set AS s JOIN workout AS w ON w.id = s.workout_id"
                    " WHERE s.exercise_id = ? AND w.id <> ?"
                    " ORDER BY julianday(w.started_at) DESC, w.id DESC, s.set_number, s.id"));
    select.addBindValue(int(exercise));
    // Ids begin at 1, so 0 leaves nothing out.
    select.addBindValue(except.value_or(0));
    std::vector<ExerciseSession> sessions;
    if (!prepared || !m_connection->exec(select)) {
        qWarning("The diary's history could not be read: %s",
                 qPrintable(m_connection->errorText()));
        return sessions;
    }
    while (select.next()) {
        const qint64 workout = select.value(0).toLongLong();
        // A new session begins where the id changes. This needs the rows of a workout side by
        // side, which w.id in the ORDER BY ensures even for two workouts begun at the same
        // instant.
        if (sessions.empty() || sessions.back().workout != workout) {
            sessions.push_back(
                {workout, diaryTimeFromText(select.value(1).toString()), {}});
        }
        sessions.back().sets.push_back(setFrom(select, 2));
    }
    // next() returns false both at the end and on an error, so the error is asked for here, from
    // the query itself: stepping does not pass through SqliteConnection, whose own error stays
    // unset. Sessions read so far are dropped, since a shortened history would look like a whole
    // one.
    if (select.lastError().isValid()) {
        qWarning("The diary's history could not be read: %s",
                 qPrintable(select.lastError().text()));
        return {};
    }
    return sessions;
} catch (...) {
    return {};
}

// One row for each set, earliest workout first and, within a workout, by the id of the set. The
// join leaves out workouts without sets.
std::vector<DiaryRow> SqliteDiary::allSets()
try {
    QSqlQuery select = m_connection->query();
    const bool prepared = m_connection->prepare(
        select, QStringLiteral(
                    "SELECT w.id, w.started_at, w.day,"
                    " s.exercise_id, s.set_number, s.weight_grams, s.repetitions, s.done_at"
                    " FROM workout AS w JOIN workout_set AS s ON s.workout_id = w.id"
                    " ORDER BY julianday(w.started_at), w.id, s.id"));
    std::vector<DiaryRow> rows;
    if (!prepared || !m_connection->exec(select)) {
        qWarning("The diary could not be read: %s", qPrintable(m_connection->errorText()));
        return rows;
    }
    // The starting value is never compared with an id: for the first row rows.empty() already
    // decides.
    qint64 workout = 0;
    QDateTime startedAt;
    while (select.next()) {
        // A workout's start is read once for all its sets.
        if (rows.empty() || select.value(0).toLongLong() != workout) {
            workout = select.value(0).toLongLong();
            startedAt = diaryTimeFromText(select.value(1).toString());
        }
        rows.push_back({workout, startedAt, select.value(2).toInt(), setFrom(select, 3)});
    }
    if (select.lastError().isValid()) {
        qWarning("The diary could not be read: %s", qPrintable(select.lastError().text()));
        return {};
    }
    return rows;
} catch (...) {
    return {};
}

} // namespace kelvado
