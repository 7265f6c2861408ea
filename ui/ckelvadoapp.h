#pragma once

#include "ui/lazytranslator.h"
#include "ui/qttextssupplement.h"

#include <QApplication>

namespace kelvado {

// The application: lets one instance run per user, runs the main window modally and ends when
// its modal run ends.
class CKelvadoApp : public QApplication {
    Q_OBJECT

public:
    CKelvadoApp(int& argc, char** argv);

    // Runs the application; returns its exit code.
    int InitInstance();

private:
    QtTextsSupplement m_qtTextsSupplement;
    LazyTranslator m_qtTranslator;
};

} // namespace kelvado
