/*
 * Shows a training plan one day at a time and turns tabs, rows, buttons and shortcuts into calls
 * on that plan. The widgets hold the position: GetSelection reads tab and row back, and the
 * handlers index m_plan.trainings with them. A change of either ends in UpdateCurrentExercise,
 * which sets the label and enables the buttons that need a row. A replacement that takes effect
 * sets m_unsavedReplacements, a successful save clears it, and done() consults it through
 * MayClose.
 */
#include "ui/programm.h"

#include "ui/dialogkeys.h"
#include "ui/filemessages.h"
#include "ui/illustrations.h"
#include "ui/planexport.h"
#include "ui/plansheet.h"
#include "ui/proginfo.h"
#include "ui/textconvert.h"
#include "ui/windowsize.h"
#include "ui_programm.h"

#include <QAction>
#include <QDate>
#include <QFontMetrics>
#include <QSignalBlocker>

namespace kelvado {

namespace {

// The widest name of the catalogue in the font, which the list and the label must show unclipped.
QString WidestName(const Catalogue& catalogue, const QFontMetrics& metrics)
{
    QString widest;
    // Starts below any real advance, so the first name is taken even if it measures 0. Of equally
    // wide names the earlier one stays; an empty catalogue gives an empty string.
    int widestAdvance = -1;
    for (std::size_t id = 0; id < catalogue.size(); ++id) {
        const QString name = ToQString(catalogue.at(id).name);
        if (const int advance = metrics.horizontalAdvance(name); advance > widestAdvance) {
            widest = name;
            widestAdvance = advance;
        }
    }
    return widest;
}

// The first picture of an exercise on the printed page: its built-in drawing.
QImage PagePicture(PictureId picture, QSize size)
{
    return Illustrations::BuiltIn().Render(picture, size);
}

} // namespace

Programm::Programm(TrainingPlan& plan, const Environment& environment, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::Programm>()),
      m_plan(plan),
      m_environment(environment)
{
    m_ui->setupUi(this);
    OnInitDialog();
}

// Defined here because the unique_ptr can delete Ui::Programm only where that type is complete,
// and the header merely declares it.
Programm::~Programm() = default;

void Programm::OnInitDialog()
{
    const QString widest = WidestName(m_plan.catalogue, m_ui->exerciseList->fontMetrics());
    m_ui->exerciseList->SetWidestName(widest);
    m_ui->exerciseList->SetVisibleRows(static_cast<int>(ExercisesPerDay));
    // The label keeps the room of the widest name, so that selecting a row never resizes the
    // window.
    m_ui->currentExercise->setMinimumWidth(m_ui->currentExercise->fontMetrics().horizontalAdvance(widest));

    {
        const QSignalBlocker blocker(m_ui->trainingTabs);
        // The tab strip has no pages of its own: the one list below it serves all days.
        for (std::size_t day = 0; day < DayCount; ++day)
            m_ui->trainingTabs->addTab(DayTitle(day));
        m_ui->trainingTabs->setCurrentIndex(0);
    }
    // Needs the current tab set above, which picks the day. A freshly filled list has no
    // selection, so the label starts with the prompt and both row buttons start disabled.
    FillExerciseList();
    UpdateCurrentExercise();
    ResizeToContent(this);

    // The handlers are connected only after the first fill, so building the tabs and rows does not
    // run them.
    UserPrompts& prompts = *m_environment.prompts;
    connect(m_ui->trainingTabs, &QTabBar::currentChanged, this,
            AsCommand(prompts, this, &Programm::OnTrainingTabChanged));
    connect(m_ui->exerciseList, &QListWidget::itemSelectionChanged, this,
            AsCommand(prompts, this, &Programm::OnExerciseSelChanged));
    // Enter on a row and a double-click open the details, as the details button does.
    connect(m_ui->exerciseList, &QListWidget::activated, this,
            AsCommand(prompts, this, &Programm::OnExerciseDetails));
    connect(m_ui->savePlan, &QPushButton::clicked, this, AsCommand(prompts, this, &Programm::OnSavePlan));
    connect(m_ui->replaceExercise, &QPushButton::clicked, this,
            AsCommand(prompts, this, &Programm::OnReplaceExercise));
    connect(m_ui->exerciseDetails, &QPushButton::clicked, this,
            AsCommand(prompts, this, &Programm::OnExerciseDetails));
    AddTabSwitchingKeys(this, m_ui->trainingTabs);
    CreatePlanCommands();
    m_ui->exerciseList->setFocus();
}

void Programm::CreatePlanCommands()
{
    // All handlers share one signature, so another plan command takes only one more row in the
    // table below.
    struct Command {
        const char* objectName;
        QString text;
        QKeySequence shortcut;
        void (Programm::*handler)();
    };
    const Command commands[] = {
        {"actionCopyPlan", QStringLiteral("Копировать программу"), QKeySequence(Qt::CTRL | Qt::Key_C),
         &Programm::OnCopyPlan},
        {"actionPrintPlan", QStringLiteral("Печать…"), QKeySequence(Qt::CTRL | Qt::Key_P),
         &Programm::OnPrintPlan},
        {"actionSavePlanPdf", QStringLiteral("Сохранить в PDF…"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &Programm::OnSavePlanPdf},
    };
    // The list's context menu shows them; on the window, their keys work wherever the focus is.
    m_ui->exerciseList->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Command& command : commands) {
        auto* action = new QAction(command.text, this);
        action->setObjectName(QString::fromLatin1(command.objectName));
        action->setShortcut(command.shortcut);
        // The key counts while the focus is on a widget that holds the action or on a child of it,
        // which is why the dialog gets the action as well as the list.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this,
                AsCommand(*m_environment.prompts, this, command.handler));
        addAction(action);
        m_ui->exerciseList->addAction(action);
    }
}

