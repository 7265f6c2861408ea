/*
 * Builds and runs the main window: it assembles the menu and form, creates the training plan,
 * loads the exercise catalogue into it, then turns clicks and keys into commands on that plan.
 * Generating or loading a plan successfully opens the plan view as a modal window on the same
 * plan. Confirming, cancelling and closing all meet in OnOkOrCancel, which writes the settings and
 * posts a quit. The posted call sets m_quitting and ends the modal run, so a close request by
 * itself never hides the window.
 */
#include "ui/ckelvadodlg.h"

#include "ui/dialogkeys.h"
#include "ui/filemessages.h"
#include "ui/programm.h"
#include "ui/textconvert.h"
#include "ui/windowsize.h"
#include "ui_ckelvadodlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>

namespace kelvado {

CKelvadoDlg::CKelvadoDlg(const Environment& environment, QWidget* parent)
    : QDialog(parent),
      m_environment(environment),
      m_icon(QApplication::windowIcon()),
      m_ui(std::make_unique<Ui::CKelvadoDlg>())
{
    OnInitDialog();
}

CKelvadoDlg::~CKelvadoDlg() = default;

// The order matters: layout() and the split buttons exist only once setupUi has run, and the plan
// must be built before its choices can be shown or the catalogue loaded into it. The menu's
// handlers use m_plan, which is still null while the menu is being created, so none of them may
// run before the plan exists.
void CKelvadoDlg::OnInitDialog()
{
    // The menu bar comes first among the children, so that it is read first, as it is seen.
    CreateMenuBar();
    m_ui->setupUi(this);
    layout()->setMenuBar(m_menuBar);
    m_splitButtons = {m_ui->split0, m_ui->split1, m_ui->split2, m_ui->split3};
    setWindowIcon(m_icon);
    ResizeToContent(this);

    SplitType stored = SplitType::Random;
    m_plan = std::make_unique<TrainingPlan>(
        stored, m_environment.settingsFolder, *m_environment.prompts,
        m_environment.makeRandom ? m_environment.makeRandom() : nullptr);

    const auto index = static_cast<std::size_t>(stored);
    // Values from 3 upwards share the last button, which keeps the index inside the array: 1
    // checks split1, while 3 and 7 both check split3.
    m_splitButtons[index < 3 ? index : 3]->setChecked(true);
    m_ui->useMachines->setChecked(m_plan->useMachines);

    UserPrompts& prompts = *m_environment.prompts;
    connect(m_ui->useMachines, &QCheckBox::clicked, this,
            AsCommand(prompts, this, &CKelvadoDlg::OnUseMachinesClicked));
    connect(m_ui->generate, &QPushButton::clicked, this,
            AsCommand(prompts, this, &CKelvadoDlg::OnGenerate));

    if (!LoadCatalogue(m_plan->catalogue, *m_environment.resources)) {
        // The message comes before the quit is posted; a message box running its own event loop
        // could otherwise deliver the quit before exec() starts, when there is no modal run to
        // end.
        ShowMessage(CatalogueLoadError);
        PostQuit(0);
    }
}

void CKelvadoDlg::CreateMenuBar()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    // The underlined letters open the menu and pick a command with Alt and a key; F10 opens the
    // menu too, as on the desktops' own programs.
    QMenu* options = m_menuBar->addMenu(QStringLiteral("&Опции"));
    options->setObjectName(QStringLiteral("optionsMenu"));
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, m_menuBar,
            [this, options] { m_menuBar->setActiveAction(options->menuAction()); });

    struct Command {
        const char* objectName;
        QString text;
        void (CKelvadoDlg::*handler)();
    };
    const Command commands[] = {
        {"actionGenerate", QStringLiteral("&Сгенерировать программу"), &CKelvadoDlg::OnGenerate},
        {"actionLoad", QStringLiteral("&Загрузить программу"), &CKelvadoDlg::OnLoadPlan},
        {"actionAbout", QStringLiteral("&Об Kelvado"), &CKelvadoDlg::OnAbout},
        {"actionExit", QStringLiteral("&Выход"), &CKelvadoDlg::OnExit},
    };
    for (const Command& command : commands) {
        QAction* action = options->addAction(command.text);
        action->setObjectName(QString::fromLatin1(command.objectName));
        connect(action, &QAction::triggered, this,
                AsCommand(*m_environment.prompts, this, command.handler));
    }
}

