/*
 * Builds and upgrades the diary's tables in numbered steps, and describes the tables a database
 * holds. One list of steps serves three uses: migrateDiary() runs it from version 0 for a new
 * diary and from a later version for an older one, and expectedDiarySchemaShape() runs it in
 * memory to get the shape a file is compared with. The version a file has reached is kept in its
 * user_version.
 */
#include "diary/diaryschema.h"

#include "diary/diary.h"
#include "diary/sqliteconnection.h"

#include <QSqlQuery>

#include <array>

namespace kelvado {

namespace {

// Times are ISO 8601 local times with their offset, which SQLite's date functions read.
constexpr const char* Version1[] = {
    "CREATE TABLE workout ("
    " id INTEGER PRIMARY KEY,"
    " started_at TEXT NOT NULL CHECK (julianday(started_at) IS NOT NULL),"
    " day INTEGER NOT NULL CHECK (day BETWEEN 1 AND 3),"
    " plan BLOB NOT NULL CHECK (typeof(plan) = 'blob' AND length(plan) = 36),"
    " goal TEXT NOT NULL CHECK (goal IN ('hypertrophy', 'strength', 'endurance')))",
    "CREATE TABLE workout_set ("
    " id INTEGER PRIMARY KEY,"
    " workout_id INTEGER NOT NULL REFERENCES workout (id) ON DELETE CASCADE,"
    " exercise_id INTEGER NOT NULL CHECK (exercise_id BETWEEN 0 AND 65535),"
    " set_number INTEGER NOT NULL CHECK (set_number >= 1),"
    " weight_grams INTEGER NOT NULL"
    "  CHECK (typeof(weight_grams) = 'integer' AND weight_grams BETWEEN 0 AND 500000),"
    " repetitions INTEGER NOT NULL"
    "  CHECK (typeof(repetitions) = 'integer' AND repetitions BETWEEN 1 AND 100),"
    " done_at TEXT NOT NULL CHECK (julianday(done_at) IS NOT NULL))",
    // The foreign key's lookups: a workout's sets, and the cascade when a workout goes.
    "CREATE INDEX workout_set_by_workout ON workout_set (workout_id, set_number)",
};

// The new column has to accept NULL, as workouts stored under version 1 get no value for it.
constexpr const char* Version2[] = {
    "ALTER TABLE workout ADD COLUMN finished_at TEXT"
    " CHECK (finished_at IS NULL OR julianday(finished_at) IS NOT NULL)",
    "CREATE INDEX workout_set_by_exercise ON workout_set (exercise_id, workout_id, set_number)",
};

// Entry 0 leads from version 0 to 1, entry 1 from 1 to 2. Changing a column or index in an
// existing step changes the expected shape too, and diaries already made by that step would then
// count as damaged; a schema change belongs in a new step.
constexpr std::array<std::span<const char* const>, 2> Migrations = {Version1, Version2};
// Raising DiarySchemaVersion without adding its step does not compile.
static_assert(Migrations.size() == DiarySchemaVersion);

// The pragmas' view of the schema rather than its text, which ALTER TABLE rewrites in its own way.
constexpr const char* ShapeQuery =
    "SELECT 'table ' || m.name || ' column ' || p.cid || ' ' || p.name || ' ' || p.type"
    "  || ' notnull ' || p.\"notnull\" || ' pk ' || p.pk"
    " FROM sqlite_master AS m, pragma_table_info(m.name) AS p WHERE m.type = 'table'"
    " UNION ALL "
    "SELECT 'table ' || m.name || ' foreign key ' || f.id || ' ' || f.seq || ' ' || f.\"from\""
    "  || ' references ' || f.\"table\" || ' ' || ifnull(f.\"to\", '') || ' on delete ' || f.on_delete"
    " FROM sqlite_master AS m, pragma_foreign_key_list(m.name) AS f WHERE m.type = 'table'"
    " UNION ALL "
    "SELECT 'index ' || m.name || ' column ' || i.seqno || ' ' || ifnull(i.name, '')"
    " FROM sqlite_master AS m, pragma_index_info(m.name) AS i WHERE m.type = 'index'"
    " UNION ALL "
    "SELECT m.type || ' ' || m.name || ' of ' || m.tbl_name FROM sqlite_master AS m"
    " ORDER BY 1";

} // namespace

std::span<const char* const> diaryMigration(int version)
{
    Q_ASSERT(version >= 1 && version <= DiarySchemaVersion);
    return Migrations[std::size_t(version - 1)];
}

std::optional<QStringList> diarySchemaShape(SqliteConnection& connection)
{
    const auto rows = connection.run(QString::fromLatin1(ShapeQuery));
    if (!rows)
        return std::nullopt;
    QStringList shape;
    for (const QVariant& row : *rows)
        shape.append(row.toString());
    return shape;
}

QStringList expectedDiarySchemaShape(int version)
{
    // A private database that goes when the function returns; no other program can hold it, so
    // there is nothing to wait for.
    SqliteConnection memory(QStringLiteral(":memory:"), SqliteConnection::Access::ReadWrite,
                            std::chrono::milliseconds(0));
    // Version 0 runs no step, so its shape is an empty list: a database without a version must
    // hold no tables to pass as empty.
    for (int step = 1; step <= version; ++step) {
        for (const char* statement : diaryMigration(step))
            memory.run(QString::fromLatin1(statement));
    }
    return diarySchemaShape(memory).value_or(QStringList{});
}

QString migrateDiary(SqliteConnection& connection, int version)
{
    // IMMEDIATE takes the write lock now, not at the first change, so the version read below stays
    // true until the commit. If this fails there is no transaction to roll back.
    if (!connection.run(QStringLiteral("BEGIN IMMEDIATE")))
        return connection.errorText();
    // The error text is fetched by the caller as the argument, before ROLLBACK runs on the same
    // connection.
    const auto failed = [&connection](QString error) {
        connection.run(QStringLiteral("ROLLBACK"));
        return error;
    };
    // Read again under the lock: another program may have moved the diary on meanwhile.
    const auto current = connection.run(QStringLiteral("PRAGMA user_version"));
    if (!current || current->isEmpty())
        return failed(connection.errorText());
    // Called with 1 but finding 2, it stops here; running step 2 again would fail on a column that
    // is already there.
    if (current->front().toInt() != version)
        return failed(QStringLiteral("the diary changed while it was opened"));
    // From version 1 only step 2 runs, from 0 both. The new user_version is committed together
    // with the steps, so a crash in between leaves the old tables with the old number.
    for (int step = version + 1; step <= DiarySchemaVersion; ++step) {
        for (const char* statement : diaryMigration(step)) {
            if (!connection.run(QString::fromLatin1(statement)))
                return failed(connection.errorText());
        }
    }
    // A pragma takes no bound values; the number is this program's own.
    if (!connection.run(QStringLiteral("PRAGMA user_version = %1").arg(DiarySchemaVersion))
        || !connection.run(QStringLiteral("COMMIT")))
        return failed(connection.errorText());
    return {};
}

} // namespace kelvado
