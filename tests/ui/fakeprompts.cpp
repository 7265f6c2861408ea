#include "fakeprompts.h"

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

std::optional<std::filesystem::path> FakePrompts::Choose(const FileDialogRequest& request)
{
    requests.push_back(request);
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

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
