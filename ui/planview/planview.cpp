/*
 * Shows one training day of the plan at a time and runs the commands on it, from replacing an
 * exercise to printing and starting a workout. The tab index is the day and the list row is the
 * position in that day, so commands find their exercise in the plan itself through these two.
 * Changing the tab refills the list and then refreshes the label and the buttons. Replacing does
 * the same and marks the plan as unsaved; a successful save clears the mark, and closing asks the
 * user while it is set.
 */
#include "planview/planview.h"

#include "common/commands.h"
#include "common/dialogkeys.h"
#include "common/planfiles.h"
#include "common/prescriptiontexts.h"
#include "common/textconvert.h"
#include "common/windowsize.h"
#include "details/exercisedetails.h"
#include "details/illustrations.h"
#include "export/planexport.h"
#include "export/plansheet.h"
#include "ui_planview.h"
#include "workout/workoutwindow.h"

#include <QAction>
#include <QDate>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace kelvado {

namespace {

// The widest name of the catalogue in the font, which the list and the label must show unclipped.
QString widestName(const Catalogue& catalogue, const QFontMetrics& metrics)
{
    QString widest;
    // Starting below zero lets the first name win even if its width is 0. On a tie the earlier
    // name stays, and an empty catalogue gives an empty text.
    int widestAdvance = -1;
    for (const Exercise& exercise : catalogue) {
        const QString name = toQString(exercise.name);
        if (const int advance = metrics.horizontalAdvance(name); advance > widestAdvance) {
            widest = name;
            widestAdvance = advance;
        }
    }
    return widest;
}

// The wider of the goal's two sets-and-repetitions texts.
QString widestDetail(TrainingGoal goal, const QFontMetrics& metrics)
{
    const QString compound = setsAndRepsText(Prescribe(goal, ExerciseKind::Compound));
    const QString isolation = setsAndRepsText(Prescribe(goal, ExerciseKind::Isolation));
    return metrics.horizontalAdvance(compound) >= metrics.horizontalAdvance(isolation) ? compound
                                                                                       : isolation;
}

// The first picture of an exercise on the printed page: its built-in drawing.
QImage pagePicture(PictureId picture, QSize size)
{
    return Illustrations::builtIn().render(picture, size);
}

} // namespace

// The plan is held by reference, so it must outlive the view, and replacements made here change
// the caller's plan at once. The coaching is the view's own and keeps its goal while the view is
// open.
PlanView::PlanView(TrainingPlan& plan, Coaching coaching, const Environment& environment,
                   QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::PlanView>()),
      m_plan(plan),
      m_coaching(std::move(coaching)),
      m_environment(environment)
{
    m_ui->setupUi(this);
    // The widest name is found in the list's font; the label below measures that same name in its
    // own font.
    const QString widest = widestName(m_plan.catalogue, m_ui->exerciseList->fontMetrics());
    m_ui->exerciseList->setWidestName(widest);
    m_ui->exerciseList->setWidestDetail(
        widestDetail(m_coaching.goal, m_ui->exerciseList->fontMetrics()));
    m_ui->exerciseList->setVisibleRows(static_cast<int>(ExercisesPerDay));
    // The label keeps the room of the widest name, so that selecting a row never resizes the
    // window.
    m_ui->currentExercise->setMinimumWidth(
        m_ui->currentExercise->fontMetrics().horizontalAdvance(widest));

    {
        const QSignalBlocker blocker(m_ui->trainingTabs);
        // The tab strip has no pages of its own: the one list below it serves all days.
        for (std::size_t day = 0; day < DayCount; ++day)
            m_ui->trainingTabs->addTab(dayTitle(day));
        m_ui->trainingTabs->setCurrentIndex(0);
    }
    // Called directly, because the signals that would trigger these two are connected only further
    // down.
    fillExerciseList();
    updateCurrentExercise();
    resizeToContent(this);

    UserPrompts& prompts = *m_environment.prompts;
    // showDay() reads the day from the tab strip, so the index the signal carries is not needed.
    connect(m_ui->trainingTabs, &QTabBar::currentChanged, this,
            asCommand(prompts, this, &PlanView::showDay));
    connect(m_ui->exerciseList, &QListWidget::itemSelectionChanged, this,
            asCommand(prompts, this, &PlanView::updateCurrentExercise));
    // Enter on a row and a double-click open the details, as the details button does.
    connect(m_ui->exerciseList, &QListWidget::activated, this,
            asCommand(prompts, this, &PlanView::showExerciseDetails));
    connect(m_ui->savePlan, &QPushButton::clicked, this, asCommand(prompts, this, &PlanView::savePlan));
    connect(m_ui->replaceExercise, &QPushButton::clicked, this,
            asCommand(prompts, this, &PlanView::replaceExercise));
    connect(m_ui->exerciseDetails, &QPushButton::clicked, this,
            asCommand(prompts, this, &PlanView::showExerciseDetails));
    connect(m_ui->startWorkout, &QPushButton::clicked, this,
            asCommand(prompts, this, &PlanView::startWorkout));
    addTabSwitchingKeys(this, m_ui->trainingTabs);
    createPlanCommands();
    m_ui->exerciseList->setFocus();
}

