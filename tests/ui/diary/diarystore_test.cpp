// The diary's store on temporary files: the schema and its migration, damaged, unreadable,
// locked and newer diaries, what a change stores or refuses, and the orders it reads back in.
#include "diary/diarystore.h"
#include "diary/sqliteconnection.h"
#include "diary/sqlitediary.h"
#include "support/permissionchecks.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

using namespace kelvado;
using Event = DiaryOpening::Event;
using namespace std::chrono_literals;

// Lets setsOutsideTheRangesAreRefused keep a DiaryResult in a data column and fetch it. The macro
// must stand outside every namespace, hence the qualified name.
Q_DECLARE_METATYPE(kelvado::DiaryResult)

namespace {

// A fixed day passed to the store, so that the names of damaged diaries can be foretold. The
// literals "diary.damaged-2026-12-17" further down have to change together with it.
const QDate Today(2026, 12, 17);

// The timeout is how long the store may wait for a lock. Tests that hold a lock on purpose pass 20
// ms, so that the refusal comes quickly; the others keep five seconds.
DiaryOptions testOptions(std::chrono::milliseconds busyTimeout = 5000ms)
{
    return {busyTimeout, Today};
}

// Keeps the offset written in the text, which several tests compare. A mistyped literal stops the
// test here in a debug build, since Q_ASSERT is compiled out of release builds.
QDateTime at(const char* iso)
{
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
    Q_ASSERT(time.isValid());
    return time;
}

// The ids run on from day to day: 0 to 5, then 6 to 11, then 12 to 17. No two places in the plan
// are alike, so a mixed-up order shows in the stored bytes that setsOutsideTheRangesAreRefused
// compares.
Trainings testPlan()
{
    Trainings plan;
    ExerciseId id = 0;
    for (Training& day : plan) {
        for (std::size_t position = 0; position < ExercisesPerDay; ++position)
            day.push_back(id++);
    }
    return plan;
}

// The plan does not limit which sets may be logged: tests store exercise 7 on day 1, whose plan
// holds 0 to 5.
WorkoutRecord workoutAt(const char* startedAt, int day = 1)
{
    return {at(startedAt), day, testPlan(), TrainingGoal::Strength};
}

// Weights are whole grams, so 62.5 kg is 62500 and no rounding can upset a comparison.
LoggedSet setOf(ExerciseId exercise, int number, int grams, int repetitions, const char* doneAt)
{
    return {exercise, number, grams, repetitions, at(doneAt)};
}

// A file that is missing or cannot be opened gives the same empty result as an empty one. Where
// that matters, the caller checks that the bytes it compares with are not empty.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this function only. A failure is recorded against the running
// test, but the caller goes on to its next line.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The first column of the rows of a statement run by a connection of the test's own, as another
// program would see the file.
QVariantList rowsOf(const QString& file, const QString& statement)
{
    // Opened for this call alone and closed on return, so that no lock or open file is left behind
    // to disturb the diary under test.
    SqliteConnection connection(file, SqliteConnection::Access::ReadWrite, 5000ms);
    const auto rows = connection.run(statement);
    if (!rows)
        qWarning("%s: %s", qPrintable(statement), qPrintable(connection.errorText()));
    // A failed statement gives one row reading "failed", which cannot be mistaken for the empty
    // list of a statement that found no rows.
    return rows.value_or(QVariantList{QStringLiteral("failed")});
}

// Without a row the result is an invalid QVariant, and its isNull() is true just as for a stored
// NULL.
QVariant valueOf(const QString& file, const QString& statement)
{
    const QVariantList rows = rowsOf(file, statement);
    return rows.isEmpty() ? QVariant() : rows.front();
}

// Runs statements in one connection of the test's own, each of which must succeed.
bool runAll(const QString& file, const QStringList& statements)
{
    SqliteConnection connection(file, SqliteConnection::Access::ReadWrite, 5000ms);
    for (const QString& statement : statements) {
        if (!connection.run(statement)) {
            qWarning("%s: %s", qPrintable(statement), qPrintable(connection.errorText()));
            return false;
        }
    }
    return true;
}

// A diary of version 1 as that program made it, with one workout of two sets.
const QStringList Version1Diary = {
    QStringLiteral("PRAGMA journal_mode = WAL"),
    QStringLiteral("CREATE TABLE workout (id INTEGER PRIMARY KEY,"
                   " started_at TEXT NOT NULL CHECK (julianday(started_at) IS NOT NULL),"
                   " day INTEGER NOT NULL CHECK (day BETWEEN 1 AND 3),"
                   " plan BLOB NOT NULL CHECK (typeof(plan) = 'blob' AND length(plan) = 36),"
                   " goal TEXT NOT NULL CHECK (goal IN ('hypertrophy', 'strength', 'endurance')))"),
    QStringLiteral("CREATE TABLE workout_set (id INTEGER PRIMARY KEY,"
                   " workout_id INTEGER NOT NULL REFERENCES workout (id) ON DELETE CASCADE,"
                   " exercise_id INTEGER NOT NULL CHECK (exercise_id BETWEEN 0 AND 65535),"
                   " set_number INTEGER NOT NULL CHECK (set_number >= 1),"
                   " weight_grams INTEGER NOT NULL"
                   "  CHECK (typeof(weight_grams) = 'integer' AND weight_grams BETWEEN 0 AND 500000),"
                   " repetitions INTEGER NOT NULL"
                   "  CHECK (typeof(repetitions) = 'integer' AND repetitions BETWEEN 1 AND 100),"
                   " done_at TEXT NOT NULL CHECK (julianday(done_at) IS NOT NULL))"),
    QStringLiteral("CREATE INDEX workout_set_by_workout ON workout_set (workout_id, set_number)"),
    QStringLiteral("INSERT INTO workout VALUES (1, '2025-01-10T18:00:00.000+03:00', 2,"
                   " zeroblob(36), 'strength')"),
    QStringLiteral("INSERT INTO workout_set VALUES (1, 1, 12, 1, 60000, 10,"
                   " '2025-01-10T18:05:00.000+03:00')"),
    QStringLiteral("INSERT INTO workout_set VALUES (2, 1, 12, 2, 62500, 8,"
                   " '2025-01-10T18:08:30.250+03:00')"),
    QStringLiteral("PRAGMA user_version = 1"),
};

// The opening keeps ownership of the diary. The result is null when there is no diary or it is of
// another class, and diarySetting uses it unchecked, so that one needs an opening that holds a
// SQLite diary.
SqliteDiary* sqliteDiary(const DiaryOpening& opening)
{
    return dynamic_cast<SqliteDiary*>(opening.diary.get());
}

// A value of a statement run on the diary's own connection, whose settings are its own.
QVariant diarySetting(const DiaryOpening& opening, const QString& statement)
{
    // The false keeps Qt from opening the connection if it is closed, so the answer comes from the
    // connection as the diary set it up.
    QSqlQuery query(QSqlDatabase::database(sqliteDiary(opening)->connectionName(), false));
    // An error or an empty result gives an invalid value. Its toInt() is 0, which differs from the
    // 1 and the 2 that newDiaryHasTheSchemaAndSettings expects.
    if (!query.exec(statement) || !query.next())
        return {};
    return query.value(0);
}

} // namespace

