// The print module: the program loads it at the first print and prints through Qt's dialog.
#include "testing/uitesting.h"

#include "print/printing.h"

#include <QComboBox>
#include <QLibrary>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

using namespace kelvado;
using namespace kelvado::testing;

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void moduleIsLookedForBesideTheProgramAndWhereInstalled();
    void moduleShowsTheDialogAndPrints_data();
    void moduleShowsTheDialogAndPrints();
};

void PrintingTest::moduleIsLookedForBesideTheProgramAndWhereInstalled()
{
    const QStringList candidates = printModuleCandidates();
    QCOMPARE(candidates.size(), 2);
    QCOMPARE(QFileInfo(candidates[0]).absolutePath(), QCoreApplication::applicationDirPath());
    QVERIFY(candidates[1].endsWith(QStringLiteral("/kelvado/kelvado-print.so")));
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
    const auto module = reinterpret_cast<PrintModuleFunction>(library.resolve(printModuleEntry()));
    QVERIFY2(module != nullptr, qPrintable(library.errorString()));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    QString offeredPaper;
    QObject context;
    OnNextModal<QPrintDialog>(&context, [&](QPrintDialog* dialog) {
        offeredPaper = dialog->printer()->pageLayout().pageSize().name();
        if (!accepted) {
            dialog->reject();
            return;
        }
        // "Print to file (PDF)", into the file chosen here.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(name != nullptr);
        name->setText(file);
        dialog->accept();
    });
    int paintedCopies = 0;
    const PrintDocument print = [&](QPagedPaintDevice& printer, int copies) {
        paintedCopies = copies;
        QPainter painter(&printer);
        painter.drawText(QPointF(100, 100), QStringLiteral("Трен. №1"));
        return painter.end();
    };
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter);

    const auto result = static_cast<PrintResult>(module(nullptr, a4, QStringLiteral("Plan"), print));

    QCOMPARE(offeredPaper, QPageSize(QPageSize::A4).name());
    if (accepted) {
        QCOMPARE(result, PrintResult::Printed);
        QCOMPARE(paintedCopies, 1);
        QVERIFY(ReadBytes(file).startsWith("%PDF"));
    } else {
        QCOMPARE(result, PrintResult::Cancelled);
        QCOMPARE(paintedCopies, 0);
        QVERIFY(ReadBytes(file).isNull());
    }
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
