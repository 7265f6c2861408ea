// The diary against the sqlite3 shell: storing one set, commit included, and reading one
// exercise's history from a diary of five years, three workouts a week, six exercises of three
// sets each. The shell runs the same statements with the same pragmas on the same file, many in
// one process, its start taken off; bench/diary prints the ratios.
//
// The diary is made in a temporary folder, in KELVADO_DIARY_BENCH_FOLDER when that is set: a
// folder in memory (tmpfs) makes every flush free and measures no disk.
#include "diary/diarystore.h"
#include "diary/sqliteconnection.h"
#include "diary/sqlitediary.h"
#include "plan/planfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace kelvado;

namespace {

constexpr int Weeks = 260;
constexpr int SetsPerExercise = 3;
// Day 1's first exercise: in every third workout.
constexpr ExerciseId HistoryExercise = 0;
constexpr ExerciseId StoredExercise = 17;

// The statements as SqliteDiary runs them; the shell binds the same values with .parameter.
const char* const InsertSet =
    "INSERT INTO workout_set"
    " (workout_id, exercise_id, set_number, weight_grams, repetitions, done_at)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
const char* const History =
    "SELECT w.id, w.started_at,"
    " s.exercise_id, s.set_number, s.weight_grams, s.repetitions, s.done_at"
    " FROM workout_set AS s JOIN workout AS w ON w.id = s.workout_id"
    " WHERE s.exercise_id = ?1 AND w.id <> ?2"
    " ORDER BY julianday(w.started_at) DESC, w.id DESC, s.set_number, s.id";
const char* const Pragmas = "PRAGMA journal_mode = WAL;\n"
                            "PRAGMA synchronous = FULL;\n"
                            "PRAGMA foreign_keys = ON;\n"
                            "PRAGMA busy_timeout = 5000;\n";

Trainings benchPlan()
{
    Trainings plan;
    ExerciseId id = 0;
    for (Training& day : plan) {
        for (std::size_t position = 0; position < ExercisesPerDay; ++position)
            day.push_back(id++);
    }
    return plan;
}

// The diary of five years, made once for all benchmarks.
class FiveYears {
public:
    static FiveYears& instance()
    {
        static FiveYears diary;
        return diary;
    }

    const QString& file() const { return m_file; }
    Diary& diary() { return *m_opening.diary; }
    qint64 todaysWorkout() const { return m_todaysWorkout; }
    int workouts() const { return m_workouts; }
    int sets() const { return m_sets; }
    QString error() const { return m_error; }

private:
    FiveYears()
        : m_folder(qEnvironmentVariableIsEmpty("KELVADO_DIARY_BENCH_FOLDER")
                       ? std::make_unique<QTemporaryDir>()
                       : std::make_unique<QTemporaryDir>(
                           qEnvironmentVariable("KELVADO_DIARY_BENCH_FOLDER")
                           + QStringLiteral("/kelvado-diary-bench-XXXXXX"))),
          m_file(m_folder->filePath(QStringLiteral("diary.sqlite")))
    {
        if (!m_folder->isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return;
        }
        // Made as the program makes a diary, then filled in one transaction of its own.
        openDiaryStore(m_file, true, {});
        if (!fill())
            return;
        m_opening = openDiaryStore(m_file, false, {});
        if (m_opening.event != DiaryOpening::Event::Opened) {
            m_error = QStringLiteral("the diary did not open: ") + m_opening.error;
            return;
        }
        std::optional<qint64> workout;
        const QDateTime now = QDateTime::currentDateTime();
        if (m_opening.diary->addSet(workout, {now, 3, benchPlan(), TrainingGoal::Strength},
                                    {StoredExercise, 1, 80000, 5, now})
            != DiaryResult::Stored) {
            m_error = QStringLiteral("no set could be stored");
            return;
        }
        m_todaysWorkout = *workout;
    }