// Qt Test calls init before each test function and again before each row of its data, so every
// case starts in an empty folder of its own. A function ending in _data fills the rows for the
// test of the same name. Most tests open the diary through openDiaryStore, change it through the
// Diary interface and then look at the file through rowsOf or valueOf, whose separate connections
// see only what was committed. Where the bytes of a file are compared, the connections to it are
// closed first.
class DiaryStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void timesAreStoredWithTheirOffset_data();
    void timesAreStoredWithTheirOffset();
    void timesOfOtherFormsAreRead_data();
    void timesOfOtherFormsAreRead();

    void missingDiaryIsMadeOnlyWhenAsked();
    void newDiaryHasTheSchemaAndSettings();
    void versionOneIsMigratedWithItsData_data();
    void versionOneIsMigratedWithItsData();
    void newerDiaryIsReadOnlyAndUnchanged_data();
    void newerDiaryIsReadOnlyAndUnchanged();
    void readOnlyFileIsOpenedReadOnly();

    void damagedDiaryIsKeptAsideAndReplaced_data();
    void damagedDiaryIsKeptAsideAndReplaced();
    void journalGoesWithTheDamagedDiary();
    void unreadableDiaryIsKeptAsideAndReplaced();
    void damagedDiaryName_data();
    void damagedDiaryName();

    void lockedDiaryIsBusyAndStoresNothing_data();
    void lockedDiaryIsBusyAndStoresNothing();
    void lockedOldDiaryIsMigratedOnceFree();
    void setsOutsideTheRangesAreRefused_data();
    void setsOutsideTheRangesAreRefused();
    void finishedWorkoutKeepsItsEnd();
    void committedSetsSurviveAKilledProcess();

    void historyIsNewestFirstAndAllSetsOldestFirst();

private:
    // Deletes its folder when it is replaced or destroyed, so the files of one case last until the
    // next init or the end of the run.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Only a path: init creates no file there, and a test that needs one makes it.
    QString m_file;
};

void DiaryStoreTest::init()
{
    // Assigning the new folder destroys the one of the case before, with everything in it.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_file = m_folder->filePath(QStringLiteral("diary.sqlite"));
}

void DiaryStoreTest::timesAreStoredWithTheirOffset_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("east of Greenwich")
        << QDateTime(QDate(2026, 12, 17), QTime(18, 51, 38, 996), Qt::OffsetFromUTC, 3 * 3600)
        << QStringLiteral("2026-12-17T18:51:38.996+03:00");
    // The offset is -(10800 + 1800) = -12600 seconds. The sign covers the minutes as well, giving
    // -03:30 and not -02:30.
    QTest::newRow("west, with minutes")
        << QDateTime(QDate(2026, 1, 2), QTime(7, 5, 0), Qt::OffsetFromUTC, -(3 * 3600 + 1800))
        << QStringLiteral("2026-01-02T07:05:00.000-03:30");
    // Universal time is written as +00:00, not as Z, so that all stored texts share one form. The
    // millisecond 1 must be padded to 001.
    QTest::newRow("universal time")
        << QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59, 1), Qt::UTC)
        << QStringLiteral("2026-06-30T23:59:59.001+00:00");
    QTest::newRow("invalid") << QDateTime() << QString();
}

void DiaryStoreTest::timesAreStoredWithTheirOffset()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    QCOMPARE(diaryTimeText(time), text);
    // The invalid time has no text to read back. Reading an empty text is covered by
    // timesOfOtherFormsAreRead.
    if (time.isValid()) {
        const QDateTime read = diaryTimeFromText(text);
        QCOMPARE(read, time);
        // Two QDateTime values are equal when they name the same instant, so 18:51+03:00 equals
        // 15:51Z. A lost offset would pass the comparison above and shows only here.
        QCOMPARE(read.offsetFromUtc(), time.offsetFromUtc());
    }
}

void DiaryStoreTest::timesOfOtherFormsAreRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("time");
    QTest::newRow("without milliseconds")
        << "2026-12-17T18:51:38+03:00"
        << QDateTime(QDate(2026, 12, 17), QTime(18, 51, 38), Qt::OffsetFromUTC, 3 * 3600);
    // The digit after the point is a fraction: .5 is 500 ms, not 5 ms. The Z must be read as an
    // offset of 0.
    QTest::newRow("universal time") << "2026-12-17T15:51:38.5Z"
                                    << QDateTime(QDate(2026, 12, 17), QTime(15, 51, 38, 500), Qt::UTC);
    // Text that is no time must give an invalid QDateTime, not one moved to the nearest date that
    // exists.
    QTest::newRow("a month 13") << "2026-13-17T18:51:38.996+03:00" << QDateTime();
    QTest::newRow("a letter for a digit") << "2026-12-17T18:5x:38.996+03:00" << QDateTime();
    QTest::newRow("no time") << "" << QDateTime();
}

void DiaryStoreTest::timesOfOtherFormsAreRead()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, time);
    const QDateTime read = diaryTimeFromText(text);
    // Validity is compared first because a text that cannot be read leaves nothing else to
    // compare.
    QCOMPARE(read.isValid(), time.isValid());
    if (time.isValid()) {
        QCOMPARE(read, time);
        QCOMPARE(read.offsetFromUtc(), time.offsetFromUtc());
    }
}

