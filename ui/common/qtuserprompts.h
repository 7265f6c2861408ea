/*
 * Implements the UserPrompts interface for a running program with real windows. The class adds no
 * state of its own, and the window a dialog belongs to is passed in with every call.
 */
#pragma once

#include "common/userprompts.h"

namespace kelvado {

// The prompts shown with Qt's own dialogs.
class QtUserPrompts final : public UserPrompts {
public:
    void showMessage(QWidget* owner, const QString& text) override;
    void showError(QWidget* owner, const QString& text) override;
    SaveChoice askToSaveChanges(QWidget* owner, const QString& question) override;
    std::optional<std::filesystem::path> chooseFile(QWidget* owner,
                                                    const FileDialogRequest& request) override;
    PrintResult print(QWidget* owner, const QPageLayout& pageLayout, const QString& documentName,
                      const PrintDocument& print) override;
};

} // namespace kelvado
