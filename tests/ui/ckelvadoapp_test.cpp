#include "ui/ckelvadoapp.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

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

} // namespace

// Runs under the application object itself.
class CKelvadoAppTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void windowIconHasEverySize();
    void qtTextsAreReadOnlyWhenFirstNeeded();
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
    QVERIFY(!Mapped(QtTextsFile()));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    QVERIFY(Mapped(QtTextsFile()));
}

int main(int argc, char* argv[])
{
    kelvado::CKelvadoApp app(argc, argv);
    CKelvadoAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ckelvadoapp_test.moc"
