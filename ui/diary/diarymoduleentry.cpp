// The diary module: the diary on SQLite through Qt SQL, loaded by the program at its first use.
#include "diary/diarymodule.h"
#include "diary/diarymoduleinfo.h"
#include "diary/diarystore.h"

#include <exception>
#include <type_traits>

extern "C" Q_DECL_EXPORT void KELVADO_DIARY_ENTRY(const QString& file, bool create,
                                                  const kelvado::DiaryOptions& options,
                                                  kelvado::DiaryOpening& opening) noexcept
{
    using kelvado::DiaryOpening;
    // No exception may reach the program, which has no handler for this module's.
    try {
        opening = kelvado::openDiaryStore(file, create, options);
    } catch (const std::exception& exception) {
        opening = DiaryOpening();
        opening.error = QString::fromLocal8Bit(exception.what());
    } catch (...) {
        opening = DiaryOpening();
        opening.error = QStringLiteral("the diary module failed");
    }
}

static_assert(std::is_same_v<decltype(&KELVADO_DIARY_ENTRY), kelvado::DiaryModuleFunction>,
              "the entry is called as the program declares it");
