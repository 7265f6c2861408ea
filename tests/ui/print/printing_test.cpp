// The print module: the program loads it at the first print and prints through Qt's dialog.
#include "testing/uitesting.h"

#include "print/printing.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLibrary>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace kelvado;
using namespace kelvado::testing;

// Qt Test runs initTestCase before all rows, and it fills the four path members from a real
// installation. The lookup rows are then built from those paths, so they can't be computed any
// earlier. The first test checks which modules loadPrintModule accepts. The second goes past the
// lookup and calls the entry of this build's module directly.
class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void moduleOfThisBuildIsFoundWhereTheProgramLooks_data();
    void moduleOfThisBuildIsFoundWhereTheProgramLooks();
    void moduleShowsTheDialogAndPrints_data();
    void moduleShowsTheDialogAndPrints();

private:
    // A program folder below m_root holding the given print modules: "beside" the program, and
    // "installed" where the installation put the module relative to the installed program.
    QString programFolderWith(const QString& name, const QString& beside, const QString& installed);

    // Holds the installation and all folders from programFolderWith. It is deleted with the test
    // object, so the paths in the members stay valid for the whole run.
    QTemporaryDir m_root;
    QString m_installedProgramFolder; // bin of the installation below m_root
    QString m_installedModule;        // the module there
    QString m_programFolderInPrefix;  // bin, as the installation names it
    // Kept relative so that it can be applied to any other program folder: a program in bin and a
    // module in lib/x would give ../lib/x/ followed by the module's file name.
    QString m_moduleFromProgram;      // the module's path relative to the installed program
};

// The Runtime component installed as cmake --install does it, so that the lookup is checked
// against where the install rules put the module, not against a restatement of its path.
void PrintingTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString prefix = m_root.filePath(QStringLiteral("installed"));
    QProcess install;
    // Puts the error stream into readAll(), so that a failed installation shows its reason in the
    // test's message.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(KELVADO_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(KELVADO_BUILD_FOLDER),
                   QStringLiteral("--prefix"), prefix, QStringLiteral("--component"),
                   QStringLiteral("Runtime")});
    // Also false when the process could not be started, not only after 60 seconds.
    QVERIFY(install.waitForFinished(60'000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());

    // Searches the whole prefix by file name, so that no part of the installed layout is assumed
    // here.
    const auto installedFiles = [&](const QString& name) {
        QStringList found;
        QDirIterator files(prefix, {name}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            found.append(files.next());
        return found;
    };
    const QStringList programs = installedFiles(QFileInfo(QStringLiteral(KELVADO_PROGRAM)).fileName());
    const QStringList modules = installedFiles(QFileInfo(QStringLiteral(KELVADO_PRINT_MODULE)).fileName());
    // One of each is needed: front() below must not meet an empty list, and with two finds the
    // relative paths would depend on the search order.
    QCOMPARE(programs.size(), 1);
    QCOMPARE(modules.size(), 1);
    m_installedProgramFolder = QFileInfo(programs.front()).absolutePath();
    m_installedModule = modules.front();
    m_programFolderInPrefix = QDir(prefix).relativeFilePath(m_installedProgramFolder);
    m_moduleFromProgram = QDir(m_installedProgramFolder).relativeFilePath(m_installedModule);
}

// Rebuilds the installed layout below m_root/name and copies the given files into it. An empty
// source leaves its place without a module. The result is empty when a folder or copy fails, which
// the test rejects before it looks for a module. Each caller needs a name of its own, because
// QFile::copy does not overwrite an existing file.
QString PrintingTest::programFolderWith(const QString& name, const QString& beside,
                                        const QString& installed)
{
    const QDir program(m_root.filePath(name + QLatin1Char('/') + m_programFolderInPrefix));
    // A copy gets the name of this build's module whatever its source is called, so the lookup
    // meets a stale module or a text file under the name it expects.
    const QString moduleName = QFileInfo(QStringLiteral(KELVADO_PRINT_MODULE)).fileName();
    // cleanPath removes the ".." parts from the text alone, which works although none of these
    // folders exists yet.
    const QString installedPlace = QDir::cleanPath(program.filePath(m_moduleFromProgram));
    if (!QDir().mkpath(program.path()) || !QDir().mkpath(QFileInfo(installedPlace).path()))
        return {};
    if (!beside.isEmpty() && !QFile::copy(beside, program.filePath(moduleName)))
        return {};
    if (!installed.isEmpty() && !QFile::copy(installed, installedPlace))
        return {};
    return program.path();
}

void PrintingTest::moduleOfThisBuildIsFoundWhereTheProgramLooks_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("refused"); // a module of another build was met and left unused

    const QString stale = QStringLiteral(KELVADO_STALE_PRINT_MODULE);
    const QString notALibrary = m_root.filePath(QStringLiteral("not-a-library"));
    QFile text(notALibrary);
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("no ELF here\n") > 0);
    // Closing writes out the buffered text. The copy made further down reads the file by its name
    // and could otherwise find it empty.
    text.close();

    QTest::newRow("installed")
        << m_installedProgramFolder << true << false;
    QTest::newRow("beside the program, as in the build folder")
        << QFileInfo(QStringLiteral(KELVADO_PROGRAM)).absolutePath() << true << false;
    QTest::newRow("another build's installed")
        << programFolderWith(QStringLiteral("stale"), {}, stale) << false << true;
    // Both flags are true here: the refused module beside the program must not end the search
    // before the installed one is tried.
    QTest::newRow("another build's beside the program, this build's installed")
        << programFolderWith(QStringLiteral("both"), stale, m_installedModule) << true << true;
    // Not counted as refused: the file can't be loaded at all, so only the warning that no module
    // was found is expected.
    QTest::newRow("a file that is no library installed")
        << programFolderWith(QStringLiteral("garbage"), {}, notALibrary) << false << false;
    QTest::newRow("none")
        << programFolderWith(QStringLiteral("none"), {}, {}) << false << false;
}

