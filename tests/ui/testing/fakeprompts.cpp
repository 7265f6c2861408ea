/*
 * Stands in for the user's side of every prompt without showing a window. Each call records its
 * owner, and questions, file dialogs and print dialogs then take the next prepared answer or fall
 * back to a default when there is none. Message and error boxes go through Open(), which can run a
 * test's callback as if the box were still on screen.
 */
#include "testing/fakeprompts.h"

#include <QPdfWriter>

#include <algorithm>

namespace kelvado::testing {

void FakePrompts::showMessage(QWidget* owner, const QString& text)
{
    owners.push_back(owner);
    Open(messages, text);
}

void FakePrompts::showError(QWidget* owner, const QString& text)
{
    owners.push_back(owner);
    Open(errors, text);
}

SaveChoice FakePrompts::askToSaveChanges(QWidget* owner, const QString& question)
{
    owners.push_back(owner);
    questions.append(question);
    if (saveChoices.empty())
        return SaveChoice::Discard;
    const SaveChoice choice = saveChoices.front();
    saveChoices.pop_front();
    return choice;
}

std::optional<std::filesystem::path> FakePrompts::chooseFile(QWidget* owner,
                                                             const FileDialogRequest& request)
{
    owners.push_back(owner);
    requests.push_back(request);
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

PrintResult FakePrompts::print(QWidget* owner, const QPageLayout& pageLayout, const QString&,
                               const PrintDocument& print)
{
    owners.push_back(owner);
    printLayouts.push_back(pageLayout);
    if (printAnswers.empty())
        return PrintResult::Cancelled;
    const auto answer = printAnswers.front();
    printAnswers.pop_front();
    if (!answer)
        return PrintResult::Cancelled;
    // A printer that cannot make copies itself, as a PDF printer cannot.
    QPdfWriter printer(answer->file);
    // Set before the callback starts painting, so that the first page already has this layout.
    printer.setPageLayout(pageLayout);
    // The number of copies goes to the callback, which has to paint them itself.
    return print(printer, answer->copies) ? PrintResult::Printed : PrintResult::Failed;
}

// The text is recorded first, so whileBoxOpen can already see it. A box opened from that callback
// comes back in here and raises deepestNesting to 2, while boxes shown one after another leave it
// at 1. The callback runs for the inner box too, so it must stop opening boxes by itself.
void FakePrompts::Open(QStringList& record, const QString& text)
{
    record.append(text);
    ++m_open;
    deepestNesting = std::max(deepestNesting, m_open);
    if (whileBoxOpen)
        whileBoxOpen();
    --m_open;
}

} // namespace kelvado::testing
