/*
 * Leads the user through one training day, exercise by exercise. showExercise fills the window for
 * a position, storeSet writes the entered set to the diary and starts the rest, and countDownRest
 * runs that rest down to its signal. m_state keeps the box values per position while m_done holds
 * the stored sets of the whole day. m_workoutId starts empty and goes to addSet with each set;
 * done records the workout's end only if it holds a value by then.
 */
#include "workout/workoutwindow.h"

#include "common/commands.h"
#include "common/prescriptiontexts.h"
#include "common/textconvert.h"
#include "common/windowsize.h"
#include "diary/diaryaccess.h"
#include "diary/diarytexts.h"
#include "ui_workoutwindow.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <cmath>

namespace kelvado {

namespace {

// Minutes are not padded, seconds are: 125 gives "Отдых 2:05".
QString countdownText(int seconds)
{
    return QStringLiteral("Отдых %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Rounds rather than truncates, since a product such as 62499.999… would otherwise lose a gram.
int toGrams(double kilograms)
{
    return static_cast<int>(std::lround(kilograms * 1000));
}

} // namespace

// The plan is kept by reference, so it must outlive the window, and the day must keep its number
// of exercises: m_state gets one entry for each here. m_exercises has to be declared before
// m_state, whose size is taken from it.
WorkoutWindow::WorkoutWindow(const TrainingPlan& plan, std::size_t day, Coaching coaching,
                             const Environment& environment, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::WorkoutWindow>()),
      m_plan(plan),
      m_coaching(std::move(coaching)),
      m_environment(environment),
      m_exercises(plan.trainings.at(day)),
      m_state(m_exercises.size())
{
    m_ui->setupUi(this);
    const QString title = QStringLiteral("Тренировка №%1").arg(day + 1);
    setWindowTitle(title + QStringLiteral(" — Kelvado"));
    setAccessibleName(title);
    m_record.startedAt = QDateTime::currentDateTime();
    // The record counts days from 1, so day 0 is stored as 1.
    m_record.day = static_cast<int>(day) + 1;
    m_record.plan = plan.trainings;
    m_record.goal = m_coaching.goal;

    // Enter in the boxes, or anywhere but on another button, stores the set.
    m_ui->setDone->setDefault(true);
    // The weight is written with a decimal comma, whatever the system's language.
    m_ui->weight->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    QFont name = m_ui->exerciseName->font();
    name.setBold(true);
    m_ui->exerciseName->setFont(name);
    // Room for last time's four sets on one line beside today's weight; longer lines wrap.
    m_ui->lastTime->setMinimumWidth(m_ui->lastTime->fontMetrics().horizontalAdvance(
        QStringLiteral("В прошлый раз (00.00.0000): 100 кг × 10, 10, 10, 10")));

    m_restTimer = new QTimer(this);
    m_restTimer->setObjectName(QStringLiteral("restTimer"));
    // Without a restTick the timer is never started, and the rest advances only when countDownRest
    // is called directly.
    if (m_environment.restTick)
        m_restTimer->setInterval(*m_environment.restTick);

    // The handlers below hold on to this object, so it must live as long as the window.
    UserPrompts& prompts = *m_environment.prompts;
    connect(m_ui->setDone, &QPushButton::clicked, this, asCommand(prompts, this, &WorkoutWindow::storeSet));
    connect(m_ui->previous, &QPushButton::clicked, this, [this, &prompts] {
        runCommand(prompts, this, [this] { showExercise(m_position - 1); });
    });
    connect(m_ui->next, &QPushButton::clicked, this, [this, &prompts] {
        runCommand(prompts, this, [this] { showExercise(m_position + 1); });
    });
    // accept ends in done, so this button closes the workout the same way as Escape does.
    connect(m_ui->finish, &QPushButton::clicked, this, &WorkoutWindow::accept);
    connect(m_restTimer, &QTimer::timeout, this, asCommand(prompts, this, &WorkoutWindow::countDownRest));

    showExercise(0);
    resizeToContent(this);
    m_ui->weight->setFocus();
}

WorkoutWindow::~WorkoutWindow() = default;

// The first visit to an exercise looks up last time's sets and derives the suggestion from them;
// later visits bring back the values the user left in the boxes.
void WorkoutWindow::showExercise(std::size_t position)
{
    // Also catches a step back from position 0, which wraps round to the largest std::size_t, and
    // a day without exercises.
    if (position >= m_exercises.size())
        return;
    // Must run before m_position changes, or the old exercise's values would be kept under the new
    // one.
    keepEnteredValues();
    m_position = position;
    const ExerciseId id = m_exercises[position];
    const Prescription prescription = m_coaching.For(id);
    Exercise& state = m_state[position];
    if (!state.read) {
        // Set before the lookup: if no diary is to be had, it is not asked for again for this
        // exercise, and the suggestion is made from an empty list of sets.
        state.read = true;
        if (Diary* diary = m_environment.diary->forReading(this)) {
            const std::vector<ExerciseSession> history = diary->history(id, m_workoutId);
            if (!history.empty())
                state.lastTime = history.front();
        }
        std::vector<SetResult> lastSets;
        if (state.lastTime) {
            for (const LoggedSet& set : state.lastTime->sets)
                lastSets.push_back({set.weightGrams, set.repetitions});
        }
        state.suggestion = SuggestNextSets(lastSets, prescription, m_plan.catalogue.at(id).group);
        // The box works in kilograms, the suggestion in grams: 62500 becomes 62.5.
        state.weightKg = state.suggestion.weightGrams / 1000.0;
        state.repetitions = state.suggestion.repetitions;
    }

    m_ui->position->setText(QStringLiteral("Упражнение %1 из %2").arg(position + 1).arg(m_exercises.size()));
    m_ui->exerciseName->setText(toQString(m_plan.catalogue.at(id).name));
    m_ui->prescription->setText(prescriptionText(prescription));
    m_ui->lastTime->setText(state.lastTime
                                ? QStringLiteral("В прошлый раз (%1): %2")
                                      .arg(diaryDate(state.lastTime->startedAt.date()),
                                           setsText(state.lastTime->sets))
                                : QStringLiteral("В прошлый раз: записей нет"));
    // This line keeps showing the suggestion even when the boxes below return to other values the
    // user entered.
    m_ui->suggestion->setText(QStringLiteral("Сегодня: ") + weightText(state.suggestion.weightGrams));
    m_ui->weight->setValue(state.weightKg);
    m_ui->repetitions->setValue(state.repetitions);
    // The list shows the current exercise only, so it is rebuilt from m_done on every change.
    m_ui->setsDone->clear();
    for (const LoggedSet& set : setsOf(id))
        m_ui->setsDone->addItem(setLine(set));
    m_ui->previous->setEnabled(position > 0);
    // Off at the last exercise: with three, position 2 gives 3 < 3.
    m_ui->next->setEnabled(position + 1 < m_exercises.size());
}

void WorkoutWindow::keepEnteredValues()
{
    // At the constructor's first call nothing has been read yet, and the boxes hold no values
    // worth keeping.
    if (m_position < m_state.size() && m_state[m_position].read) {
        m_state[m_position].weightKg = m_ui->weight->value();
        m_state[m_position].repetitions = m_ui->repetitions->value();
    }
}

// Keeps the order in which the sets were stored. Sets are matched by exercise, not by position, so
// an exercise listed twice in a day shares its sets and their numbering.
std::vector<LoggedSet> WorkoutWindow::setsOf(ExerciseId exercise) const
{
    std::vector<LoggedSet> sets;
    for (const LoggedSet& set : m_done) {
        if (set.exercise == exercise)
            sets.push_back(set);
    }
    return sets;
}

// The diary comes first: only a set it has stored reaches m_done and the list and starts a rest.
// After a failure all three stay as they were, so another try uses the same set number.
void WorkoutWindow::storeSet()
{
    const ExerciseId id = m_exercises.at(m_position);
    LoggedSet set;
    set.exercise = id;
    // Numbers count from 1 within the exercise: after two stored sets the next is 3.
    set.number = static_cast<int>(setsOf(id).size()) + 1;
    set.weightGrams = toGrams(m_ui->weight->value());
    set.repetitions = m_ui->repetitions->value();
    set.doneAt = QDateTime::currentDateTime();

    Diary* diary = m_environment.diary->forWriting(this);
    if (diary == nullptr)
        return;
    switch (diary->addSet(m_workoutId, m_record, set)) {
    case DiaryResult::Stored:
        break;
    case DiaryResult::Busy:
        m_environment.prompts->showError(this, diaryBusyText());
        return;
    case DiaryResult::ReadOnly:
        m_environment.prompts->showError(this, QStringLiteral("Дневник тренировок открыт только для "
                                                              "чтения. Подход не сохранен."));
        return;
    case DiaryResult::Failed:
        m_environment.prompts->showError(this, QStringLiteral("Не удалось сохранить подход в дневник "
                                                              "тренировок."));
        return;
    }
    m_done.push_back(set);
    m_ui->setsDone->addItem(setLine(set));
    startRest(m_coaching.For(id).rest);
}

void WorkoutWindow::startRest(std::chrono::seconds rest)
{
    // A new set ends the rest before it.
    m_restTimer->stop();
    // A rest of 90 seconds shows as 1:30 at once, before the first tick.
    m_restLeft = static_cast<int>(rest.count());
    m_ui->rest->setText(countdownText(m_restLeft));
    if (m_environment.restTick)
        m_restTimer->start();
}

void WorkoutWindow::countDownRest()
{
    // Calls after the end do nothing, so one rest cannot signal its end twice.
    if (m_restLeft <= 0)
        return;
    --m_restLeft;
    m_ui->rest->setText(countdownText(m_restLeft));
    // The tick from 1 to 0 shows 0:00 and goes on to the alert; earlier ones stop here.
    if (m_restLeft > 0)
        return;
    m_restTimer->stop();
    QApplication::alert(this);
    QApplication::beep();
    emit restOver();
}

void WorkoutWindow::done(int result)
{
    // Stopped first, so that no rest runs out and beeps while the workout is being closed.
    m_restTimer->stop();
    // The end is a note on a workout whose sets are all stored: the window closes without it too.
    if (m_workoutId) {
        runCommand(*m_environment.prompts, this, [this] {
            if (Diary* diary = m_environment.diary->forReading(this))
                diary->finishWorkout(*m_workoutId, QDateTime::currentDateTime());
        });
    }
    QDialog::done(result);
}

} // namespace kelvado