    bool fill()
    {
        SqliteConnection connection(m_file, SqliteConnection::Access::ReadWrite,
                                    std::chrono::milliseconds(5000));
        const auto plan = EncodePlan(benchPlan());
        const QByteArray planBytes(reinterpret_cast<const char*>(plan.data()), qsizetype(plan.size()));
        QSqlQuery workout = connection.query();
        QSqlQuery set = connection.query();
        if (!connection.run(QStringLiteral("BEGIN"))
            || !connection.prepare(workout, QStringLiteral("INSERT INTO workout"
                                                           " (started_at, day, plan, goal, finished_at)"
                                                           " VALUES (?, ?, ?, 'strength', ?)"))
            || !connection.prepare(set, QString::fromLatin1(InsertSet))) {
            m_error = connection.errorText();
            return false;
        }
        // Mondays, Wednesdays and Fridays at six in the evening, Moscow time.
        const QDateTime first(QDate(2021, 12, 20), QTime(18, 0), Qt::OffsetFromUTC, 3 * 3600);
        for (int week = 0; week < Weeks; ++week) {
            for (int day = 0; day < 3; ++day) {
                const QDateTime start = first.addDays(7 * week + 2 * day);
                workout.addBindValue(diaryTimeText(start));
                workout.addBindValue(day + 1);
                workout.addBindValue(planBytes);
                workout.addBindValue(diaryTimeText(start.addSecs(75 * 60)));
                if (!connection.exec(workout)) {
                    m_error = connection.errorText();
                    return false;
                }
                const qint64 id = workout.lastInsertId().toLongLong();
                ++m_workouts;
                for (int position = 0; position < int(ExercisesPerDay); ++position) {
                    for (int number = 1; number <= SetsPerExercise; ++number) {
                        set.addBindValue(id);
                        set.addBindValue(day * int(ExercisesPerDay) + position);
                        set.addBindValue(number);
                        set.addBindValue(20000 + 250 * week + 2500 * position);
                        set.addBindValue(12 - number);
                        set.addBindValue(diaryTimeText(start.addSecs(60 * (4 * position + number))));
                        if (!connection.exec(set)) {
                            m_error = connection.errorText();
                            return false;
                        }
                        ++m_sets;
                    }
                }
            }
        }
        if (!connection.run(QStringLiteral("COMMIT"))) {
            m_error = connection.errorText();
            return false;
        }
        return true;
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_file;
    DiaryOpening m_opening;
    qint64 m_todaysWorkout = 0;
    int m_workouts = 0;
    int m_sets = 0;
    QString m_error;
};

// Whether the diary is there; the benchmark is skipped with the reason otherwise.
FiveYears* diaryOrSkip(benchmark::State& state)
{
    FiveYears& diary = FiveYears::instance();
    if (!diary.error().isEmpty()) {
        state.SkipWithError(qPrintable(diary.error()));
        return nullptr;
    }
    return &diary;
}

// The seconds that the shell takes for script on the diary; negative when it fails.
double runShell(const QString& shell, const QString& file, const QByteArray& script)
{
    QProcess process;
    process.setProgram(shell);
    process.setArguments({QStringLiteral("-batch"), QStringLiteral("-bail"), file});
    // Its rows are formatted and written as it always does, to nowhere.
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start();
    if (!process.waitForStarted(-1))
        return -1;
    process.write(script);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1))
        return -1;
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("sqlite3: %s", process.readAllStandardError().constData());
        return -1;
    }
    return seconds;
}

// Runs the statement count times per shell, each run timed without the shell's start (the same
// script without the statements, the fastest of five), so that the time per statement compares
// with the diary's. The counter statements tells bench/diary what to divide by.
void shellBenchmark(benchmark::State& state, const QByteArray& parameters,
                    const QByteArray& statement, int count)
{
    FiveYears* diary = diaryOrSkip(state);
    if (diary == nullptr)
        return;
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        state.SkipWithError("no sqlite3 shell (Debian package sqlite3)");
        return;
    }
    const QByteArray start = QByteArray(Pragmas) + parameters;
    QByteArray script = start;
    for (int i = 0; i < count; ++i)
        script += statement;
    double startTime = 1e9;
    for (int i = 0; i < 5; ++i) {
        const double seconds = runShell(shell, diary->file(), start);
        if (seconds < 0) {
            state.SkipWithError("the sqlite3 shell failed");
            return;
        }
        startTime = std::min(startTime, seconds);
    }
    for (auto _ : state) {
        const double seconds = runShell(shell, diary->file(), script);
        if (seconds < 0) {
            state.SkipWithError("the sqlite3 shell failed");
            return;
        }
        state.SetIterationTime(std::max(seconds - startTime, 1e-9));
    }
    state.counters["statements"] = count;
}

void BM_DiaryStoreSet(benchmark::State& state)
{
    FiveYears* diary = diaryOrSkip(state);
    if (diary == nullptr)
        return;
    std::optional<qint64> workout = diary->todaysWorkout();
    LoggedSet set{StoredExercise, 2, 82500, 5, QDateTime::currentDateTime()};
    for (auto _ : state) {
        if (diary->diary().addSet(workout, {}, set) != DiaryResult::Stored) {
            state.SkipWithError("a set was not stored");
            return;
        }
        ++set.number;
    }
}
BENCHMARK(BM_DiaryStoreSet)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_ShellStoreSet(benchmark::State& state)
{
    FiveYears* diary = diaryOrSkip(state);
    if (diary == nullptr)
        return;
    const QByteArray parameters =
        QStringLiteral(".parameter init\n"
                       ".parameter set ?1 %1\n"
                       ".parameter set ?2 %2\n"
                       ".parameter set ?3 2\n"
                       ".parameter set ?4 82500\n"
                       ".parameter set ?5 5\n"
                       ".parameter set ?6 \"'%3'\"\n")
            .arg(diary->todaysWorkout())
            .arg(StoredExercise)
            .arg(diaryTimeText(QDateTime::currentDateTime()))
            .toUtf8();
    shellBenchmark(state, parameters,
                   QByteArray("BEGIN IMMEDIATE;\n") + InsertSet + ";\nCOMMIT;\n", 20);
}
BENCHMARK(BM_ShellStoreSet)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DiaryHistory(benchmark::State& state)
{
    FiveYears* diary = diaryOrSkip(state);
    if (diary == nullptr)
        return;
    std::size_t sets = 0;
    for (auto _ : state) {
        const std::vector<ExerciseSession> history = diary->diary().history(HistoryExercise);
        sets = 0;
        for (const ExerciseSession& session : history)
            sets += session.sets.size();
        benchmark::DoNotOptimize(sets);
    }
    state.counters["sets"] = double(sets);
    state.counters["diary_sets"] = diary->sets();
}
BENCHMARK(BM_DiaryHistory)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_ShellHistory(benchmark::State& state)
{
    shellBenchmark(state,
                   QStringLiteral(".parameter init\n"
                                  ".parameter set ?1 %1\n"
                                  ".parameter set ?2 0\n")
                       .arg(HistoryExercise)
                       .toUtf8(),
                   QByteArray(History) + ";\n", 50);
}
BENCHMARK(BM_ShellHistory)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
