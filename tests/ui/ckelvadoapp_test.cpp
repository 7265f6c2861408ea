/*
 * Checks the application object in a process of its own: the icon, the Russian formats, and Qt's
 * Russian texts together with the moment they are loaded. main settles the locale first, then
 * builds the application, then runs the tests under it. userCharacters carries the earlier
 * character handling from main to the test that compares it. Tests run in the order of the private
 * slots, so the check that Qt's texts are still unread has to come before any test that makes Qt
 * translate something.
 */
#include "ui/ckelvadoapp.h"
#include "ui/lazytranslator.h"
#include "ui/russianlocale.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QIcon>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <string>

namespace {

// The character handling of the process before the program settled its locale.
std::string userCharacters;

QString QtTextsFile()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
}

// Whether the process has the file mapped, which QTranslator does once it has read it.
bool Mapped(const QString& path)
{
    // Linux lists each mapped file here by its path, so a search for the encoded path is enough.
    // Where the list cannot be opened the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(path));
}

} // namespace

// Runs under the application object itself.
class CKelvadoAppTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void windowIconHasEverySize();
    void qtTextsAreReadOnlyWhenFirstNeeded();
    void formatsAreRussianAndCharactersTheUsers();
    void fileListIsRussian();
    void missingQtTextsLeaveEnglish();
};

void CKelvadoAppTest::windowIconHasEverySize()
{
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int size : {16, 32, 48})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

void CKelvadoAppTest::qtTextsAreReadOnlyWhenFirstNeeded()
{
    if (!QFile::exists(QtTextsFile()))
        QSKIP("Qt's Russian texts are not installed");
    // Holds only while nothing has asked Qt for a text. The button box below asks for the first
    // one, through the titles of its standard buttons.
    QVERIFY(!Mapped(QtTextsFile()));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    QVERIFY(Mapped(QtTextsFile()));
}

void CKelvadoAppTest::formatsAreRussianAndCharactersTheUsers()
{
    QCOMPARE(QLocale::system().name(), QStringLiteral("ru_RU"));
    QCOMPARE(QLocale().language(), QLocale::Russian);
    QCOMPARE(QLocale::system().toString(1.5, 'f', 1), QStringLiteral("1,5"));
    QCOMPARE(QLocale::system().toString(QDate(2026, 12, 16), QLocale::ShortFormat),
             QStringLiteral("16.12.2026"));
    // A null second argument only asks for the current setting. Qt's application constructor sets
    // the C locale on Unix, so this also shows that the setting came through that step unchanged.
    QCOMPARE(std::string(std::setlocale(LC_CTYPE, nullptr)), userCharacters);
}

void CKelvadoAppTest::fileListIsRussian()
{
    if (!QFile::exists(QtTextsFile()))
        QSKIP("Qt's Russian texts are not installed");
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("plans")));
    const QDateTime modified(QDate(2026, 3, 9), QTime(7, 5));
    QFile file(folder.filePath(QStringLiteral("week.kpl")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The time has to be set while the file is open. A fixed time keeps the expected date
    // independent of the day of the run.
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    // The file list of Qt's file dialogs.
    QFileSystemModel model;
    // Made before setRootPath, because the model reads the folder in another thread and the signal
    // must not be missed.
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = model.setRootPath(folder.path());
    QVERIFY(loaded.wait(5000));
    QTRY_COMPARE(model.rowCount(root), 2);
    const QModelIndex plans = model.index(folder.filePath(QStringLiteral("plans")), 2);
    const QModelIndex week = model.index(folder.filePath(QStringLiteral("week.kpl")), 3);
    QCOMPARE(model.data(plans).toString(), QStringLiteral("Папка"));
    // Only the date is compared; the form of the time after it is left open.
    QVERIFY2(model.data(week).toString().startsWith(QStringLiteral("09.03.2026")),
             qPrintable(model.data(week).toString()));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Дата изменения"));
}

void CKelvadoAppTest::missingQtTextsLeaveEnglish()
{
    // Without its file the translator knows no text, so Qt keeps its own English ones.
    kelvado::LazyTranslator missing(QLocale(QLocale::Russian), QStringLiteral("kelvado_no_such_texts"));
    // An empty result is how a translator tells Qt that it has no text.
    QCOMPARE(missing.translate("QPlatformTheme", "Cancel"), QString());
}

int main(int argc, char* argv[])
{
    // setlocale returns null when it cannot set what was asked, and the C locale then stays in
    // force. The name is copied because a later setlocale call may overwrite the buffer it points
    // to.
    userCharacters = std::setlocale(LC_CTYPE, "") ? std::setlocale(LC_CTYPE, nullptr) : "C";
    kelvado::UseRussianLocale();
    kelvado::CKelvadoApp app(argc, argv);
    CKelvadoAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ckelvadoapp_test.moc"
