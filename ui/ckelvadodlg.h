#pragma once

#include "catalogue/catalogueloader.h"
#include "plan/trainingplan.h"
#include "ui/environment.h"

#include <QDialog>
#include <QIcon>

#include <array>
#include <memory>

class QMenuBar;
class QRadioButton;

namespace Ui {
class CKelvadoDlg;
}

namespace kelvado {

// The main window: the split type and machine choice, the generate command and the "Опции" menu.
// It owns the one TrainingPlan. Closing it by any way stores the settings and ends its modal run
// through a posted quit request; a failed catalogue load ends it without storing them.
class CKelvadoDlg : public QDialog {
    Q_OBJECT

public:
    explicit CKelvadoDlg(const Environment& environment, QWidget* parent = nullptr);
    ~CKelvadoDlg() override;

    TrainingPlan& plan() { return *m_plan; }

    // split0 → 0, split1 → 1, split2 → 2, anything else (split3 or none checked) → 3.
    SplitType SelectedSplitType() const;

    // Confirm and cancel, from the close button, Enter, Escape and "Выход" alike.
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnInitDialog();
    void CreateMenuBar();
    void OnGenerate();
    void OnLoadPlan();
    void OnAbout();
    void OnExit();
    void OnUseMachinesClicked();
    void OnOkOrCancel();
    void RunPlanView();

    void ShowMessage(std::u16string_view text);
    void PostQuit(int exitCode);

    Environment m_environment;
    QIcon m_icon;
    std::unique_ptr<TrainingPlan> m_plan;
    QMenuBar* m_menuBar = nullptr;
    std::unique_ptr<Ui::CKelvadoDlg> m_ui;
    std::array<QRadioButton*, 4> m_splitButtons{};
    bool m_quitting = false;
};

} // namespace kelvado
