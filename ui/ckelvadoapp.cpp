#include "ui/ckelvadoapp.h"

#include "catalogue/resourcestore.h"
#include "ui/ckelvadodlg.h"
#include "ui/environment.h"
#include "ui/qtuserprompts.h"
#include "ui/singleinstance.h"
#include "ui/textconvert.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>

namespace kelvado {

namespace {

// The icon, resource 128, at the sizes the window system picks from.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/kelvado-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Brings the window the user can act on to the front: a plan view or details window while one is
// open, the main window otherwise.
void BringToFront(QWidget* mainWindow)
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

CKelvadoApp::CKelvadoApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name of the program file: the caption of every message box and the settings folder's.
    setApplicationName(QStringLiteral("kelvado"));
    setOrganizationName(QString());
    setWindowIcon(ApplicationIcon());
    // The program speaks Russian only, so Qt's own dialogs and buttons do too.
    if (m_qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
}

int CKelvadoApp::InitInstance()
{
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!instance.Claim())
        return 0;

    QtUserPrompts prompts;
    const EmbeddedResources resources;
    Environment environment;
    environment.prompts = &prompts;
    environment.resources = &resources;
    environment.settingsFolder =
        ToPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    CKelvadoDlg window(environment);
    connect(&instance, &SingleInstance::activationRequested, &window,
            [&window] { BringToFront(&window); });
    return window.exec();
}

} // namespace kelvado
