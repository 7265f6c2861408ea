// The diary module as the program loads it: not before the diary is first used, and only of this
// build.
#include "common/modulelibrary.h"
#include "diary/diarymodule.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvado;
using Event = DiaryOpening::Event;

namespace {

// Whether a library whose file name contains name is mapped into this process.
bool mapped(const char* name)
{
    // The name is sought in the whole text of the map, so a match in a folder name counts too.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("/proc/self/maps cannot be read");
    // An unreadable map aborts above instead of returning false, which would let the checks for
    // absent libraries pass unproved.
    return maps.readAll().contains(name);
}

} // namespace

class DiaryModuleTest : public QObject {
    Q_OBJECT

private slots:
    // Has to stay first: Qt Test runs slots in the order they are declared, and the last test
    // loads the module into this same process, after which it could no longer be shown to be
    // absent.
    void qtSqlIsLoadedWithTheFirstDiary();
    void moduleIsLookedForBesideTheProgramAndWhereInstalled();
    void moduleOfAnotherBuildIsRefused();
};

void DiaryModuleTest::qtSqlIsLoadedWithTheFirstDiary()
{
    QVERIFY(!mapped("libQt6Sql"));
    QVERIFY(!mapped("kelvado-diary"));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("diary.sqlite"));
    // Reading a diary that is not there loads nothing and makes nothing.
    const DiaryOpening missing = openDiary(file, false);
    QCOMPARE(missing.event, Event::Missing);
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(!mapped("libQt6Sql"));

    // A diary made in the module and used from here.
    DiaryOpening opening = openDiaryWith(file, true, {std::chrono::milliseconds(100), {}});
    QCOMPARE(opening.event, Event::Created);
    QVERIFY(mapped("libQt6Sql"));
    // Qt loads its SQLite driver as a plugin at run time, so it is checked apart from the Qt SQL
    // library itself.
    QVERIFY(mapped("libqsqlite"));
    const QDateTime start = QDateTime::currentDateTime();
    // Empty before the first set; addSet fills it with the workout it stored, which the expected
    // history below then reads.
    std::optional<qint64> workout;
    const LoggedSet set{11, 1, 32500, 9, start.addSecs(60)};
    QCOMPARE(opening.diary->addSet(workout, {start, 3, {{{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11},
                                                         {12, 13, 14, 15, 16, 17}}},
                                             TrainingGoal::Hypertrophy},
                                   set),
             DiaryResult::Stored);
    const std::vector<ExerciseSession> history = opening.diary->history(11);
    QCOMPARE(history, (std::vector<ExerciseSession>{{*workout, start, {set}}}));
    // The diary is destroyed before the file is opened again, so the second opening finds what was
    // left on disk. With false it may not create a file, so Opened means the first one lasted.
    opening.diary.reset();
    QCOMPARE(openDiary(file, false).event, Event::Opened);
}

void DiaryModuleTest::moduleIsLookedForBesideTheProgramAndWhereInstalled()
{
    const QStringList candidates = diaryModuleCandidates();
    QCOMPARE(candidates.size(), 2);
    // The folder of the program comes first, ahead of the installed place.
    QCOMPARE(QFileInfo(candidates[0]).absolutePath(), QCoreApplication::applicationDirPath());
    QVERIFY(candidates[1].endsWith(QStringLiteral("/kelvado/kelvado-diary.so")));
}

void DiaryModuleTest::moduleOfAnotherBuildIsRefused()
{
    const QString stale = QStringLiteral(KELVADO_STALE_DIARY_MODULE);
    const QString current = QStringLiteral(KELVADO_DIARY_MODULE);
    QString error;
    // Expected warnings are announced before the call that logs them, and the test fails if one
    // never comes. A lone stale module gives two: its refusal, then the report that no candidate
    // was left.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another version or build")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No diary module")));
    QVERIFY(loadModuleEntry({stale}, diaryModuleEntry(), "diary module", error) == nullptr);
    QVERIFY(error.contains(stale));
    // Refusing the module must also leave it out of the process.
    QVERIFY(!mapped("kelvado-diary-stale"));

    // Only the refusal is expected this time, because the search goes on to the current module and
    // succeeds.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another version or build")));
    const auto entry = reinterpret_cast<DiaryModuleFunction>(
        loadModuleEntry({stale, current}, diaryModuleEntry(), "diary module", error));
    QVERIFY(entry != nullptr);
    QTemporaryDir folder;
    DiaryOpening opening;
    // The entry returns its result through the last argument. Asking for a file that does not
    // exist, without leave to create it, shows the pointer can really be called.
    entry(folder.filePath(QStringLiteral("diary.sqlite")), false, {}, opening);
    QCOMPARE(opening.event, Event::Missing);
}

QTEST_GUILESS_MAIN(DiaryModuleTest)
#include "diarymodule_test.moc"
