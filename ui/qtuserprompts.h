#pragma once

#include "ui/userprompts.h"

namespace kelvado {

// Message boxes and file dialogs shown with Qt's own dialogs.
class QtUserPrompts final : public UserPrompts {
public:
    void ShowMessage(QWidget* owner, const QString& text) override;
    void ShowFileError(QWidget* owner, const QString& text) override;
    SaveChoice AskToSaveChanges(QWidget* owner, const QString& question) override;
    PrintResult Print(QWidget* owner, const QPageLayout& pageLayout, const QString& documentName,
                      const PrintDocument& print) override;
    std::optional<std::filesystem::path> Choose(const FileDialogRequest& request) override;
};

} // namespace kelvado
