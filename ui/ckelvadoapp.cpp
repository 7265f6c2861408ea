#include "ui/ckelvadoapp.h"

#include "catalogue/resourcestore.h"
#include "ui/ckelvadodlg.h"
#include "ui/environment.h"
#include "ui/filemessages.h"
#include "ui/singleinstance.h"
#include "ui/textconvert.h"

#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

namespace kelvado {

namespace {

// The icon, resource 128, at the sizes the window system picks from. Naming the format keeps Qt
// from loading every image plugin to recognise the files.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/kelvado-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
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

CKelvadoApp::CKelvadoApp(int& argc, char** argv)
    : QApplication(argc, argv), m_qtTranslator(QLocale(QLocale::Russian), QStringLiteral("qtbase"))
{
    // The name of the program file: the caption of every message box and the settings folder's.
    setApplicationName(QStringLiteral("kelvado"));
    setOrganizationName(QString());
    setDesktopFileName(QStringLiteral("org.kelvado.Kelvado"));
    setWindowIcon(ApplicationIcon());
    // The program speaks Russian only, so Qt's own dialogs and buttons do too. Russian is
    // written left to right; saying so keeps Qt from asking the translator at once.
    setLayoutDirection(Qt::LeftToRight);
    // Asked last, after Qt's own translation has no answer.
    installTranslator(&m_qtTextsSupplement);
    installTranslator(&m_qtTranslator);
}

int CKelvadoApp::InitInstance()
{
    SingleInstance instance(SingleInstanceFolder());
    if (!instance.Claim())
        return 0;

    const EmbeddedResources resources;
    Environment environment;
    environment.prompts = &m_prompts;
    environment.resources = &resources;
    environment.settingsFolder =
        ToPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    CKelvadoDlg window(environment);
    connect(&instance, &SingleInstance::activationRequested, &window,
            [&window] { BringToFront(&window); });
    return window.exec();
}

bool CKelvadoApp::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        QWidget* owner = QApplication::activeModalWidget();
        ReportUnexpectedError(m_prompts, owner != nullptr ? owner : QApplication::activeWindow());
        return false;
    }
}

} // namespace kelvado