void DiaryStoreTest::missingDiaryIsMadeOnlyWhenAsked()
{
    // Neither "data" nor "kelvado" exists yet, so making the diary has to make both folders too.
    const QString file = m_folder->filePath(QStringLiteral("data/kelvado/diary.sqlite"));
    const DiaryOpening looked = openDiaryStore(file, false, testOptions());
    QCOMPARE(looked.event, Event::Missing);
    QVERIFY(looked.diary == nullptr);
    // Only looking for a diary must leave no trace, not even the folder it would lie in.
    QVERIFY(!QFileInfo::exists(QFileInfo(file).path()));

    const DiaryOpening created = openDiaryStore(file, true, testOptions());
    QCOMPARE(created.event, Event::Created);
    QVERIFY(created.diary != nullptr);
    QVERIFY(!created.diary->readOnly());
    QVERIFY(QFileInfo(file).isFile());

    // The diary just created is still open, so this also shows that a second opening works beside
    // the first. The false does not matter for a file that is there.
    const DiaryOpening again = openDiaryStore(file, false, testOptions());
    QCOMPARE(again.event, Event::Opened);
    QVERIFY(again.diary != nullptr);
}

void DiaryStoreTest::newDiaryHasTheSchemaAndSettings()
{
    const DiaryOpening opening = openDiaryStore(m_file, true, testOptions());
    QCOMPARE(opening.event, Event::Created);
    QCOMPARE(valueOf(m_file, QStringLiteral("PRAGMA user_version")).toInt(), DiarySchemaVersion);
    QCOMPARE(valueOf(m_file, QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
    // The order counts as well as the names: the INSERT without column names in
    // damagedDiaryIsKeptAsideAndReplaced_data gives six values and relies on finished_at being
    // last.
    QCOMPARE(rowsOf(m_file, QStringLiteral("SELECT name FROM pragma_table_info('workout')")),
             QVariantList({"id", "started_at", "day", "plan", "goal", "finished_at"}));
    QCOMPARE(rowsOf(m_file, QStringLiteral("SELECT name FROM pragma_table_info('workout_set')")),
             QVariantList({"id", "workout_id", "exercise_id", "set_number", "weight_grams",
                           "repetitions", "done_at"}));
    // The rows come in the order of the index's columns. With exercise_id first, the sets of one
    // exercise can be found without going through all the others.
    QCOMPARE(rowsOf(m_file, QStringLiteral("SELECT name FROM pragma_index_info("
                                           "'workout_set_by_exercise')")),
             QVariantList({"exercise_id", "workout_id", "set_number"}));
    // The diary's own connection: settings that live in the connection, not the file.
    QCOMPARE(diarySetting(opening, QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    // In write-ahead mode FULL syncs the log at each commit, so that a set reported as stored also
    // outlasts a power cut. The next lower setting could lose the latest commits.
    QCOMPARE(diarySetting(opening, QStringLiteral("PRAGMA synchronous")).toInt(), 2); // FULL

    // A workout's sets go with it.
    std::optional<qint64> workout;
    // An empty id asks addSet to store the workout along with its first set and to put the new id
    // into the variable. With an id in it, the set joins that workout.
    QCOMPARE(opening.diary->addSet(workout, workoutAt("2026-12-17T18:00:00+03:00"),
                                   setOf(4, 1, 40000, 12, "2026-12-17T18:02:00+03:00")),
             DiaryResult::Stored);
    // SQLite leaves foreign keys off in a new connection, and then the DELETE would not reach the
    // sets. Both statements therefore go to the same runAll.
    QVERIFY(runAll(m_file, {QStringLiteral("PRAGMA foreign_keys = ON"),
                            QStringLiteral("DELETE FROM workout")}));
    QCOMPARE(valueOf(m_file, QStringLiteral("SELECT count(*) FROM workout_set")).toInt(), 0);
}

void DiaryStoreTest::versionOneIsMigratedWithItsData_data()
{
    // The journal mode the old file is left in. Whichever it is, the diary must be in write-ahead
    // mode after the migration.
    QTest::addColumn<QString>("journal");
    QTest::newRow("write-ahead log") << QStringLiteral("wal");
    QTest::newRow("rollback journal") << QStringLiteral("delete");
}

void DiaryStoreTest::versionOneIsMigratedWithItsData()
{
    QFETCH(QString, journal);
    QStringList statements = Version1Diary;
    // Version1Diary begins by switching to WAL, so the mode wanted has to come last to take
    // effect. Leaving WAL needs the file to itself, which holds here because runAll has the only
    // connection.
    statements.append(QStringLiteral("PRAGMA journal_mode = ") + journal);
    QVERIFY(runAll(m_file, statements));

    const DiaryOpening opening = openDiaryStore(m_file, true, testOptions());
    QCOMPARE(opening.event, Event::Opened);
    QVERIFY(!opening.diary->readOnly());
    QCOMPARE(valueOf(m_file, QStringLiteral("PRAGMA user_version")).toInt(), DiarySchemaVersion);
    QCOMPARE(valueOf(m_file, QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
    QCOMPARE(valueOf(m_file, QStringLiteral("SELECT count(*) FROM sqlite_master"
                                            " WHERE name = 'workout_set_by_exercise'"))
                 .toInt(),
             1);

    // Read before anything is added, so that it shows just what the migration carried over: the
    // ids, the times to the millisecond and the order of the sets.
    const std::vector<ExerciseSession> before = opening.diary->history(12);
    const std::vector<ExerciseSession> expected = {
        {1, at("2025-01-10T18:00:00.000+03:00"),
         {setOf(12, 1, 60000, 10, "2025-01-10T18:05:00.000+03:00"),
          setOf(12, 2, 62500, 8, "2025-01-10T18:08:30.250+03:00")}}};
    QCOMPARE(before, expected);

    // Workout 1 came from the old file. Because its id is given, an empty record is enough: the
    // details of the workout are needed only when it is first stored.
    std::optional<qint64> workout = 1;
    QCOMPARE(opening.diary->addSet(workout, {}, setOf(12, 3, 65000, 6, "2025-01-10T18:12:00+03:00")),
             DiaryResult::Stored);
    // Writes to finished_at, a column that the old tables lack, so this can succeed only if the
    // migration has added it.
    QCOMPARE(opening.diary->finishWorkout(1, at("2025-01-10T19:00:00+03:00")), DiaryResult::Stored);
    QCOMPARE(valueOf(m_file, QStringLiteral("SELECT finished_at FROM workout WHERE id = 1")).toString(),
             "2025-01-10T19:00:00.000+03:00");
    QCOMPARE(opening.diary->history(12).front().sets.size(), std::size_t(3));
}

void DiaryStoreTest::newerDiaryIsReadOnlyAndUnchanged_data()
{
    QTest::addColumn<QString>("journal");
    QTest::newRow("write-ahead log") << QStringLiteral("wal");
    QTest::newRow("rollback journal") << QStringLiteral("delete");
}

void DiaryStoreTest::newerDiaryIsReadOnlyAndUnchanged()
{
    QFETCH(QString, journal);
    {
        // The block closes this diary before runAll starts. The change to a rollback journal would
        // fail while a second connection held the file in WAL mode.
        const DiaryOpening ours = openDiaryStore(m_file, true, testOptions());
        std::optional<qint64> workout;
        QCOMPARE(ours.diary->addSet(workout, workoutAt("2026-12-01T10:00:00+03:00"),
                                    setOf(2, 1, 30000, 15, "2026-12-01T10:01:00+03:00")),
                 DiaryResult::Stored);
    }
    // Makes the file look like the work of a later program: a table this one does not know and a
    // version number one above its own.
    QVERIFY(runAll(m_file, {QStringLiteral("PRAGMA journal_mode = ") + journal,
                            QStringLiteral("CREATE TABLE workout_note (workout_id INTEGER, note TEXT)"),
                            QStringLiteral("PRAGMA user_version = %1").arg(DiarySchemaVersion + 1)}));
    // Taken once every connection is closed, as the state that the attempts below must leave
    // untouched.
    const QByteArray bytes = readBytes(m_file);
    QVERIFY(!bytes.isEmpty());

    {
        // Opened with leave to create, which must not lead to a file of a later version being
        // replaced or migrated. The block closes the diary before the bytes are compared.
        const DiaryOpening opening = openDiaryStore(m_file, true, testOptions());
        QCOMPARE(opening.event, Event::NewerSchema);
        QVERIFY(opening.diary->readOnly());
        std::optional<qint64> workout;
        QCOMPARE(opening.diary->addSet(workout, workoutAt("2026-12-17T10:00:00+03:00"),
                                       setOf(2, 1, 30000, 15, "2026-12-17T10:01:00+03:00")),
                 DiaryResult::ReadOnly);
        // A refused first set must not leave an id behind, or the next set would be added to a
        // workout that was never stored.
        QVERIFY(!workout);
        workout = 1;
        QCOMPARE(opening.diary->addSet(workout, {}, setOf(2, 2, 30000, 15, "2026-12-01T10:03:00+03:00")),
                 DiaryResult::ReadOnly);
        QCOMPARE(opening.diary->finishWorkout(1, at("2026-12-01T11:00:00+03:00")),
                 DiaryResult::ReadOnly);
        // What it holds can still be read.
        QCOMPARE(opening.diary->history(2).size(), std::size_t(1));
        QCOMPARE(opening.diary->allSets().size(), std::size_t(1));
    }
    QCOMPARE(readBytes(m_file), bytes);
    // A missing log and an empty one both pass, as readBytes gives the same for either. What
    // counts is that no change was written to it.
    QVERIFY(readBytes(m_file + QStringLiteral("-wal")).isEmpty());
    // The rollback journal is checked more strictly than the log: it appears only for a write, so
    // it must not exist at all.
    QVERIFY(!QFileInfo::exists(m_file + QStringLiteral("-journal")));
}

void DiaryStoreTest::readOnlyFileIsOpenedReadOnly()
{
    {
        const DiaryOpening ours = openDiaryStore(m_file, true, testOptions());
        std::optional<qint64> workout;
        QCOMPARE(ours.diary->addSet(workout, workoutAt("2026-12-01T10:00:00+03:00"),
                                    setOf(2, 1, 30000, 15, "2026-12-01T10:01:00+03:00")),
                 DiaryResult::Stored);
    }
    const QByteArray bytes = readBytes(m_file);
    // Only the file loses its write permission. The folder stays writable, so a store that wrongly
    // took the file for damaged could still move it away.
    QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Some processes, such as those run by root on Unix, may open a file whatever its permission
    // bits say. The test would prove nothing there and is skipped.
    testsupport::PermissionChecks permissionChecks;
    if (!permissionChecks.enforced())
        QSKIP("permission bits are not enforced for this process");

    {
        const DiaryOpening opening = openDiaryStore(m_file, true, testOptions());
        // The event is the ordinary Opened: that the diary cannot be changed shows in readOnly()
        // alone, unlike a newer schema, which has an event of its own.
        QCOMPARE(opening.event, Event::Opened);
        QVERIFY(opening.diary->readOnly());
        std::optional<qint64> workout = 1;
        QCOMPARE(opening.diary->addSet(workout, {},
                                       setOf(2, 2, 30000, 15, "2026-12-01T10:03:00+03:00")),
                 DiaryResult::ReadOnly);
        QCOMPARE(opening.diary->history(2).size(), std::size_t(1));
    }
    QCOMPARE(readBytes(m_file), bytes);
}

void DiaryStoreTest::damagedDiaryIsKeptAsideAndReplaced_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("statements"); // run on a new diary when content is empty
    QTest::addColumn<int>("keep");              // bytes of it kept, all when negative

    // Rows with content are written as they stand, and keep is then not used. This one is 12 x 300
    // = 3600 bytes of plain text.
    QTest::newRow("text") << QByteArray("not a diary\n").repeated(300) << QStringList() << -1;
    // The text has 15 characters. The length of 16 takes in the zero byte that ends the literal,
    // which belongs to the signature of a SQLite file.
    QTest::newRow("a database's first 16 bytes")
        << QByteArray("SQLite format 3", 16) << QStringList() << -1;
    // Five thousand sets fill enough pages that the halves of the file differ.
    const QStringList manySets = {
        QStringLiteral("INSERT INTO workout VALUES (1, '2026-12-01T10:00:00+03:00', 1,"
                       " zeroblob(36), 'strength', NULL)"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)"
                       " INSERT INTO workout_set (workout_id, exercise_id, set_number, weight_grams,"
                       "  repetitions, done_at)"
                       " SELECT 1, i % 90, i, i * 10, 1 + i % 100, '2026-12-01T10:00:00+03:00' FROM n")};
    // The sets stay inside the permitted ranges, so only the later edit does damage: set 5000
    // weighs 50000 g and has 1 + 5000 % 100 = 1 repetition. The negative numbers in keep choose
    // that edit: -1 leaves the bytes alone, -2 cuts the file and -3 overwrites a page.
    QTest::newRow("truncated to half") << QByteArray() << manySets << -2;
    // The header of a SQLite file is 100 bytes long, so it is whole here and promises pages that
    // are not there.
    QTest::newRow("its header alone") << QByteArray() << manySets << 100;
    QTest::newRow("a page overwritten") << QByteArray() << manySets << -3;
    // The file is sound as a database and still has the current version number, so only a look at
    // its tables can tell that it is no diary.
    QTest::newRow("another program's tables")
        << QByteArray()
        << QStringList{QStringLiteral("DROP TABLE workout_set"),
                       QStringLiteral("CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT)")}
        << -1;
    // The number is again the current one, so no migration is due that would add the column. The
    // store has to notice that it is missing.
    QTest::newRow("a version's tables without its column")
        << QByteArray()
        << QStringList{QStringLiteral("DROP INDEX workout_set_by_exercise"),
                       QStringLiteral("ALTER TABLE workout DROP COLUMN finished_at")}
        << -1;
    QTest::newRow("a version without tables")
        << QByteArray()
        << QStringList{QStringLiteral("DROP TABLE workout_set"), QStringLiteral("DROP TABLE workout")}
        << -1;
    // Tables and data are in order here, and the number alone makes the file unusable.
    QTest::newRow("a version below the first")
        << QByteArray() << QStringList{QStringLiteral("PRAGMA user_version = -1")} << -1;
}

void DiaryStoreTest::damagedDiaryIsKeptAsideAndReplaced()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, statements);
    QFETCH(int, keep);
    if (content.isEmpty()) {
        // The returned opening is dropped at the end of the statement, which closes the new diary
        // before runAll changes it.
        openDiaryStore(m_file, true, testOptions());
        QVERIFY(runAll(m_file, statements));
        // SQLite moves the log into the main file when the last connection closes, so these bytes
        // hold everything that the statements wrote.
        content = readBytes(m_file);
        if (keep == -2) {
            // The extra 100 bytes make the cut fall inside a page. A file of 409600 bytes keeps
            // 204900, which is 50 pages of 4096 and 100 bytes.
            content.truncate(content.size() / 2 + 100);
        } else if (keep == -3) {
            // The third page from the end, a page of sets, overwritten.
            const qsizetype page = 4096;
            // Makes sure that the third page from the end is there and lies well away from the
            // first pages, which hold the header and the schema.
            QVERIFY(content.size() > 8 * page);
            // As many bytes go in as come out, so the length still agrees with the header and only
            // the content of the page gives the damage away.
            content.replace(content.size() - 3 * page, page, QByteArray(page, '\x5a'));
        } else if (keep >= 0) {
            content.truncate(keep);
        }
        // From here on, content is exactly what lies on the disk, and the copy kept aside is
        // compared with it.
        writeBytes(m_file, content);
    } else {
        writeBytes(m_file, content);
    }
    // The day's first name is taken already, and left alone.
    const QString earlier = m_folder->filePath(QStringLiteral("diary.damaged-2026-12-17.sqlite"));
    // With the plain name taken, the store has to go on to the one ending in -2.
    writeBytes(earlier, "kept earlier today");

    // Even without leave to create, a damaged diary is replaced by a new one. The false only keeps
    // a missing diary from being made.
    const DiaryOpening opening = openDiaryStore(m_file, false, testOptions());
    QCOMPARE(opening.event, Event::Recovered);
    QCOMPARE(opening.keptAs, m_folder->filePath(QStringLiteral("diary.damaged-2026-12-17-2.sqlite")));
    QCOMPARE(readBytes(opening.keptAs), content);
    QCOMPARE(readBytes(earlier), QByteArray("kept earlier today"));

    QVERIFY(opening.diary != nullptr);
    std::optional<qint64> workout;
    QCOMPARE(opening.diary->addSet(workout, workoutAt("2026-12-17T10:00:00+03:00"),
                                   setOf(5, 1, 20000, 20, "2026-12-17T10:02:00+03:00")),
             DiaryResult::Stored);
    // Just the set added above: nothing is carried over from the damaged file, even where part of
    // it could still be read.
    QCOMPARE(opening.diary->allSets().size(), std::size_t(1));
    QCOMPARE(valueOf(m_file, QStringLiteral("PRAGMA user_version")).toInt(), DiarySchemaVersion);
    // Compared again after a set was stored, to show that the new diary writes to its own file and
    // not to the one moved aside.
    QCOMPARE(readBytes(opening.keptAs), content);
}

void DiaryStoreTest::journalGoesWithTheDamagedDiary()
{
    writeBytes(m_file, QByteArray("not a diary\n").repeated(300));
    const QByteArray log = QByteArray("a log of another diary").repeated(100);
    // SQLite finds a log by its name, the database's own with "-wal" after it. Left in place, this
    // one would lie beside the new diary as if it were its log.
    writeBytes(m_file + QStringLiteral("-wal"), log);
    const DiaryOpening opening = openDiaryStore(m_file, true, testOptions());
    QCOMPARE(opening.event, Event::Recovered);
    // The log takes the new name of its database, so the two still belong together for anyone who
    // tries to rescue the data.
    QCOMPARE(readBytes(opening.keptAs + QStringLiteral("-wal")), log);
    QVERIFY(opening.diary->allSets().empty());
    QCOMPARE(valueOf(m_file, QStringLiteral("PRAGMA user_version")).toInt(), DiarySchemaVersion);
}

void DiaryStoreTest::lockedOldDiaryIsMigratedOnceFree()
{
    QVERIFY(runAll(m_file, Version1Diary));
    // Held by a pointer so that the connection can be closed halfway through the test. With 0 ms
    // it never waits for a lock itself.
    auto other = std::make_unique<SqliteConnection>(m_file, SqliteConnection::Access::ReadWrite, 0ms);
    // Takes the write lock at once without changing anything. The old diary can still be read, but
    // the migration has to write and cannot.
    QVERIFY(other->run(QStringLiteral("BEGIN IMMEDIATE")));

    // Locked is not damaged: the file stays where and as it is.
    const DiaryOpening locked = openDiaryStore(m_file, true, testOptions(20ms));
    QCOMPARE(locked.event, Event::Busy);
    QVERIFY(locked.diary == nullptr);
    QVERIFY(!locked.error.isEmpty());
    QVERIFY(other->run(QStringLiteral("ROLLBACK")));
    other.reset();
    QCOMPARE(QDir(m_folder->path()).entryList({QStringLiteral("*damaged*")}, QDir::Files),
             QStringList());
    // Still the first version, so the failed attempt has not left the file half migrated.
    QCOMPARE(valueOf(m_file, QStringLiteral("PRAGMA user_version")).toInt(), 1);

    // The same call with the same options as before. Only the lock is gone, so a caller can answer
    // Busy simply by trying again later.
    const DiaryOpening opening = openDiaryStore(m_file, true, testOptions(20ms));
    QCOMPARE(opening.event, Event::Opened);
    QCOMPARE(valueOf(m_file, QStringLiteral("PRAGMA user_version")).toInt(), DiarySchemaVersion);
    QCOMPARE(opening.diary->allSets().size(), std::size_t(2));
}

void DiaryStoreTest::unreadableDiaryIsKeptAsideAndReplaced()
{
    {
        const DiaryOpening ours = openDiaryStore(m_file, true, testOptions());
        std::optional<qint64> workout;
        QCOMPARE(ours.diary->addSet(workout, workoutAt("2026-12-01T10:00:00+03:00"),
                                    setOf(2, 1, 30000, 15, "2026-12-01T10:01:00+03:00")),
                 DiaryResult::Stored);
    }
    const QByteArray content = readBytes(m_file);
    // Takes away the right to read but not the file's place in the folder. On Unix, renaming
    // depends on the permissions of the folder, so the file can still be moved aside.
    QVERIFY(QFile::setPermissions(m_file, QFile::WriteOwner));
    const QString kept = m_folder->filePath(QStringLiteral("diary.damaged-2026-12-17.sqlite"));
    {
        testsupport::PermissionChecks permissionChecks;
        if (!permissionChecks.enforced())
            QSKIP("permission bits are not enforced for this process");
        // A file that cannot be read is treated like a damaged one, whereas one that cannot be
        // written is opened read-only, as readOnlyFileIsOpenedReadOnly shows.
        const DiaryOpening opening = openDiaryStore(m_file, false, testOptions());
        QCOMPARE(opening.event, Event::Recovered);
        QCOMPARE(opening.keptAs, kept);
        QVERIFY(opening.diary != nullptr);
        QVERIFY(opening.diary->allSets().empty());
    }
    // The file takes its permissions along to the new name, so the test has to allow reading
    // before it can compare the content.
    QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(readBytes(kept), content);
}

void DiaryStoreTest::damagedDiaryName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the day's first") << "diary.sqlite" << QStringList()
                                     << "diary.damaged-2026-12-17.sqlite";
    // Only names of the same day count as taken, so the numbering starts afresh each day.
    QTest::newRow("another day's there")
        << "diary.sqlite" << QStringList{"diary.damaged-2026-12-16.sqlite"}
        << "diary.damaged-2026-12-17.sqlite";
    QTest::newRow("the day's taken") << "diary.sqlite" << QStringList{"diary.damaged-2026-12-17.sqlite"}
                                     << "diary.damaged-2026-12-17-2.sqlite";
    QTest::newRow("two taken")
        << "diary.sqlite"
        << QStringList{"diary.damaged-2026-12-17.sqlite", "diary.damaged-2026-12-17-2.sqlite"}
        << "diary.damaged-2026-12-17-3.sqlite";
    // A log left without its database takes the name too. A diary moved there would otherwise lie
    // beside a log that is not its own.
    QTest::newRow("only its log left") << "diary.sqlite"
                                       << QStringList{"diary.damaged-2026-12-17.sqlite-wal"}
                                       << "diary.damaged-2026-12-17-2.sqlite";
    // The "link:" in front is a sign to the test to make a link and not a file. QFile::exists
    // follows links and says no for one that leads nowhere, though the name is in use.
    QTest::newRow("a dangling link") << "diary.sqlite" << QStringList{"link:diary.damaged-2026-12-17.sqlite"}
                                     << "diary.damaged-2026-12-17-2.sqlite";
    // Without a suffix the day ends the name, and no stray point is left behind.
    QTest::newRow("no suffix") << "diary" << QStringList() << "diary.damaged-2026-12-17";
}

void DiaryStoreTest::damagedDiaryName()
{
    QFETCH(QString, file);
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    const QDir folder(m_folder->path());
    // A copy, because the mark in front of a link's name is cut off below.
    for (QString name : present) {
        if (name.startsWith(QLatin1String("link:"))) {
            name.remove(0, 5);
            // Nothing by the name "nowhere" is ever made in the folder, so the link dangles.
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("nowhere")), folder.filePath(name)));
        } else {
            writeBytes(folder.filePath(name), "taken");
        }
    }
    // The namespace is needed because this test method has the same name and would be found first.
    // Only the name is asked for, so the diary itself need not exist.
    QCOMPARE(kelvado::damagedDiaryName(folder.filePath(file), Today), folder.filePath(expected));
}

