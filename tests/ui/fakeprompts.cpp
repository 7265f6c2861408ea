/*
 * Plays the user for dialogs: message boxes are recorded and closed at once, while save questions,
 * file dialogs and print dialogs take the next answer from a queue. A call is recorded before its
 * answer is looked up, so cancelled dialogs leave a trace too.
 */
#include "fakeprompts.h"

#include <QPdfWriter>

#include <algorithm>

namespace kelvado::testing {

void FakePrompts::ShowMessage(QWidget*, const QString& text)
{
    Open(messages, text);
}

void FakePrompts::ShowFileError(QWidget*, const QString& text)
{
    Open(fileErrors, text);
}

SaveChoice FakePrompts::AskToSaveChanges(QWidget*, const QString& question)
{
    questions.append(question);
    if (saveChoices.empty())
        return SaveChoice::Discard;
    const SaveChoice choice = saveChoices.front();
    saveChoices.pop_front();
    return choice;
}

std::optional<std::filesystem::path> FakePrompts::Choose(const FileDialogRequest& request)
{
    requests.push_back(request);
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

PrintResult FakePrompts::Print(QWidget*, const QPageLayout& pageLayout, const QString&,
                               const PrintDocument& print)
{
    printLayouts.push_back(pageLayout);
    if (printAnswers.empty())
        return PrintResult::Cancelled;
    const auto answer = printAnswers.front();
    printAnswers.pop_front();
    if (!answer)
        return PrintResult::Cancelled;
    // A printer that cannot make copies itself, as a PDF printer cannot.
    QPdfWriter printer(answer->file);
    printer.setPageLayout(pageLayout);
    return print(printer, answer->copies) ? PrintResult::Printed : PrintResult::Failed;
}

// m_open counts the boxes open at this moment. The hook runs while the count is raised, so a box
// opened from inside it comes back here and makes the depth 2; deepestNesting keeps the largest
// value seen.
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
