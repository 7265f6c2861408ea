#include "testing/uitesting.h"

#include "app/application.h"
#include "i18n/lazytranslator.h"
#include "i18n/russianlocale.h"
#include "mainwindow/mainwindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

// The character handling of the process before the program settled its locale.
std::string userCharacters;
// Whether Qt's texts had been read by the time the application object was built.
bool qtTextsReadAtStart = true;

QString QtTextsFile()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
}

// Whether the process has the file mapped, which QTranslator does once it has read it.
bool Mapped(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(path));
}

// What a message box showed.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Sets environment variables for as long as it lives.
class ScopedEnvironment {
public:
    void Set(const char* name, const QByteArray& value)
    {
        m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> m_saved;
};

QString UserName()
{
    const passwd* user = ::getpwuid(::geteuid());
    return user != nullptr ? QString::fromLocal8Bit(user->pw_name) : QString();
}

bool MakeFolder(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), mode) == 0;
}

QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace


// Runs under the application object itself.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void windowIconHasEverySize();
    void qtTextsAreReadOnlyWhenFirstNeeded();
    void formatsAreRussianAndCharactersTheUsers();
    void fileListIsRussian();
    void missingQtTextsLeaveEnglish();
    void secondStartBringsTheFirstWindowForward_data();
    void secondStartBringsTheFirstWindowForward();
};

void ApplicationTest::windowIconHasEverySize()
{
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Read when first asked for: each size from its own file, drawn.
        const QImage picture = icon.pixmap(size, size).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        const QImage file = QPixmap(QStringLiteral(":/icons/kelvado-%1.png").arg(size)).toImage();
        QCOMPARE(picture, file);
    }
    // Between the sizes, the next larger file scaled down.
    QCOMPARE(icon.pixmap(24, 24).size(), QSize(24, 24));
}

void ApplicationTest::qtTextsAreReadOnlyWhenFirstNeeded()
{
    if (!QFile::exists(QtTextsFile()))
        QSKIP("Qt's Russian texts are not installed");
    QVERIFY(!qtTextsReadAtStart);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    QVERIFY(Mapped(QtTextsFile()));

    // A translator of its own, on a copy no one has read yet: read at the first text it is asked.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("kelvadotest_ru.qm"));
    QVERIFY(QFile::copy(QtTextsFile(), copy));
    kelvado::LazyTranslator translator(QLocale(QLocale::Russian), QStringLiteral("kelvadotest"),
                                       folder.path());
    QVERIFY(!Mapped(copy));
    QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QVERIFY(Mapped(copy));
}

void ApplicationTest::formatsAreRussianAndCharactersTheUsers()
{
    QCOMPARE(QLocale::system().name(), QStringLiteral("ru_RU"));
    QCOMPARE(QLocale().language(), QLocale::Russian);
    QCOMPARE(QLocale::system().toString(1.5, 'f', 1), QStringLiteral("1,5"));
    QCOMPARE(QLocale::system().toString(QDate(2026, 12, 16), QLocale::ShortFormat),
             QStringLiteral("16.12.2026"));
    QCOMPARE(std::string(std::setlocale(LC_CTYPE, nullptr)), userCharacters);
}