void DiaryStoreTest::lockedDiaryIsBusyAndStoresNothing_data()
{
    // The two flags choose one of three changes. With finishing set, firstSet plays no part in the
    // call.
    QTest::addColumn<bool>("firstSet");
    QTest::addColumn<bool>("finishing");
    QTest::newRow("a workout's first set") << true << false;
    QTest::newRow("a further set") << false << false;
    QTest::newRow("the workout's end") << false << true;
}

void DiaryStoreTest::lockedDiaryIsBusyAndStoresNothing()
{
    QFETCH(bool, firstSet);
    QFETCH(bool, finishing);
    const DiaryOpening opening = openDiaryStore(m_file, true, testOptions(20ms));
    std::optional<qint64> earlier;
    // Stored before the lock is taken, so that there is a workout to add to or to finish, and one
    // row of each kind to count afterwards.
    QCOMPARE(opening.diary->addSet(earlier, workoutAt("2026-12-16T10:00:00+03:00"),
                                   setOf(1, 1, 10000, 10, "2026-12-16T10:01:00+03:00")),
             DiaryResult::Stored);

    // Another program in the middle of a change.
    auto other = std::make_unique<SqliteConnection>(m_file, SqliteConnection::Access::ReadWrite, 0ms);
    QVERIFY(other->run(QStringLiteral("BEGIN IMMEDIATE")));
    // Leaves a change open that is not committed, so the lock is held by a real write. The
    // ROLLBACK further down undoes it.
    QVERIFY(other->run(QStringLiteral("UPDATE workout SET day = 3")));

    std::optional<qint64> workout = firstSet ? std::nullopt : earlier;
    const WorkoutRecord record = workoutAt("2026-12-17T10:00:00+03:00");
    const LoggedSet set = setOf(1, 2, 12500, 8, "2026-12-17T10:03:00+03:00");
    // Written once and called twice, so that the attempt refused and the one accepted are the
    // same. It takes workout by reference, so the id from the second call is seen below.
    const auto change = [&] {
        return finishing ? opening.diary->finishWorkout(*earlier, at("2026-12-16T11:00:00+03:00"))
                         : opening.diary->addSet(workout, record, set);
    };
    QCOMPARE(change(), DiaryResult::Busy);
    // After Busy the id must be as it was. Were it set by a refused first set, the second attempt
    // would look for a workout that was never stored.
    QCOMPARE(workout, firstSet ? std::nullopt : earlier);

    QVERIFY(other->run(QStringLiteral("ROLLBACK")));
    // Counted after the rollback, so the one workout and one set are those stored at the start.
    // The refused change has left neither behind.
    QCOMPARE(valueOf(m_file, QStringLiteral("SELECT count(*) FROM workout")).toInt(), 1);
    QCOMPARE(valueOf(m_file, QStringLiteral("SELECT count(*) FROM workout_set")).toInt(), 1);
    QVERIFY(valueOf(m_file, QStringLiteral("SELECT finished_at FROM workout")).isNull());

    // Once the other program is done, the same change goes through.
    QCOMPARE(change(), DiaryResult::Stored);
    if (finishing) {
        QVERIFY(!valueOf(m_file, QStringLiteral("SELECT finished_at FROM workout")).isNull());
    } else {
        QVERIFY(workout.has_value());
        QCOMPARE(valueOf(m_file, QStringLiteral("SELECT count(*) FROM workout_set")).toInt(), 2);
        // A further set joins the earlier workout although its record names another start, so the
        // count stays at 1. Only a first set brings a second workout.
        QCOMPARE(valueOf(m_file, QStringLiteral("SELECT count(*) FROM workout")).toInt(),
                 firstSet ? 2 : 1);
    }
}

