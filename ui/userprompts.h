#pragma once

#include "plan/filedialogs.h"
#include "ui/printing.h"

#include <QString>

class QWidget;

namespace kelvado {

// The answers to the question whether to save changes before closing.
enum class SaveChoice { Save, Discard, Cancel };

// Every message box and file dialog of the application goes through here, so that tests can
// answer them without a person.
class UserPrompts : public FileDialogs {
public:
    // A modal box with the application's name as caption, the text, no icon and one OK button.
    virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
    // The standard file-error box: like ShowMessage, with a stop icon. Commands that fail for any
    // other reason report it here too.
    virtual void ShowFileError(QWidget* owner, const QString& text) = 0;
    // Asks the question with the buttons «Сохранить», «Не сохранять» and «Отмена»; Escape and
    // closing the box cancel.
    virtual SaveChoice AskToSaveChanges(QWidget* owner, const QString& question) = 0;
    // The system print dialog for a document on pageLayout, then, unless it is cancelled, the
    // document printed with print.
    virtual PrintResult Print(QWidget* owner, const QPageLayout& pageLayout,
                              const QString& documentName, const PrintDocument& print) = 0;
};

} // namespace kelvado