PlanView::~PlanView() = default;

void PlanView::createPlanCommands()
{
    struct Command {
        const char* objectName;
        QString text;
        QKeySequence shortcut;
        void (PlanView::*handler)();
    };
    const Command commands[] = {
        {"actionCopyPlan", QStringLiteral("Копировать программу"), QKeySequence(Qt::CTRL | Qt::Key_C),
         &PlanView::copyPlan},
        {"actionPrintPlan", QStringLiteral("Печать…"), QKeySequence(Qt::CTRL | Qt::Key_P),
         &PlanView::printPlan},
        {"actionSavePlanPdf", QStringLiteral("Сохранить в PDF…"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &PlanView::savePlanPdf},
        {"actionStartWorkout", QStringLiteral("Начать тренировку"), QKeySequence(Qt::CTRL | Qt::Key_T),
         &PlanView::startWorkout},
    };
    // The list's context menu shows them; on the window, their keys work wherever the focus is.
    m_ui->exerciseList->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Command& command : commands) {
        auto* action = new QAction(command.text, this);
        action->setObjectName(QString::fromLatin1(command.objectName));
        action->setShortcut(command.shortcut);
        // The key works while the focus is on the window or on a child widget in it, but not in
        // another window opened on top.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this,
                asCommand(*m_environment.prompts, this, command.handler));
        // One action is added twice: to the window for its key, and to the list for the context
        // menu. The window owns it.
        addAction(action);
        m_ui->exerciseList->addAction(action);
    }
}

void PlanView::showDay()
{
    fillExerciseList();
    updateCurrentExercise();
}

// Rebuilds the rows from the plan for the current tab. The list's signals are blocked meanwhile,
// so that clearing it does not run updateCurrentExercise() on a half-built list; the caller has to
// call that method afterwards, as the selection is gone.
void PlanView::fillExerciseList()
{
    const QSignalBlocker blocker(m_ui->exerciseList);
    m_ui->exerciseList->clear();
    const Training& day = m_plan.trainings.at(currentDay());
    for (ExerciseId id : day) {
        auto* item = new QListWidgetItem(toQString(m_plan.catalogue.at(id).name));
        const Prescription prescription = m_coaching.For(id);
        item->setData(ExerciseList::DetailRole, setsAndRepsText(prescription));
        // The whole prescription, rest included, for the pointer and for screen readers.
        const QString whole = prescriptionText(prescription);
        item->setToolTip(whole);
        item->setData(Qt::AccessibleDescriptionRole, whole);
        // The list takes ownership of the item, and the next clear() deletes it, so no item
        // pointer may be kept across a refill.
        m_ui->exerciseList->addItem(item);
    }
    // Worked out again at each refill, so a replacement that changes the day's prescriptions also
    // updates the time.
    m_ui->dayDuration->setText(durationText(EstimatedDuration(m_coaching.ForDay(day))));
}

void PlanView::updateCurrentExercise()
{
    const std::optional<std::size_t> position = selectedPosition();
    if (position) {
        const ExerciseId id = m_plan.trainings.at(currentDay()).at(*position);
        m_ui->currentExercise->setText(toQString(m_plan.catalogue.at(id).name));
    } else {
        m_ui->currentExercise->setText(QStringLiteral("Выберите упражнение"));
    }
    // Replacing and details are the two buttons that need an exercise, so they are enabled only
    // while a row is selected.
    m_ui->replaceExercise->setEnabled(position.has_value());
    m_ui->exerciseDetails->setEnabled(position.has_value());
}