SplitType CKelvadoDlg::SelectedSplitType() const
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (m_splitButtons[i]->isChecked())
            return static_cast<SplitType>(i);
    }
    return SplitType::Random;
}

// Escape reaches reject() through QDialog. An Enter press stops here, so QDialog's default button
// handling never sees it; if it arrives while the focus is on something other than an enabled push
// button, it stores the settings and quits.
void CKelvadoDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the push button that has the focus and otherwise confirms the window.
    if (IsEnterKey(event)) {
        if (!ClickFocusedButton(this))
            accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CKelvadoDlg::closeEvent(QCloseEvent* event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    // A close request is the cancel command; only the quit request closes the window.
    event->ignore();
    reject();
}

void CKelvadoDlg::OnGenerate()
{
    if (!m_plan->Generate(SelectedSplitType())) {
        m_environment.prompts->ShowMessage(
            this, QStringLiteral("В базе недостаточно упражнений, чтобы составить программу."));
        return;
    }
    RunPlanView();
}

void CKelvadoDlg::OnLoadPlan()
{
    // The flag is separate from RunCommand's result because LoadPlan can also return false without
    // failing. If it throws, the flag keeps its initial false and no view opens.
    bool loaded = false;
    RunCommand(*m_environment.prompts, this, [&] { loaded = m_plan->LoadPlan(); });
    if (loaded)
        RunPlanView();
}

void CKelvadoDlg::RunPlanView()
{
    Programm view(*m_plan, m_environment, this);
    view.exec();
}

void CKelvadoDlg::OnAbout()
{
    const QString text = QStringLiteral("Kelvado версия CE-1.0\n"
                                        "Разработка: команда Kelvado\n"
                                        "Связь: kelvado@example.org\n"
                                        "Упражнений в базе %1")
                             .arg(m_plan->catalogue.size());
    m_environment.prompts->ShowMessage(this, text);
}

void CKelvadoDlg::OnExit()
{
    reject();
}

void CKelvadoDlg::OnUseMachinesClicked()
{
    // Flips the value instead of reading the check box. The two agree because OnInitDialog sets
    // the box from the plan before connecting it, and each click then changes both.
    m_plan->useMachines = !m_plan->useMachines;
}

void CKelvadoDlg::accept()
{
    OnOkOrCancel();
}

void CKelvadoDlg::reject()
{
    OnOkOrCancel();
}

void CKelvadoDlg::OnOkOrCancel()
{
    // If the settings can't be written, no quit is posted and the window stays open with the
    // user's choices intact.
    const bool written = RunCommand(*m_environment.prompts, this,
                                    [this] { m_plan->WriteSettings(SelectedSplitType()); });
    if (written)
        PostQuit(0);
}

void CKelvadoDlg::ShowMessage(std::u16string_view text)
{
    m_environment.prompts->ShowMessage(this, ToQString(text));
}

void CKelvadoDlg::PostQuit(int exitCode)
{
    // Posted, so that it ends the modal run only once that run has started.
    QMetaObject::invokeMethod(
        this,
        [this, exitCode] {
            // Set before done(), so that a close event arriving while the window ends is accepted
            // instead of starting another cancel. Calling done() directly also bypasses the
            // accept() and reject() overrides, which would write the settings and post a quit
            // again.
            m_quitting = true;
            done(exitCode);
        },
        Qt::QueuedConnection);
}

} // namespace kelvado
