#pragma once

#include "common/userprompts.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace kelvado::testing {

// Records every box and answers every file dialog from a queue, without a person.
class FakePrompts final : public UserPrompts {
public:
    void showMessage(QWidget* owner, const QString& text) override;
    void showError(QWidget* owner, const QString& text) override;
    SaveChoice askToSaveChanges(QWidget* owner, const QString& question) override;
    std::optional<std::filesystem::path> chooseFile(QWidget* owner,
                                                    const FileDialogRequest& request) override;
    PrintResult print(QWidget* owner, const QPageLayout& pageLayout, const QString& documentName,
                      const PrintDocument& print) override;

    QStringList messages; // boxes without icon, in order
    QStringList errors;   // error boxes, in order
    std::vector<FileDialogRequest> requests;
    // The window each box and dialog was modal to, in order of asking.
    std::vector<QWidget*> owners;
    // The answers of the coming file dialogs; an empty queue cancels.
    std::deque<std::optional<std::filesystem::path>> answers;
    QStringList questions; // save-changes questions, in order
    // The answers of the coming save-changes questions; an empty queue does not save.
    std::deque<SaveChoice> saveChoices;
    // How a print dialog is answered: printing as PDF into a file, as its "print to file" does.
    struct PrintAnswer {
        QString file;
        int copies = 1;
    };
    // The answers of the coming print dialogs; nothing, or an empty queue, cancels.
    std::deque<std::optional<PrintAnswer>> printAnswers;
    // The printer's page layout as each print dialog opened.
    std::vector<QPageLayout> printLayouts;
    // Runs while a box is open, as the window's own events would while a person reads it.
    std::function<void()> whileBoxOpen;
    int deepestNesting = 0;

private:
    void Open(QStringList& record, const QString& text);
    int m_open = 0;
};

} // namespace kelvado::testing