void ApplicationTest::fileListIsRussian()
{
    if (!QFile::exists(QtTextsFile()))
        QSKIP("Qt's Russian texts are not installed");
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("plans")));
    const QDateTime modified(QDate(2026, 3, 9), QTime(7, 5));
    QFile file(folder.filePath(QStringLiteral("week.kpl")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    // The file list of Qt's file dialogs.
    QFileSystemModel model;
    QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = model.setRootPath(folder.path());
    QVERIFY(loaded.wait(5000));
    QTRY_COMPARE(model.rowCount(root), 2);
    const QModelIndex plans = model.index(folder.filePath(QStringLiteral("plans")), 2);
    const QModelIndex week = model.index(folder.filePath(QStringLiteral("week.kpl")), 3);
    QCOMPARE(model.data(plans).toString(), QStringLiteral("Папка"));
    QVERIFY2(model.data(week).toString().startsWith(QStringLiteral("09.03.2026")),
             qPrintable(model.data(week).toString()));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Дата изменения"));
}

void ApplicationTest::missingQtTextsLeaveEnglish()
{
    // Without its file the translator knows no text, so Qt keeps its own English ones.
    kelvado::LazyTranslator missing(QLocale(QLocale::Russian), QStringLiteral("kelvado_no_such_texts"));
    QCOMPARE(missing.translate("QPlatformTheme", "Cancel"), QString());
}

void ApplicationTest::secondStartBringsTheFirstWindowForward_data()
{
    QTest::addColumn<bool>("runtimeFolderUsable");
    QTest::newRow("runtime folder") << true;
    QTest::newRow("runtime folder unusable") << false;
}

// The program's own start-up: the first start runs its main window through run(), a
// second start of the real program asks it to come forward and ends. Neither leaves a file in
// the working folder, even when the runtime folder cannot be used.
void ApplicationTest::secondStartBringsTheFirstWindowForward()
{
    QFETCH(bool, runtimeFolderUsable);
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    const QString temporary = root.filePath(QStringLiteral("tmp"));
    const QString working = root.filePath(QStringLiteral("working"));
    QVERIFY(MakeFolder(home, 0700) && MakeFolder(temporary, 01777) && MakeFolder(working, 0755));
    // Open to others, the runtime folder will not do; nor will Qt's own stand-in for it.
    QVERIFY(MakeFolder(runtime, runtimeFolderUsable ? 0700 : 0755));
    if (!runtimeFolderUsable)
        QVERIFY(MakeFolder(QDir(temporary).filePath(QStringLiteral("runtime-") + UserName()), 0755));
    const QString lockFolder = runtimeFolderUsable
        ? runtime
        : QDir(temporary).filePath(QStringLiteral("kelvado-%1").arg(::geteuid()));
    const QString lockFile = QDir(lockFolder).filePath(QStringLiteral("kelvado.lock"));

    ScopedEnvironment environment;
    environment.Set("HOME", QFile::encodeName(home));
    environment.Set("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    environment.Set("TMPDIR", QFile::encodeName(temporary));
    environment.Set("XDG_CONFIG_HOME", QFile::encodeName(home) + "/.config");
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working));

    QObject context;
    bool lockedWhileRunning = false;
    bool broughtForward = false;
    InNextModal<MainWindow>(&context, [&](MainWindow* window) {
        lockedWhileRunning = IsLocked(lockFile);
        QVERIFY2(lockedWhileRunning, qPrintable(lockFile));
        window->showMinimized();
        QVERIFY(window->isMinimized());

        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(QStringLiteral(KELVADO_PROGRAM), {});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        QTRY_VERIFY(!window->isMinimized());
        QTRY_VERIFY(window->isActiveWindow());
        broughtForward = true;
        window->reject();
    });
    const int exitCode = qobject_cast<Application*>(QCoreApplication::instance())->run();
    QVERIFY(QDir::setCurrent(previousFolder));

    QVERIFY(lockedWhileRunning);
    QVERIFY(broughtForward);
    QCOMPARE(exitCode, 0);
    QCOMPARE(EntriesOf(working), QStringList());
    QVERIFY(!QFile::exists(lockFile));
    QVERIFY(QFile::exists(QDir(home).filePath(QStringLiteral(".qttest/config/kelvado/kelvado.cfg"))));
}

int main(int argc, char* argv[])
{
    userCharacters = std::setlocale(LC_CTYPE, "") ? std::setlocale(LC_CTYPE, nullptr) : "C";
    kelvado::useRussianLocale();
    kelvado::Application app(argc, argv);
    qtTextsReadAtStart = Mapped(QtTextsFile());
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