void DiaryStoreTest::setsOutsideTheRangesAreRefused_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("exercisesOfTheFirstDay");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("grams");
    QTest::addColumn<int>("repetitions");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<DiaryResult>("result");
    const auto stored = DiaryResult::Stored;
    const auto failed = DiaryResult::Failed;
    // The ends of the ranges are themselves allowed: days 1 and 3, weights of 0 and 500000 g, 1
    // and 100 repetitions. Each failing row below departs from good values in one respect.
    QTest::newRow("the least of each") << 1 << 6 << 1 << 0 << 1 << true << stored;
    QTest::newRow("the most of each") << 3 << 6 << 99 << 500000 << 100 << true << stored;
    QTest::newRow("day 0") << 0 << 6 << 1 << 1000 << 10 << true << failed;
    QTest::newRow("day 4") << 4 << 6 << 1 << 1000 << 10 << true << failed;
    // One exercise fewer makes 17 ids of two bytes each, 34 bytes in place of the 36 that a stored
    // plan takes.
    QTest::newRow("a day of five exercises") << 1 << 5 << 1 << 1000 << 10 << true << failed;
    QTest::newRow("set 0") << 1 << 6 << 0 << 1000 << 10 << true << failed;
    QTest::newRow("negative weight") << 1 << 6 << 1 << -1 << 10 << true << failed;
    QTest::newRow("above 500 kg") << 1 << 6 << 1 << 500001 << 10 << true << failed;
    QTest::newRow("no repetition") << 1 << 6 << 1 << 1000 << 0 << true << failed;
    QTest::newRow("101 repetitions") << 1 << 6 << 1 << 1000 << 101 << true << failed;
    QTest::newRow("no time") << 1 << 6 << 1 << 1000 << 10 << false << failed;
}

