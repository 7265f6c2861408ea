#pragma once

#include "plan/trainingplan.h"
#include "ui/dialogwindow.h"
#include "ui/environment.h"

#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace kelvado {

// The plan view: one tab per training day, the day's exercise names, the selected exercise and
// the save, replace and details commands. It changes the plan only by replacing an exercise.
class Programm : public DialogWindow {
    Q_OBJECT

public:
    Programm(TrainingPlan& plan, const Environment& environment, QWidget* parent = nullptr);

private:
    void OnInitDialog();
    void OnTrainingTabChanged();
    void OnExerciseSelChanged();
    void OnSavePlan();
    void OnReplaceExercise();
    void OnExerciseDetails();

    void FillExerciseList();
    void UpdateCurrentExercise();
    // The selected row (-1 when none) and the current tab.
    void GetSelection(int& row, int& tab) const;

    QTabWidget* m_tab;
    QListWidget* m_list;
    TrainingPlan& m_plan;
    QString m_current;
    QLabel* m_currentLabel;
    QPushButton* m_replace;
    QPushButton* m_details;
    Environment m_environment;
};

} // namespace kelvado
