#pragma once

#include "common/qtuserprompts.h"
#include "i18n/lazytranslator.h"
#include "i18n/qttextssupplement.h"

#include <QApplication>

namespace kelvado {

struct Environment;
class SingleInstance;

// The application: lets one instance run per user, runs the main window and ends when it closes.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Runs the application; returns its exit code.
    int run();

private:
    QtTextsSupplement m_qtTextsSupplement;
    LazyTranslator m_qtTranslator;
    QtUserPrompts m_prompts;
};

// Runs the main window in environment until it closes, and returns the exit code: 0, or
// EXIT_FAILURE when the catalogue could not be loaded, which ends the run after its message.
// A later start of the program, which instance reports, brings the window forward.
int runMainWindow(const Environment& environment, SingleInstance* instance = nullptr);

} // namespace kelvado
