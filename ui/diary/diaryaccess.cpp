/*
 * Opens the diary on first demand and turns what the opener reports into at most one message box
 * per attempt. Both public calls meet in open() and differ there by whether a missing diary may be
 * made. The opened diary belongs to m_diary and is handed out as a bare pointer, valid as long as
 * this object lives. m_unavailable and m_busy hold what went wrong; the first also keeps later
 * reads from calling the opener again.
 */
#include "diary/diaryaccess.h"

#include "common/userprompts.h"
#include "diary/diarytexts.h"

#include <QDir>

namespace kelvado {

DiaryAccess::DiaryAccess(QString file, DiaryOpener opener, UserPrompts& prompts)
    : m_file(std::move(file)), m_opener(std::move(opener)), m_prompts(prompts)
{
}

DiaryAccess::~DiaryAccess() = default;

Diary* DiaryAccess::forReading(QWidget* owner)
{
    return open(owner, false);
}

Diary* DiaryAccess::forWriting(QWidget* owner)
{
    return open(owner, true);
}

Diary* DiaryAccess::open(QWidget* owner, bool create)
{
    // Once it failed, the reason has been told; the next command tries again only to write.
    if (m_diary || (m_unavailable && !create))
        return m_diary.get();
    m_busy = false;
    DiaryOpening opening = m_opener(m_file, create);
    switch (opening.event) {
    case DiaryOpening::Event::Opened:
    case DiaryOpening::Event::Created:
    // Nothing is told and no diary is kept, so a later write calls the opener again, this time
    // allowed to make one.
    case DiaryOpening::Event::Missing:
        break;
    case DiaryOpening::Event::Recovered:
        m_prompts.showMessage(owner, QStringLiteral("Дневник тренировок поврежден. Он сохранен как "
                                                    "%1, начат новый дневник.")
                                         .arg(QDir::toNativeSeparators(opening.keptAs)));
        break;
    case DiaryOpening::Event::NewerSchema:
        m_prompts.showMessage(owner, QStringLiteral("Дневник тренировок записан более новой версией "
                                                    "Kelvado. Он открыт только для чтения: новые "
                                                    "подходы в него не сохраняются."));
        break;
    case DiaryOpening::Event::Busy:
        // Not a lasting failure: the next command tries again.
        m_busy = true;
        m_prompts.showError(owner, create ? diaryBusyText()
                                          : QStringLiteral("Дневник тренировок занят другой "
                                                           "программой. Попробуйте еще раз."));
        break;
    case DiaryOpening::Event::Unavailable:
        m_unavailable = true;
        m_prompts.showError(owner, QStringLiteral("Не удалось открыть дневник тренировок %1: %2")
                                       .arg(QDir::toNativeSeparators(m_file), opening.error));
        break;
    }
    // Null after Missing, Busy or Unavailable, so the check at the top lets a later write try
    // again.
    m_diary = std::move(opening.diary);
    return m_diary.get();
}

} // namespace kelvado
