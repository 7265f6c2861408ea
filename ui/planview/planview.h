#pragma once

#include "app/environment.h"
#include "plan/prescription.h"
#include "plan/trainingplan.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class PlanView;
}

namespace kelvado {

// The plan view: one tab per training day, the day's exercises with their sets and repetitions
// and the day's estimated time, the selected exercise and the save, replace and details
// commands, with copy, print and PDF in the list's context menu.
// It changes the plan only by replacing an exercise, and asks before it closes on replacements
// that were not saved.
class PlanView : public QDialog {
    Q_OBJECT

public:
    PlanView(TrainingPlan& plan, Coaching coaching, const Environment& environment,
             QWidget* parent = nullptr);
    ~PlanView() override;

    // Every way of closing comes here; unsaved replacements are offered for saving first.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createPlanCommands();
    void showDay();
    void fillExerciseList();
    void updateCurrentExercise();
    // The current day and the selected row's position in it, when a row is selected.
    std::size_t currentDay() const;
    std::optional<std::size_t> selectedPosition() const;

    void savePlan();
    void replaceExercise();
    void showExerciseDetails();
    void copyPlan();
    void printPlan();
    void savePlanPdf();
    void startWorkout();

    // Saves through the file dialog; true when the plan was written.
    bool saveWithDialog();
    // Whether the view may close, after asking about unsaved replacements.
    bool mayClose();

    std::unique_ptr<Ui::PlanView> m_ui;
    TrainingPlan& m_plan;
    Coaching m_coaching;
    Environment m_environment;
    bool m_unsavedReplacements = false;
};

} // namespace kelvado
