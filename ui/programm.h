#pragma once

#include "plan/trainingplan.h"
#include "ui/environment.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class Programm;
}

namespace kelvado {

// The plan view: one tab per training day, the day's exercise names, the selected exercise and
// the save, replace and details commands. It changes the plan only by replacing an exercise, and
// asks before it closes on replacements that were not saved.
class Programm : public QDialog {
    Q_OBJECT

public:
    Programm(TrainingPlan& plan, const Environment& environment, QWidget* parent = nullptr);
    ~Programm() override;

    // Every way of closing comes here; unsaved replacements are offered for saving first.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void OnTrainingTabChanged();
    void OnExerciseSelChanged();
    void OnSavePlan();
    void OnReplaceExercise();
    void OnExerciseDetails();
    void CreatePlanCommands();
    void OnCopyPlan();
    void OnPrintPlan();
    void OnSavePlanPdf();

    void FillExerciseList();
    void UpdateCurrentExercise();
    // The selected row (-1 when none) and the current tab.
    void GetSelection(int& row, int& tab) const;
    // Saves through the file dialog; true when the plan was written.
    bool SaveCommand();
    // Whether the view may close, after asking about unsaved replacements.
    bool MayClose();

    std::unique_ptr<Ui::Programm> m_ui;
    TrainingPlan& m_plan;
    QString m_current;
    Environment m_environment;
    bool m_unsavedReplacements = false;
};

} // namespace kelvado
