#include "ui/ckelvadodlg.h"

#include "ui/filemessages.h"
#include "ui/programm.h"
#include "ui/textconvert.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace kelvado {

namespace {

constexpr int PortraitLayout = 102;
constexpr int LandscapeLayout = 103;

constexpr int UseMachinesId = 1002;
constexpr int GenerateId = 1003;
constexpr std::array<int, 4> SplitButtonIds = {1007, 1009, 1010, 1011};

} // namespace

CKelvadoDlg::CKelvadoDlg(const Environment& environment, QWidget* parent)
    : DialogWindow(PortraitLayout, parent),
      m_environment(environment),
      m_icon(QApplication::windowIcon())
{
    OnInitDialog();
}

CKelvadoDlg::~CKelvadoDlg() = default;

void CKelvadoDlg::OnInitDialog()
{
    m_useMachines = Control<QCheckBox>(UseMachinesId);
    for (std::size_t i = 0; i < SplitButtonIds.size(); ++i)
        m_splitButtons[i] = Control<QRadioButton>(SplitButtonIds[i]);

    setWindowIcon(m_icon);
    CreateMenuBar();

    SplitType stored = SplitType::Random;
    m_plan = std::make_unique<TrainingPlan>(
        stored, m_environment.settingsFolder, *m_environment.prompts,
        m_environment.makeRandom ? m_environment.makeRandom() : nullptr);

    const auto index = static_cast<std::size_t>(stored);
    m_splitButtons[index < 3 ? index : 3]->setChecked(true);
    m_useMachines->setChecked(m_plan->useMachines);

    connect(m_useMachines, &QCheckBox::clicked, this, &CKelvadoDlg::OnUseMachinesClicked);
    connect(Control<QPushButton>(GenerateId), &QPushButton::clicked, this, &CKelvadoDlg::OnGenerate);

    LoadCatalogue(m_plan->catalogue, *m_environment.resources, *this);
}

void CKelvadoDlg::CreateMenuBar()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu* options = m_menuBar->addMenu(QStringLiteral("Опции"));
    options->setObjectName(QStringLiteral("optionsMenu"));

    struct Command {
        int id;
        const char* objectName;
        QString text;
        void (CKelvadoDlg::*handler)();
    };
    const Command commands[] = {
        {32773, "actionGenerate", QStringLiteral("Сгенерировать программу"), &CKelvadoDlg::OnGenerate},
        {32772, "actionLoad", QStringLiteral("Загрузить программу"), &CKelvadoDlg::OnLoadPlan},
        {32774, "actionAbout", QStringLiteral("Об Kelvado"), &CKelvadoDlg::OnAbout},
        {32775, "actionExit", QStringLiteral("Выход"), &CKelvadoDlg::OnExit},
    };
    for (const Command& command : commands) {
        QAction* action = options->addAction(command.text);
        action->setObjectName(QString::fromLatin1(command.objectName));
        action->setData(command.id);
        connect(action, &QAction::triggered, this, command.handler);
    }
    setMenuBar(m_menuBar);
}

SplitType CKelvadoDlg::SelectedSplitType() const
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (m_splitButtons[i]->isChecked())
            return static_cast<SplitType>(i);
    }
    return SplitType::Random;
}

void CKelvadoDlg::resizeEvent(QResizeEvent* event)
{
    DialogWindow::resizeEvent(event);
    OnSize();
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

void CKelvadoDlg::OnSize()
{
    QSize screenSize;
    if (m_environment.screenSize)
        screenSize = m_environment.screenSize();
    else if (const QScreen* current = screen())
        screenSize = current->size();
    const int layout = screenSize.height() > screenSize.width() ? PortraitLayout : LandscapeLayout;
    RelayoutDialog(client(), DialogTemplate::Find(layout), units());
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
            m_quitting = true;
            done(exitCode);
        },
        Qt::QueuedConnection);
}

} // namespace kelvado