void DiaryStoreTest::setsOutsideTheRangesAreRefused()
{
    QFETCH(int, day);
    QFETCH(int, exercisesOfTheFirstDay);
    QFETCH(int, number);
    QFETCH(int, grams);
    QFETCH(int, repetitions);
    QFETCH(bool, timed);
    QFETCH(DiaryResult, result);
    const DiaryOpening opening = openDiaryStore(m_file, true, testOptions());
    WorkoutRecord record = workoutAt("2026-12-17T10:00:00+03:00", day);
    // The first day of the plan is cut even when the workout is on another day, as the plan is
    // stored whole. With 6 it stays as it is.
    record.plan[0].resize(std::size_t(exercisesOfTheFirstDay));
    LoggedSet set = setOf(7, number, grams, repetitions, "2026-12-17T10:05:00+03:00");
    if (!timed) {
        record.startedAt = QDateTime();
        set.doneAt = QDateTime();
    }
    std::optional<qint64> workout;
    QCOMPARE(opening.diary->addSet(workout, record, set), result);
    const std::vector<DiaryRow> rows = opening.diary->allSets();
    if (result == DiaryResult::Stored) {
        QVERIFY(workout.has_value());
        QCOMPARE(rows, (std::vector<DiaryRow>{{*workout, record.startedAt, day, set}}));
        // The 18 ids of testPlan in order, two bytes each with the low byte first: 16 is 1000 and
        // 17 is 1100, which makes 36 bytes.
        QCOMPARE(valueOf(m_file, QStringLiteral("SELECT hex(plan) FROM workout")).toString(),
                 "00000100020003000400050006000700080009000A000B000C000D000E000F0010001100");
    } else {
        // The workout of a refused first set is not stored either.
        QVERIFY(!workout.has_value());
        // The workout and its first set are stored together or not at all, or a refused set would
        // leave an empty workout in the diary.
        QVERIFY(rows.empty());
        QCOMPARE(valueOf(m_file, QStringLiteral("SELECT count(*) FROM workout")).toInt(), 0);
    }
    // A set of a workout that is not there is refused too.
    std::optional<qint64> unknown = 99;
    // An id that is given is taken at its word: addSet does not make a workout for it, and leaves
    // the id alone when it fails.
    QCOMPARE(opening.diary->addSet(unknown, record, setOf(7, 1, 1000, 10, "2026-12-17T10:05:00+03:00")),
             DiaryResult::Failed);
    QCOMPARE(unknown, std::optional<qint64>(99));
}

