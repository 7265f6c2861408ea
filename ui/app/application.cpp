#include "app/application.h"

#include "app/environment.h"
#include "app/resourceicon.h"
#include "app/singleinstance.h"
#include "catalogue/resourcestore.h"
#include "common/commands.h"
#include "common/textconvert.h"
#include "diary/diaryaccess.h"
#include "diary/diarymodule.h"
#include "mainwindow/mainwindow.h"

#include <QLocale>
#include <QStandardPaths>
#include <QWidget>

#include <cstdlib>

namespace kelvado {

namespace {

// Brings the window the user can act on to the front: a plan view or details window while one is
// open, the main window otherwise.
void bringToFront(QWidget* mainWindow)
{
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr || !window->isVisible())
        window = mainWindow;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), m_qtTranslator(QLocale(QLocale::Russian), QStringLiteral("qtbase"))
{
    // The name of the program file: the caption of every message box and the settings folder's.
    setApplicationName(QStringLiteral("kelvado"));
    setOrganizationName(QString());
    setDesktopFileName(QStringLiteral("org.kelvado.Kelvado"));
    // Every window takes it from here.
    setWindowIcon(resourceIcon(QStringLiteral(":/icons/kelvado-%1.png"), {16, 32, 48}));
    // The program speaks Russian only, so Qt's own dialogs and buttons do too. Russian is
    // written left to right; saying so keeps Qt from asking the translator at once.
    setLayoutDirection(Qt::LeftToRight);
    // Asked last, after Qt's own translation has no answer.
    installTranslator(&m_qtTextsSupplement);
    installTranslator(&m_qtTranslator);
}

int Application::run()
{
    SingleInstance instance(singleInstanceFolder());
    if (!instance.claim())
        return 0;

    const EmbeddedResources resources;
    Environment environment;
    environment.prompts = &m_prompts;
    environment.resources = &resources;
    environment.settingsFolder =
        toPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    // The user's own photos: where a packaged program keeps its user's data, then beside the
    // program as before.
    environment.photoFolders = {
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/photos"),
        QCoreApplication::applicationDirPath(),
    };
    // Opened at its first use, never here.
    DiaryAccess diary(diaryFile(), openDiary, m_prompts);
    environment.diary = &diary;
    return runMainWindow(environment, &instance);
}

int runMainWindow(const Environment& environment, SingleInstance* instance)
{
    MainWindow window(environment);
    if (!window.catalogueLoaded())
        return EXIT_FAILURE;
    if (instance != nullptr) {
        UserPrompts& prompts = *environment.prompts;
        QObject::connect(instance, &SingleInstance::activationRequested, &window, [&window, &prompts] {
            runCommand(prompts, &window, [&window] { bringToFront(&window); });
        });
    }
    return window.exec();
}

} // namespace kelvado
