#pragma once

#include "print/printing.h"

#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace kelvado {

// The answers to the question whether to save changes before closing.
enum class SaveChoice { Save, Discard, Cancel };

enum class FileDialogKind { Save, Open };

// What a command asks of a file dialog.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString filterName;     // the one filter entry's description
    QString filterPattern;  // and its pattern, such as "*.kpl"
    QString defaultSuffix;  // added to a name typed without one
    bool confirmOverwrite = false;

    friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

// The dialog that saves a file of one type: the one filter "<filterName> (*.<suffix>)", the
// suffix added to a name typed without one, and the question before an existing file is replaced.
inline FileDialogRequest saveFileRequest(const QString& filterName, const QString& suffix)
{
    return {FileDialogKind::Save, filterName, QStringLiteral("*.") + suffix, suffix, true};
}

// Every message box, file dialog and print dialog of the application goes through here, so that
// tests can answer them without a person. Each is modal to owner.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // A box with the application's name as caption, the text, no icon and one OK button.
    virtual void showMessage(QWidget* owner, const QString& text) = 0;
    // The standard error box: like showMessage, with a stop icon.
    virtual void showError(QWidget* owner, const QString& text) = 0;
    // Asks the question with the buttons «Сохранить», «Не сохранять» and «Отмена»; Escape and
    // closing the box cancel.
    virtual SaveChoice askToSaveChanges(QWidget* owner, const QString& question) = 0;
    // The full path the user chose, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> chooseFile(QWidget* owner,
                                                            const FileDialogRequest& request) = 0;
    // The system print dialog for a document on pageLayout, then, unless it is cancelled, the
    // document printed with print.
    virtual PrintResult print(QWidget* owner, const QPageLayout& pageLayout,
                              const QString& documentName, const PrintDocument& print) = 0;
};

} // namespace kelvado
