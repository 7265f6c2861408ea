// A print module of another build where the program looks for its module. This test program is
// built into a folder of its own with such a module beside it, and runs alone, since the program
// looks up its module once per run.
#include "testing/uitesting.h"

#include "catalogue/catalogueloader.h"
#include "common/qtuserprompts.h"
#include "export/planexport.h"
#include "print/printmoduleinfo.h"

#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

using namespace kelvado;
using namespace kelvado::testing;

class StaleModuleTest : public QObject {
    Q_OBJECT

private slots:
    void printingFailsWithoutCallingTheModule();
};

// The module is refused, nothing in it runs (its entries would end this process), and the user
// reads the error box of a failed print.
void StaleModuleTest::printingFailsWithoutCallingTheModule()
{
    const QString besideTheProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KELVADO_PRINT_MODULE_FILE));
    QVERIFY2(QFile::exists(besideTheProgram), qPrintable(besideTheProgram));

    TestEnvironment test;
    TrainingPlan plan(std::make_unique<TestRandom>());
    QVERIFY(LoadCatalogue(plan.catalogue, test.resources));
    QVERIFY(plan.Generate(SplitType::Random));

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^%1 is a print module of another version or build")
                                                .arg(QRegularExpression::escape(besideTheProgram))));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^No print module of this build")));
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QObject context;
    InNextModal<QMessageBox>(&context, [&](QMessageBox* box) {
        shown = box->text();
        icon = box->icon();
        box->accept();
    });
    QtUserPrompts prompts;

    QVERIFY(!printWithDialog(plan, Coaching{}, prompts, nullptr, QDate(2025, 3, 5)));

    QCOMPARE(shown, QStringLiteral("Не удалось напечатать программу."));
    QCOMPARE(icon, QMessageBox::Critical);
}

QTEST_MAIN(StaleModuleTest)
#include "stalemodule_test.moc"