std::size_t PlanView::currentDay() const
{
    // The tabs were added in day order, so tab 0 is the plan's training 0. The tab strip must have
    // a current tab: its -1 for none would turn into a huge index here.
    return static_cast<std::size_t>(m_ui->trainingTabs->currentIndex());
}

std::optional<std::size_t> PlanView::selectedPosition() const
{
    // Asks for the selection rather than the current row, because a row can be current without
    // being selected. The list allows a single selection, so the first entry is the only one.
    const QList<QListWidgetItem*> selected = m_ui->exerciseList->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return static_cast<std::size_t>(m_ui->exerciseList->row(selected.first()));
}

void PlanView::savePlan()
{
    saveWithDialog();
}

bool PlanView::saveWithDialog()
{
    // Set only when savePlanAs() returns, so a save that ends in an error counts as not saved and
    // the unsaved mark stays.
    bool saved = false;
    runCommand(*m_environment.prompts, this,
               [&] { saved = savePlanAs(m_plan, *m_environment.prompts, this); });
    if (saved)
        m_unsavedReplacements = false;
    return saved;
}

void PlanView::replaceExercise()
{
    const std::optional<std::size_t> position = selectedPosition();
    if (!position)
        return;
    // A group without an alternative leaves the entry as it is.
    if (m_plan.ReplaceExercise(currentDay(), *position))
        m_unsavedReplacements = true;
    // Refilling drops the selection, so the position read above is selected again; the user can
    // then replace the same entry several times in a row.
    fillExerciseList();
    {
        // Blocked so that the label and buttons are refreshed once, by the call below, and not
        // also by the selection signal.
        const QSignalBlocker blocker(m_ui->exerciseList);
        m_ui->exerciseList->setCurrentRow(static_cast<int>(*position));
    }
    updateCurrentExercise();
}

void PlanView::showExerciseDetails()
{
    const std::optional<std::size_t> position = selectedPosition();
    // Needed although the button is disabled without a selection, since activating a row in the
    // list comes here too.
    if (!position)
        return;
    ExerciseDetails details(m_plan, m_plan.trainings.at(currentDay()).at(*position), m_coaching,
                            m_environment, this);
    details.exec();
}

void PlanView::copyPlan()
{
    copyToClipboard(m_plan, m_coaching);
}

void PlanView::printPlan()
{
    // Printing and the PDF pass the same picture function, so both get the same drawings, along
    // with today's date.
    printWithDialog(m_plan, m_coaching, *m_environment.prompts, this, QDate::currentDate(),
                    pagePicture);
}

void PlanView::savePlanPdf()
{
    savePdfWithDialog(m_plan, m_coaching, *m_environment.prompts, this, QDate::currentDate(),
                      pagePicture);
}

void PlanView::startWorkout()
{
    // The workout covers the day whose tab is open and needs no selected row.
    WorkoutWindow workout(m_plan, currentDay(), m_coaching, m_environment, this);
    workout.exec();
}

void PlanView::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button; on a row the list itself opens the details. It never
    // closes the view.
    if (isEnterKey(event)) {
        // The result does not matter: without a focused button Enter does nothing. Passing the key
        // on would let QDialog click its default button.
        clickFocusedButton(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

void PlanView::done(int result)
{
    // When closing is refused, the base class is not called, so the view stays open and its exec()
    // goes on.
    if (mayClose())
        QDialog::done(result);
}

bool PlanView::mayClose()
{
    if (!m_unsavedReplacements)
        return true;
    switch (m_environment.prompts->askToSaveChanges(
        this, QStringLiteral("Сохранить изменения в программе?"))) {
    case SaveChoice::Save:
        // The view closes only if the plan was really written; a save that was given up or failed
        // keeps it open with the replacements still marked as unsaved.
        return saveWithDialog();
    case SaveChoice::Discard:
        // Discarding only skips the file: the replacements stay in the caller's plan, which this
        // view changed directly.
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

} // namespace kelvado