void DiaryStoreTest::finishedWorkoutKeepsItsEnd()
{
    const DiaryOpening opening = openDiaryStore(m_file, true, testOptions());
    std::optional<qint64> workout;
    QCOMPARE(opening.diary->addSet(workout, workoutAt("2026-12-17T10:00:00+03:00"),
                                   setOf(1, 1, 10000, 10, "2026-12-17T10:01:00+03:00")),
             DiaryResult::Stored);
    // The fraction .5 is half a second and is stored filled up to .500, the same form as the times
    // of the sets.
    QCOMPARE(opening.diary->finishWorkout(*workout, at("2026-12-17T11:15:30.5+03:00")),
             DiaryResult::Stored);
    QCOMPARE(valueOf(m_file, QStringLiteral("SELECT finished_at FROM workout")).toString(),
             "2026-12-17T11:15:30.500+03:00");
    // In SQL an UPDATE that matches no row is no error, so an unknown workout has to be reported
    // as Failed by a check of its own.
    QCOMPARE(opening.diary->finishWorkout(*workout + 1, at("2026-12-17T11:15:30+03:00")),
             DiaryResult::Failed);
    // An invalid time would be written as an empty text, so it is refused and the end stored above
    // is not overwritten.
    QCOMPARE(opening.diary->finishWorkout(*workout, QDateTime()), DiaryResult::Failed);
}

