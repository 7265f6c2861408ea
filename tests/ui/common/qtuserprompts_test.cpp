/*
 * Drives Qt's real file dialogs and message boxes as a person would, and checks their settings,
 * their questions, the files on disk and the loaded plan. A modal dialog holds up the call that
 * opens it, so each test first leaves a handler with InNextModal and then calls savePlanAs,
 * openPlan or the prompts. The handler acts inside the dialog and has to close it, or the call
 * would not return. What it sees is copied into locals of the test and compared after the call.
 */
#include "testing/uitesting.h"

#include "common/planfiles.h"
#include "common/qtuserprompts.h"
#include "common/textconvert.h"
#include "plan/planfile.h"
#include "plan/trainingplan.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvado;
using namespace kelvado::testing;

namespace {

// Three trainings of six exercise ids. The highest id is 89, so a catalogue that covers this plan
// needs at least 90 exercises.
const Trainings SomePlan = {
    {{46, 2, 16, 29, 72, 3}, {60, 34, 61, 35, 62, 36}, {75, 89, 76, 88, 77, 87}}};

// What the plan's file dialogs are asked to be, as the real dialog shows them.
struct DialogSettings {
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QStringList nameFilters;
    QString defaultSuffix;
    // The opposite of Qt's option, which says not to confirm.
    bool confirmsOverwrite = false;
};

// Takes copies while the dialog is open, since the checks run after it has closed. The values
// follow the order of the fields in DialogSettings.
DialogSettings SettingsOf(const QFileDialog* dialog)
{
    return {dialog->acceptMode(), dialog->fileMode(), dialog->nameFilters(), dialog->defaultSuffix(),
            !dialog->testOption(QFileDialog::DontConfirmOverwrite)};
}

// What the dialog's accept button does: takes the typed name, adds the suffix, asks before
// replacing a file, and closes only when that all goes through.
void PressAccept(QFileDialog* dialog)
{
    // accept is protected in QFileDialog but public in QDialog. It is virtual, so the call through
    // the base still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
}

// Answers the next message box by clicking one of its buttons; keeps its text.
void AnswerNextBox(QObject* context, QMessageBox::StandardButton answer, QString& text)
{
    // text is held by reference and has to outlive the box; answer is copied.
    InNextModal<QMessageBox>(context, [answer, &text](QMessageBox* box) {
        text = box->text();
        QAbstractButton* button = box->button(answer);
        // button gives null when the box has no such button. QVERIFY then returns from the lambda
        // before the click.
        QVERIFY(button != nullptr);
        button->click();
    });
}

} // namespace

// Qt's own dialogs with the settings the plan asks for, as a person meets them.
class QtUserPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void saveDialogAddsTheSuffixAndAsksBeforeReplacing();
    void openDialogTakesAnExistingPlanFile();
    void cancelledSaveWritesNothing();
    void boxesCarryTheApplicationsNameAndPlainText_data();
    void boxesCarryTheApplicationsNameAndPlainText();

private:
    QtUserPrompts m_prompts;
};

void QtUserPromptsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The message boxes are expected to take their caption from this name.
    QCoreApplication::setApplicationName(QStringLiteral("kelvado"));
}

void QtUserPromptsTest::saveDialogAddsTheSuffixAndAsksBeforeReplacing()
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("week.kpl"));
    // Three bytes, so the size checked at the end tells the old content from a saved plan.
    WriteBytes(existing, "old");
    TrainingPlan plan;
    plan.trainings = SomePlan;

    QWidget owner;
    DialogSettings shown;
    QWidget* dialogOwner = nullptr;
    QString refusedQuestion;
    QString acceptedQuestion;
    bool stayedOpenAfterNo = false;
    // The settings and the owner are read first, before the handler changes the folder and the
    // name.
    InNextModal<QFileDialog>(&owner, [&](QFileDialog* dialog) {
        shown = SettingsOf(dialog);
        dialogOwner = dialog->parentWidget();
        dialog->setDirectory(folder.path());
        // Typed without the suffix: the dialog adds it, finds the file there and asks.
        dialog->selectFile(QStringLiteral("week"));
        // Has to be waiting before PressAccept, because the question opens inside accept and holds
        // it up until it is answered.
        AnswerNextBox(dialog, QMessageBox::No, refusedQuestion);
        PressAccept(dialog);
        // Read between the two attempts, since the second one closes the dialog.
        stayedOpenAfterNo = dialog->isVisible();
        AnswerNextBox(dialog, QMessageBox::Yes, acceptedQuestion);
        PressAccept(dialog);
    });
    QVERIFY(savePlanAs(plan, m_prompts, &owner));

    QCOMPARE(dialogOwner, &owner);
    QCOMPARE(shown.acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(shown.fileMode, QFileDialog::AnyFile);
    QCOMPARE(shown.nameFilters, QStringList{QStringLiteral("Программа тренировок (*.kpl)")});
    QCOMPARE(shown.defaultSuffix, QStringLiteral("kpl"));
    QVERIFY(shown.confirmsOverwrite);
    QVERIFY2(refusedQuestion.contains(QStringLiteral("week.kpl")), qPrintable(refusedQuestion));
    QVERIFY(stayedOpenAfterNo);
    QCOMPARE(acceptedQuestion, refusedQuestion);
    // 3 trainings × 6 exercises × 2 bytes = 36, so the old three bytes are gone.
    QCOMPARE(ReadBytes(existing).size(), 36);
    // Hidden files are listed too, so a temporary file left behind by the saving would show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("week.kpl")});
}

