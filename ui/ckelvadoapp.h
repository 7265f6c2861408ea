#pragma once

#include "ui/lazytranslator.h"
#include "ui/qttextssupplement.h"
#include "ui/qtuserprompts.h"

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

    // Delivers the event; an exception that an event handler lets escape is reported in the error
    // box, and the program carries on. The windows' commands catch their own exceptions (see
    // RunCommand); this is the last line of defence for everything else.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QtTextsSupplement m_qtTextsSupplement;
    LazyTranslator m_qtTranslator;
    QtUserPrompts m_prompts;
};

} // namespace kelvado
