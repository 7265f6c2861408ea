/*
 * Sets the locale, then builds and runs the application, returning its result.
 */
#include "app/application.h"
#include "i18n/russianlocale.h"

int main(int argc, char* argv[])
{
    kelvado::useRussianLocale();
    kelvado::Application app(argc, argv);
    return app.run();
}