void DiaryStoreTest::committedSetsSurviveAKilledProcess()
{
    // The helper stores sets, prints each once addSet has returned, then waits to be killed.
    QProcess helper;
    // The path of the helper program comes from the build as a string macro.
    helper.setProgram(QStringLiteral(KELVADO_DIARY_HELPER));
    helper.setArguments({m_file, QStringLiteral("3")});
    // What the helper writes to its error stream appears in the test's own output, and standard
    // output is left for the lines read below.
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start();
    QVERIFY2(helper.waitForStarted(), qPrintable(helper.errorString()));
    QStringList lines;
    while (!lines.contains(QLatin1String("done"))) {
        // Waits only when no whole line is buffered: waitForReadyRead waits for new data and could
        // time out over a line that has already arrived.
        if (!helper.canReadLine())
            QVERIFY2(helper.waitForReadyRead(60000), "the helper stopped before it was done");
        while (helper.canReadLine())
            lines.append(QString::fromUtf8(helper.readLine()).trimmed());
    }
    helper.kill(); // SIGKILL: no exit handler, no destructor, no close
    QVERIFY(helper.waitForFinished(60000));
    // Confirms that the helper was ended by the signal. Had it finished by itself, it could have
    // closed the diary properly and the test would show nothing.
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

    lines.removeAll(QStringLiteral("done"));
    QCOMPARE(lines.size(), 3);
    const DiaryOpening opening = openDiaryStore(m_file, false, testOptions());
    // Opened and not Recovered: the log left behind by the killed process is no damage, and SQLite
    // reads the committed sets from it.
    QCOMPARE(opening.event, Event::Opened);
    QStringList stored;
    for (const DiaryRow& row : opening.diary->allSets()) {
        // Has to match the lines that the helper prints, field by field: exercise, number, grams,
        // repetitions, the set's time and the workout's start.
        stored.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(row.set.exercise)
                          .arg(row.set.number)
                          .arg(row.set.weightGrams)
                          .arg(row.set.repetitions)
                          .arg(diaryTimeText(row.set.doneAt), diaryTimeText(row.startedAt)));
    }
    QCOMPARE(stored, lines);
}

void DiaryStoreTest::historyIsNewestFirstAndAllSetsOldestFirst()
{
    const DiaryOpening opening = openDiaryStore(m_file, true, testOptions());
    Diary& diary = *opening.diary;
    // Stored in the order A, C, B; begun in the order A, B, C. B and C lie across a change of the
    // clocks, so that their texts sort the other way round: B 23:30, C 00:10 universal time.
    const WorkoutRecord a = workoutAt("2026-10-24T18:00:00+03:00", 1);
    const WorkoutRecord b = workoutAt("2026-10-25T02:30:00+03:00", 2);
    const WorkoutRecord c = workoutAt("2026-10-25T02:10:00+02:00", 3);
    const LoggedSet a1 = setOf(3, 1, 60000, 10, "2026-10-24T18:05:00+03:00");
    const LoggedSet a2 = setOf(7, 1, 20000, 12, "2026-10-24T18:10:00+03:00");
    const LoggedSet a3 = setOf(3, 2, 62500, 8, "2026-10-24T18:15:00+03:00");
    const LoggedSet c1 = setOf(7, 1, 22500, 12, "2026-10-25T02:12:00+02:00");
    const LoggedSet c2 = setOf(3, 1, 65000, 6, "2026-10-25T02:15:00+02:00");
    const LoggedSet c3 = setOf(3, 2, 65000, 5, "2026-10-25T02:18:00+02:00");
    const LoggedSet b1 = setOf(3, 1, 55000, 12, "2026-10-25T02:35:00+03:00");
    std::optional<qint64> idA, idB, idC;
    // The first step of each workout finds an empty id and has addSet fill it in, and the later
    // ones reuse it through the pointer. As C is stored before B, ids sort no better than texts
    // here: only the instants give the right order.
    const std::tuple<std::optional<qint64>*, const WorkoutRecord*, const LoggedSet*> steps[] = {
        {&idA, &a, &a1}, {&idA, &a, &a2}, {&idA, &a, &a3}, {&idC, &c, &c1},
        {&idC, &c, &c2}, {&idC, &c, &c3}, {&idB, &b, &b1}};
    for (const auto& [id, record, set] : steps)
        QCOMPARE(diary.addSet(*id, *record, *set), DiaryResult::Stored);

    // Sets of exercise 7, a2 and c1, must be missing although their workouts appear. Workouts run
    // from newest to oldest, but the sets inside each keep the order they were done in.
    const std::vector<ExerciseSession> history = diary.history(3);
    const std::vector<ExerciseSession> expected = {
        {*idC, c.startedAt, {c2, c3}}, {*idB, b.startedAt, {b1}}, {*idA, a.startedAt, {a1, a3}}};
    QCOMPARE(history, expected);
    // Each workout's own offset is kept.
    QCOMPARE(history[0].startedAt.offsetFromUtc(), 2 * 3600);
    QCOMPARE(history[1].startedAt.offsetFromUtc(), 3 * 3600);

    // The second argument leaves out one workout, as when the one under way is not to be shown as
    // its own past. Without C, the list begins at its second entry.
    QCOMPARE(diary.history(3, *idC), std::vector<ExerciseSession>(expected.begin() + 1, expected.end()));
    QCOMPARE(diary.history(7, *idA), std::vector<ExerciseSession>({{*idC, c.startedAt, {c1}}}));
    // An exercise never logged gives an empty list and not an error.
    QVERIFY(diary.history(8).empty());

    const std::vector<DiaryRow> rows = diary.allSets();
    // Within C the set of exercise 7 comes before those of exercise 3, so rows follow the order
    // the sets were done in and are not sorted by exercise.
    const std::vector<DiaryRow> oldestFirst = {
        {*idA, a.startedAt, 1, a1}, {*idA, a.startedAt, 1, a2}, {*idA, a.startedAt, 1, a3},
        {*idB, b.startedAt, 2, b1}, {*idC, c.startedAt, 3, c1}, {*idC, c.startedAt, 3, c2},
        {*idC, c.startedAt, 3, c3}};
    QCOMPARE(rows, oldestFirst);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(DiaryStoreTest)
#include "diarystore_test.moc"
