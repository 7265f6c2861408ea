#pragma once

#include "diary/diary.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace kelvado {

class UserPrompts;

// Opens the diary at file, making it when create is true and there is none.
using DiaryOpener = std::function<DiaryOpening(const QString& file, bool create)>;

// The training diary of one run: opened at its first use, not at start-up, and kept open. What
// opening found that the user must know (a damaged diary kept aside, a diary of a newer program,
// one that cannot be opened) is told once, in a box owned by the window that asked.
class DiaryAccess {
public:
    DiaryAccess(QString file, DiaryOpener opener, UserPrompts& prompts);
    ~DiaryAccess();

    DiaryAccess(const DiaryAccess&) = delete;
    DiaryAccess& operator=(const DiaryAccess&) = delete;

    const QString& file() const { return m_file; }
    // Whether the last opening failed, which the user has been told: for good, or because another
    // program held the diary then.
    bool unavailable() const { return m_unavailable || m_busy; }

    // The diary to read; null when there is none yet, which reading does not make, or when it
    // cannot be opened.
    Diary* forReading(QWidget* owner);
    // The diary to write to, made when there is none; null when it cannot be opened or made.
    Diary* forWriting(QWidget* owner);

private:
    Diary* open(QWidget* owner, bool create);

    QString m_file;
    DiaryOpener m_opener;
    UserPrompts& m_prompts;
    std::unique_ptr<Diary> m_diary;
    bool m_unavailable = false;
    bool m_busy = false;
};

} // namespace kelvado
