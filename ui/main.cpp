#include "ui/ckelvadoapp.h"

int main(int argc, char* argv[])
{
    kelvado::CKelvadoApp app(argc, argv);
    return app.InitInstance();
}
