#pragma once

#include "ui/userprompts.h"

namespace kelvado {

// Message boxes and file dialogs shown with Qt's own dialogs.
class QtUserPrompts final : public UserPrompts {
public:
    void ShowMessage(QWidget* owner, const QString& text) override;
    void ShowFileError(QWidget* owner, const QString& text) override;
    SaveChoice AskToSaveChanges(QWidget* owner, const QString& question) override;
    bool ChoosePrinter(QWidget* owner, QPrinter& printer) override;
    std::optional<std::filesystem::path> Choose(const FileDialogRequest& request) override;
};

} // namespace kelvado
