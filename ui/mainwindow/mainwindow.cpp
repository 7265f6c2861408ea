/*
 * Lets the user choose a split, a goal and whether machines are allowed, generates a plan from
 * that or opens a stored one, and shows it in a modal plan view. One plan object serves the whole
 * window: generating and opening work on it, the plan view refers to it, and its catalogue goes to
 * the diary export. The constructor builds the menu and the widgets, applies the stored settings,
 * connects the signals and loads the catalogue last. The choices are written back when the window
 * closes.
 */
#include "mainwindow/mainwindow.h"

#include "catalogue/catalogueloader.h"
#include "common/commands.h"
#include "common/dialogkeys.h"
#include "common/planfiles.h"
#include "common/savebytes.h"
#include "common/textconvert.h"
#include "common/windowsize.h"
#include "diary/diaryaccess.h"
#include "diary/diarycsv.h"
#include "mainwindow/goalsetting.h"
#include "plan/settings.h"
#include "planview/planview.h"
#include "ui_mainwindow.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace kelvado {

MainWindow::MainWindow(const Environment& environment, QWidget* parent)
    : QDialog(parent),
      m_environment(environment),
      m_settingsFile(environment.settingsFolder / SettingsFileName),
      m_goalFile(fromPath(environment.settingsFolder / GoalSettingsFileName)),
      m_plan(environment.makeRandom ? environment.makeRandom() : nullptr),
      m_ui(std::make_unique<Ui::MainWindow>())
{
    // The menu bar comes first among the children, so that it is read first, as it is seen.
    createMenuBar();
    m_ui->setupUi(this);
    // The layout exists only after setupUi, so the menu bar created earlier is attached here,
    // found by its object name.
    layout()->setMenuBar(findChild<QMenuBar*>(QStringLiteral("menuBar")));
    // The position in these arrays is the enum's value: applySettings() and the selected...()
    // methods convert between the two by a cast, so the order of the buttons must follow the
    // enums.
    m_splitButtons = {m_ui->split0, m_ui->split1, m_ui->split2, m_ui->split3};
    m_goalButtons = {m_ui->goalHypertrophy, m_ui->goalStrength, m_ui->goalEndurance};
    resizeToContent(this);

    // Applied before the signals are connected, so checking the box here does not run
    // setUseMachines(); applySettings() therefore sets the plan's flag itself.
    applySettings();
    UserPrompts& prompts = *m_environment.prompts;
    connect(m_ui->useMachines, &QCheckBox::toggled, this,
            asCommand(prompts, this, &MainWindow::setUseMachines));
    connect(m_ui->generate, &QPushButton::clicked, this,
            asCommand(prompts, this, &MainWindow::generatePlan));
    loadCatalogue();
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenuBar()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // The underlined letters open the menu and pick a command with Alt and a key; F10 opens the
    // menu too, as on the desktops' own programs.
    QMenu* options = menuBar->addMenu(QStringLiteral("&Опции"));
    options->setObjectName(QStringLiteral("optionsMenu"));
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, menuBar,
            [menuBar, options] { menuBar->setActiveAction(options->menuAction()); });

    struct Command {
        const char* objectName;
        QString text;
        void (MainWindow::*handler)();
    };
    const Command commands[] = {
        {"actionGenerate", QStringLiteral("&Сгенерировать программу"), &MainWindow::generatePlan},
        {"actionLoad", QStringLiteral("&Загрузить программу"), &MainWindow::openPlanFile},
        {"actionExportDiary", QStringLiteral("&Экспорт дневника…"), &MainWindow::exportDiary},
        {"actionAbout", QStringLiteral("&Об Kelvado"), &MainWindow::showAbout},
    };
    for (const Command& command : commands) {
        QAction* action = options->addAction(command.text);
        action->setObjectName(QString::fromLatin1(command.objectName));
        connect(action, &QAction::triggered, this,
                asCommand(*m_environment.prompts, this, command.handler));
    }
    QAction* exit = options->addAction(QStringLiteral("&Выход"));
    exit->setObjectName(QStringLiteral("actionExit"));
    // close() makes QDialog reject, which ends in done(), so this way out stores the settings too
    // and leaves the window open when done() refuses.
    connect(exit, &QAction::triggered, this, &MainWindow::close);
}