void Programm::OnTrainingTabChanged()
{
    FillExerciseList();
    UpdateCurrentExercise();
}

void Programm::OnExerciseSelChanged()
{
    UpdateCurrentExercise();
}

void Programm::FillExerciseList()
{
    // Keeps OnExerciseSelChanged from running while the rows are only partly rebuilt. Each caller
    // therefore has to call UpdateCurrentExercise afterwards.
    const QSignalBlocker blocker(m_ui->exerciseList);
    // An empty tab bar would report -1, which the cast turns into a huge index; OnInitDialog adds
    // the tabs before the first call.
    const auto day = static_cast<std::size_t>(m_ui->trainingTabs->currentIndex());
    m_ui->exerciseList->clear();
    // Rows follow the order of the day's entries, and the handlers rely on it: tab 1 with row 2
    // stands for trainings.at(1).at(2). Sorting or filtering the list would make them act on the
    // wrong entry.
    for (ExerciseId id : m_plan.trainings.at(day))
        m_ui->exerciseList->addItem(ToQString(m_plan.catalogue.at(id).name));
}

void Programm::UpdateCurrentExercise()
{
    int row = -1;
    int tab = 0;
    GetSelection(row, tab);
    const bool selected = row >= 0;
    if (selected) {
        const ExerciseId id = m_plan.trainings.at(static_cast<std::size_t>(tab))
                                  .at(static_cast<std::size_t>(row));
        m_current = ToQString(m_plan.catalogue.at(id).name);
    } else {
        // Without a selection m_current holds this prompt, so it is not always the name of an
        // exercise.
        m_current = QStringLiteral("Выберите упражнение");
    }
    m_ui->replaceExercise->setEnabled(selected);
    m_ui->exerciseDetails->setEnabled(selected);
    m_ui->currentExercise->setText(m_current);
}

void Programm::GetSelection(int& row, int& tab) const
{
    // Asks for the selection and not for the current row, since Qt can make a row current without
    // selecting it, as when the list gains the keyboard focus.
    const QList<QListWidgetItem*> selected = m_ui->exerciseList->selectedItems();
    row = selected.isEmpty() ? -1 : m_ui->exerciseList->row(selected.first());
    tab = m_ui->trainingTabs->currentIndex();
}

void Programm::OnSavePlan()
{
    // The result is dropped here; only MayClose depends on it.
    SaveCommand();
}

bool Programm::SaveCommand()
{
    bool saved = false;
    // The assignment happens only if SavePlan returns, so an exception leaves saved false and the
    // mark for unsaved replacements as it was.
    RunCommand(*m_environment.prompts, this, [&] { saved = m_plan.SavePlan(); });
    if (saved)
        m_unsavedReplacements = false;
    return saved;
}

void Programm::OnReplaceExercise()
{
    int row = -1;
    int tab = 0;
    GetSelection(row, tab);
    if (row < 0)
        return;
    // A group without an alternative leaves the entry as it is.
    if (m_plan.ReplaceExercise(static_cast<std::size_t>(tab), static_cast<std::size_t>(row)))
        m_unsavedReplacements = true;
    // The refill drops the selection, which is why row was read beforehand and is set again below,
    // still with signals blocked. The direct UpdateCurrentExercise call then puts the new name in
    // the label.
    FillExerciseList();
    {
        const QSignalBlocker blocker(m_ui->exerciseList);
        m_ui->exerciseList->setCurrentRow(row);
    }
    UpdateCurrentExercise();
    update();
}

void Programm::OnExerciseDetails()
{
    int row = -1;
    int tab = 0;
    GetSelection(row, tab);
    // The list's activated signal leads here too, and it does not depend on the details button
    // being enabled.
    if (row < 0)
        return;
    const ExerciseId id =
        m_plan.trainings.at(static_cast<std::size_t>(tab)).at(static_cast<std::size_t>(row));
    // A local object is enough, because exec() does not return until the details are closed.
    ProgInfo details(m_plan, id, m_environment, this);
    details.exec();
}

void Programm::OnCopyPlan()
{
    CopyPlan(m_plan);
}

void Programm::OnPrintPlan()
{
    // The date is read each time the command runs, so a view left open past midnight passes on the
    // new day.
    PrintPlan(m_plan, *m_environment.prompts, this, QDate::currentDate(), PagePicture);
}

void Programm::OnSavePlanPdf()
{
    RunCommand(*m_environment.prompts, this,
               [this] { SavePlanPdf(m_plan, *m_environment.prompts, QDate::currentDate(), PagePicture); });
}

void Programm::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button; on a row the list itself opens the details. It never
    // closes the view.
    if (IsEnterKey(event)) {
        // Returning without the base class matters: QDialog would answer Enter by clicking its
        // default button, whichever widget has the focus.
        ClickFocusedButton(this);
        return;
    }
    // Escape goes on to QDialog, which rejects the dialog and so arrives in done() with its
    // question.
    QDialog::keyPressEvent(event);
}

void Programm::done(int result)
{
    // On a refusal the base version is not called, so the dialog stays open and the next attempt
    // to close asks again.
    if (MayClose())
        QDialog::done(result);
}

bool Programm::MayClose()
{
    if (!m_unsavedReplacements)
        return true;
    switch (m_environment.prompts->AskToSaveChanges(
        this, QStringLiteral("Сохранить изменения в программе?"))) {
    case SaveChoice::Save:
        // A save that does not write the plan returns false, which keeps the view open with its
        // replacements still marked unsaved.
        return SaveCommand();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

} // namespace kelvado
