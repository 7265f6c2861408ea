#pragma once

#include "app/environment.h"
#include "diary/diary.h"
#include "plan/prescription.h"
#include "plan/progression.h"
#include "plan/trainingplan.h"

#include <QDialog>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace Ui {
class WorkoutWindow;
}

namespace kelvado {

// One training day as it is done: its exercises one at a time, in the day's order, each with
// its prescription, last time's sets and today's suggestion; every set stored in the diary the
// moment it is done, then the rest counted down.
class WorkoutWindow : public QDialog {
    Q_OBJECT

public:
    // day counts from 0.
    WorkoutWindow(const TrainingPlan& plan, std::size_t day, Coaching coaching,
                  const Environment& environment, QWidget* parent = nullptr);
    ~WorkoutWindow() override;

    // One second of the rest: what every tick of the rest timer does.
    void countDownRest();

    // Every way of closing ends the workout; its end is recorded once it has sets.
    void done(int result) override;

signals:
    // The rest is over; the window has asked for the user's attention.
    void restOver();

private:
    // What the window keeps of each exercise of the day.
    struct Exercise {
        bool read = false;                          // last time looked up
        std::optional<ExerciseSession> lastTime;
        Suggestion suggestion;
        double weightKg = 0;                        // the boxes' values when last shown
        int repetitions = 1;
    };

    void showExercise(std::size_t position);
    void keepEnteredValues();
    void storeSet();
    void startRest(std::chrono::seconds rest);
    std::vector<LoggedSet> setsOf(ExerciseId exercise) const;

    std::unique_ptr<Ui::WorkoutWindow> m_ui;
    const TrainingPlan& m_plan;
    Coaching m_coaching;
    Environment m_environment;
    WorkoutRecord m_record;
    const Training& m_exercises;
    std::vector<Exercise> m_state;
    std::size_t m_position = 0;
    std::optional<qint64> m_workoutId;
    std::vector<LoggedSet> m_done;
    QTimer* m_restTimer = nullptr;
    int m_restLeft = 0;
};

} // namespace kelvado