void MainWindow::applySettings()
{
    const Settings settings = ReadSettings(m_settingsFile);
    m_plan.useMachines = settings.useMachines;
    // A stored value beyond the three presets is shown as the random choice.
    const auto split = static_cast<std::size_t>(settings.splitType);
    // A stored 1 checks split1, while a stored 7 falls back to index 3 and checks split3.
    m_splitButtons[split < 3 ? split : 3]->setChecked(true);
    m_ui->useMachines->setChecked(settings.useMachines);
    m_goalButtons[static_cast<std::size_t>(readGoal(m_goalFile))]->setChecked(true);
}

void MainWindow::loadCatalogue()
{
    if (!LoadCatalogue(m_plan.catalogue, *m_environment.resources)) {
        m_environment.prompts->showMessage(this, QStringLiteral("Ошибка загрузки базы данных"));
        return;
    }
    // The kinds are loaded for the catalogue's size, so the catalogue has to be filled first.
    m_kinds = LoadExerciseKinds(*m_environment.resources, m_plan.catalogue.size());
}

SplitType MainWindow::selectedSplitType() const
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (m_splitButtons[i]->isChecked())
            return static_cast<SplitType>(i);
    }
    return SplitType::Random;
}

TrainingGoal MainWindow::selectedGoal() const
{
    for (std::size_t i = 0; i < m_goalButtons.size(); ++i) {
        if (m_goalButtons[i]->isChecked())
            return static_cast<TrainingGoal>(i);
    }
    return TrainingGoal::Hypertrophy;
}

Coaching MainWindow::coaching() const
{
    // The goal is read from the buttons at each call, so a plan view gets the goal chosen when it
    // opens.
    return {m_kinds, selectedGoal()};
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the push button that has the focus and otherwise confirms the window.
    if (isEnterKey(event)) {
        if (!clickFocusedButton(this))
            accept();
        // Returning without the base class keeps QDialog from also clicking its default button on
        // Enter.
        return;
    }
    QDialog::keyPressEvent(event);
}

void MainWindow::done(int)
{
    // The machine choice comes from the plan, where setUseMachines() keeps it current; the split
    // is read from the buttons only now.
    const Settings settings{m_plan.useMachines, selectedSplitType()};
    // A file that cannot be created or replaced at all is passed over; an error while it is
    // written is shown, and the window stays open.
    if (!runCommand(*m_environment.prompts, this, [&] { WriteSettings(m_settingsFile, settings); }))
        return;
    // The goal is passed over as silently when it cannot be written.
    runCommand(*m_environment.prompts, this, [&] { writeGoal(m_goalFile, selectedGoal()); });
    QDialog::done(0);
}

void MainWindow::generatePlan()
{
    // Only the split is passed; the machine choice is already in the plan.
    if (!m_plan.Generate(selectedSplitType())) {
        m_environment.prompts->showMessage(
            this, QStringLiteral("В базе недостаточно упражнений, чтобы составить программу."));
        return;
    }
    showPlanView();
}

void MainWindow::openPlanFile()
{
    if (openPlan(m_plan, *m_environment.prompts, this))
        showPlanView();
}

void MainWindow::exportDiary()
{
    DiaryAccess& access = *m_environment.diary;
    Diary* diary = access.forReading(this);
    // Checked after forReading(), apart from the null test below: an unavailable diary ends the
    // command here without a further message, while a null diary that is not unavailable counts as
    // one without entries.
    if (access.unavailable())
        return;
    const std::vector<DiaryRow> rows = diary != nullptr ? diary->allSets() : std::vector<DiaryRow>{};
    if (rows.empty()) {
        m_environment.prompts->showMessage(this, QStringLiteral("В дневнике тренировок пока нет записей."));
        return;
    }
    const auto path = m_environment.prompts->chooseFile(
        this, saveFileRequest(QStringLiteral("CSV"), QStringLiteral("csv")));
    if (path)
        saveBytes(*path, diaryCsv(rows, m_plan.catalogue));
}

void MainWindow::showPlanView()
{
    // The view lives on the stack and exec() returns only when it closes, so its reference to the
    // plan stays valid throughout.
    PlanView view(m_plan, coaching(), m_environment, this);
    view.exec();
}

void MainWindow::showAbout()
{
    const QString text = QStringLiteral("Kelvado версия CE-1.0\n"
                                        "Разработка: команда Kelvado\n"
                                        "Связь: kelvado@example.org\n"
                                        "Упражнений в базе %1")
                             .arg(m_plan.catalogue.size());
    m_environment.prompts->showMessage(this, text);
}

void MainWindow::setUseMachines(bool allowed)
{
    m_plan.useMachines = allowed;
}

} // namespace kelvado