void QtUserPromptsTest::openDialogTakesAnExistingPlanFile()
{
    QTemporaryDir folder;
    TrainingPlan plan;
    plan.catalogue.clear();
    // Blank exercises with ids 0 to 89, so that each id in SomePlan names an entry.
    for (int id = 0; id < 90; ++id)
        plan.catalogue.append(Exercise{});
    plan.trainings = SomePlan;
    SavePlan(plan, toPath(folder.filePath(QStringLiteral("week.kpl"))));
    // Emptied after saving, so the last comparison can succeed only through what openPlan reads.
    plan.trainings = {};

    QObject context;
    DialogSettings shown;
    InNextModal<QFileDialog>(&context, [&](QFileDialog* dialog) {
        shown = SettingsOf(dialog);
        dialog->setDirectory(folder.path());
        // Given without the suffix again; the dialog has to add it to find week.kpl.
        dialog->selectFile(QStringLiteral("week"));
        PressAccept(dialog);
    });
    QVERIFY(openPlan(plan, m_prompts, nullptr));

    QCOMPARE(shown.acceptMode, QFileDialog::AcceptOpen);
    QCOMPARE(shown.fileMode, QFileDialog::ExistingFile);
    QCOMPARE(shown.nameFilters, QStringList{QStringLiteral("Программа тренировок (*.kpl)")});
    QCOMPARE(shown.defaultSuffix, QStringLiteral("kpl"));
    QCOMPARE(plan.trainings, SomePlan);
}

void QtUserPromptsTest::cancelledSaveWritesNothing()
{
    QTemporaryDir folder;
    TrainingPlan plan;
    plan.trainings = SomePlan;

    QObject context;
    InNextModal<QFileDialog>(&context, [&](QFileDialog* dialog) {
        dialog->setDirectory(folder.path());
        dialog->selectFile(QStringLiteral("week"));
        // Cancelled with a folder and a name already chosen, so a choice alone must not write
        // anything.
        dialog->reject();
    });
    QVERIFY(!savePlanAs(plan, m_prompts, nullptr));

    // Lists folders and hidden entries as well, so that nothing left behind is overlooked.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void QtUserPromptsTest::boxesCarryTheApplicationsNameAndPlainText_data()
{
    QTest::addColumn<bool>("fileError");
    QTest::addColumn<int>("icon");
    QTest::newRow("message") << false << int(QMessageBox::NoIcon);
    QTest::newRow("file error") << true << int(QMessageBox::Critical);
}

void QtUserPromptsTest::boxesCarryTheApplicationsNameAndPlainText()
{
    QFETCH(bool, fileError);
    QFETCH(int, icon);
    // A path may hold anything, markup included.
    const QString text = QStringLiteral("Файл /tmp/<b>week</b>.kpl не найден.");
    QObject context;
    QString caption;
    QString shownText;
    // No icon has the value -1, and the format starts as AutoText, so neither check can pass
    // unless the handler has read the box.
    int shownIcon = -1;
    Qt::TextFormat format = Qt::AutoText;
    QList<QMessageBox::StandardButton> buttons;
    InNextModal<QMessageBox>(&context, [&](QMessageBox* box) {
        caption = box->windowTitle();
        shownText = box->text();
        shownIcon = int(box->icon());
        format = box->textFormat();
        for (QAbstractButton* button : box->buttons())
            buttons.append(box->standardButton(button));
        box->accept();
    });
    if (fileError)
        m_prompts.showError(nullptr, text);
    else
        m_prompts.showMessage(nullptr, text);

    QCOMPARE(caption, QStringLiteral("kelvado"));
    QCOMPARE(shownText, text);
    QCOMPARE(shownIcon, icon);
    // text returns the same string in either format, so the format needs its own check. With
    // AutoText, Qt could take the tags in the path for markup and hide them.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

QTEST_MAIN(QtUserPromptsTest)
#include "qtuserprompts_test.moc"
