#pragma once

#include "app/environment.h"
#include "catalogue/exercisekinds.h"
#include "plan/prescription.h"
#include "plan/trainingplan.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <memory>

class QRadioButton;

namespace Ui {
class MainWindow;
}

namespace kelvado {

// The main window: the split type, the training goal and the machine choice, the generate
// command and the «Опции» menu. It owns the one TrainingPlan, the kinds of its exercises and the
// settings. A dialog, so that Enter confirms and
// Escape closes as in the window it replaces, and both end its modal run as every way of closing
// does: by storing the settings first.
class MainWindow : public QDialog {
    Q_OBJECT

public:
    // Reads the settings and loads the catalogue; a catalogue that cannot be loaded is reported
    // in a box before the constructor returns.
    explicit MainWindow(const Environment& environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    TrainingPlan& plan() { return m_plan; }
    bool catalogueLoaded() const { return !m_plan.catalogue.empty(); }

    // split0 → 0, split1 → 1, split2 → 2, anything else (split3 or none checked) → 3.
    SplitType selectedSplitType() const;
    TrainingGoal selectedGoal() const;
    // How the plan is trained with the goal chosen now.
    Coaching coaching() const;

    // Every way of closing ends here: the settings are stored, then the window closes with
    // result 0. An error while writing them is shown and keeps the window open.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createMenuBar();
    void applySettings();
    void loadCatalogue();
    void generatePlan();
    void openPlanFile();
    void exportDiary();
    void showAbout();
    void setUseMachines(bool allowed);
    void showPlanView();

    Environment m_environment;
    std::filesystem::path m_settingsFile;
    QString m_goalFile;
    TrainingPlan m_plan;
    ExerciseKinds m_kinds;
    std::unique_ptr<Ui::MainWindow> m_ui;
    std::array<QRadioButton*, 4> m_splitButtons{};
    std::array<QRadioButton*, 3> m_goalButtons{};
};

} // namespace kelvado
