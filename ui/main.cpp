#include "ui/ckelvadoapp.h"
#include "ui/russianlocale.h"

int main(int argc, char* argv[])
{
    kelvado::UseRussianLocale();
    kelvado::CKelvadoApp app(argc, argv);
    return app.InitInstance();
}