void PrintingTest::moduleOfThisBuildIsFoundWhereTheProgramLooks()
{
    QFETCH(QString, programFolder);
    QFETCH(bool, found);
    QFETCH(bool, refused);
    QVERIFY(!programFolder.isEmpty());
    // An expected message that does not come fails the test too, so these two calls require the
    // warnings as well as permit them.
    if (refused)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(" is a print module of another version or build")));
    if (!found)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^No print module of this build")));
    // Fails the row on any warning not expected above. In the row with both modules, for example,
    // the refusal is expected, but a "No print module" warning would be a failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    // A stale module's entries end the process when called; none is called here.
    const PrintModuleFunction module = loadPrintModule(programFolder);

    QCOMPARE(module != nullptr, found);
}

void PrintingTest::moduleShowsTheDialogAndPrints_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("printed to a file") << true;
    QTest::newRow("cancelled") << false;
}

void PrintingTest::moduleShowsTheDialogAndPrints()
{
    QFETCH(bool, accepted);
    QLibrary library(QStringLiteral(KELVADO_PRINT_MODULE));
    // resolve() loads the library when needed and gives null if either the loading or the symbol
    // lookup fails; errorString() then tells which.
    const auto module = reinterpret_cast<PrintModuleFunction>(library.resolve(printModuleEntry()));
    QVERIFY2(module != nullptr, qPrintable(library.errorString()));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    QString offeredPaper;
    QObject context;
    // Has to be set up before the module is called, since that call blocks in the dialog until
    // this callback closes it.
    InNextModal<QPrintDialog>(&context, [&](QPrintDialog* dialog) {
        // Read before the dialog is closed either way, so that the paper is checked in the
        // cancelled row too.
        offeredPaper = dialog->printer()->pageLayout().pageSize().name();
        if (!accepted) {
            dialog->reject();
            return;
        }
        // "Print to file (PDF)", into the file chosen here.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        // On failure this leaves only the callback, not the test function around it.
        QVERIFY(name != nullptr);
        name->setText(file);
        dialog->accept();
    });
    // Stays 0 unless the module calls the painting function, which is how the cancelled row shows
    // that nothing was painted.
    int paintedCopies = 0;
    const PrintDocument print = [&](QPagedPaintDevice& printer, int copies) {
        paintedCopies = copies;
        QPainter painter(&printer);
        painter.drawText(QPointF(100, 100), QStringLiteral("Трен. №1"));
        return painter.end();
    };
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter);

    // The entry returns a plain int, so the result has to be turned back into the enumeration.
    const auto result = static_cast<PrintResult>(module(nullptr, a4, QStringLiteral("Plan"), print));

    QCOMPARE(offeredPaper, QPageSize(QPageSize::A4).name());
    if (accepted) {
        QCOMPARE(result, PrintResult::Printed);
        QCOMPARE(paintedCopies, 1);
        QVERIFY(ReadBytes(file).startsWith("%PDF"));
    } else {
        QCOMPARE(result, PrintResult::Cancelled);
        QCOMPARE(paintedCopies, 0);
        // ReadBytes gives a null array only for a file it can't open, and a non-null one for an
        // empty file. Cancelling must therefore not even create the file.
        QVERIFY(ReadBytes(file).isNull());
    }
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
