#pragma once

#include "catalogue/catalogueloader.h"
#include "plan/trainingplan.h"
#include "ui/dialogwindow.h"
#include "ui/environment.h"

#include <QIcon>

#include <array>
#include <memory>

class QCheckBox;
class QMenuBar;
class QRadioButton;

namespace kelvado {

// The main window: the split type and machine choice, the generate command and the "Опции" menu.
// It owns the one TrainingPlan. Closing it by any way stores the settings and ends its modal run
// through a posted quit request; a failed catalogue load ends it without storing them.
class CKelvadoDlg : public DialogWindow, private LoadFailureHandler {
    Q_OBJECT

public:
    explicit CKelvadoDlg(const Environment& environment, QWidget* parent = nullptr);
    ~CKelvadoDlg() override;

    TrainingPlan& plan() { return *m_plan; }

    // 1007 → 0, 1009 → 1, 1010 → 2, anything else (1011 or none checked) → 3.
    SplitType SelectedSplitType() const;

    // Confirm and cancel, from the close button, Enter, Escape and "Выход" alike.
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnInitDialog();
    void CreateMenuBar();
    void OnSize();
    void OnGenerate();
    void OnLoadPlan();
    void OnAbout();
    void OnExit();
    void OnUseMachinesClicked();
    void OnOkOrCancel();
    void RunPlanView();

    void ShowMessage(std::u16string_view text) override;
    void PostQuit(int exitCode) override;

    Environment m_environment;
    QIcon m_icon;
    std::unique_ptr<TrainingPlan> m_plan;
    QMenuBar* m_menuBar = nullptr;
    QCheckBox* m_useMachines = nullptr;
    std::array<QRadioButton*, 4> m_splitButtons{};
    bool m_quitting = false;
};

} // namespace kelvado
