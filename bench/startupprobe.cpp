// The application's own start-up: application object, main window, settings and catalogue, up to
// the first paint of the main window; then the window is hidden, which ends its modal run.
#include "firstpaintquit.h"

#include "app/application.h"
#include "i18n/russianlocale.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    // The settings are read from, and the instance lock is taken in, these folders: never the
    // user's own.
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") || qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        std::fputs("kelvado_startup_probe: set XDG_CONFIG_HOME and XDG_RUNTIME_DIR to scratch "
                   "folders (bench/startup does)\n",
                   stderr);
        return 2;
    }
    kelvado::useRussianLocale();
    kelvado::Application app(argc, argv);
    FirstPaintQuit quitAfterPaint;
    app.installEventFilter(&quitAfterPaint);
    app.run();
    return quitAfterPaint.painted() ? 0 : 1;
}
