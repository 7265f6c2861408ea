#pragma once

#include "diary/diary.h"

#include <functional>
#include <memory>

namespace kelvado {

class SqliteConnection;

// The diary on a SQLite connection of its own. Every change is one transaction that begins by
// taking the write lock, so that waiting for another program happens before anything is done,
// and that is on the disk when the call returns. No exception leaves it: it runs in a module.
class SqliteDiary final : public Diary {
public:
    // Takes the connection, open on a diary of this program's schema with its settings made,
    // or on any diary read-only.
    SqliteDiary(std::unique_ptr<SqliteConnection> connection, bool readOnly);
    ~SqliteDiary() override;

    bool readOnly() const override { return m_readOnly; }
    DiaryResult addSet(std::optional<qint64>& workoutId, const WorkoutRecord& workout,
                       const LoggedSet& set) override;
    DiaryResult finishWorkout(qint64 workoutId, const QDateTime& finishedAt) override;
    std::vector<ExerciseSession> history(ExerciseId exercise,
                                         std::optional<qint64> except = std::nullopt) override;
    std::vector<DiaryRow> allSets() override;

    // The connection's name, for a look at its settings.
    QString connectionName() const;

private:
    DiaryResult change(const std::function<bool()>& statements);

    std::unique_ptr<SqliteConnection> m_connection;
    bool m_readOnly;
};

// A time as the diary stores it: ISO 8601, the local time of its own offset with that offset,
// to the millisecond. An invalid time gives an empty text, which the schema refuses.
QString diaryTimeText(const QDateTime& time);
QDateTime diaryTimeFromText(const QString& text);

} // namespace kelvado
