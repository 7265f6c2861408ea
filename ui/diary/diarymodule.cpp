/*
 * Finds and loads the diary module and passes openings on to it. openDiary() is openDiaryWith()
 * with the default options; a read of a missing file is answered here, and other calls go through
 * the entry point held in a static LoadedModule.
 */
#include "diary/diarymodule.h"

#include "common/modulelibrary.h"
#include "diary/diarymoduleinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelvado {

namespace {

struct LoadedModule {
    DiaryModuleFunction function = nullptr;
    QString error;
};

LoadedModule loadDiaryModule()
{
    LoadedModule module;
    module.function = reinterpret_cast<DiaryModuleFunction>(loadModuleEntry(
        diaryModuleCandidates(), diaryModuleEntry(), "diary module", module.error));
    return module;
}

} // namespace

QString diaryFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("diary.sqlite"));
}

const char* diaryModuleEntry()
{
    // The module defines its exported function through the same macro, so the name looked up and
    // the name exported change together.
    return KELVADO_STRINGIFY(KELVADO_DIARY_ENTRY);
}

QStringList diaryModuleCandidates()
{
    return moduleCandidates(QCoreApplication::applicationDirPath(),
                            QStringLiteral(KELVADO_DIARY_MODULE_FILE),
                            QStringLiteral(KELVADO_DIARY_MODULE_DIR_FROM_PROGRAM));
}

DiaryOpening openDiary(const QString& file, bool create)
{
    return openDiaryWith(file, create, {});
}

DiaryOpening openDiaryWith(const QString& file, bool create, const DiaryOptions& options)
{
    // Reading a diary that is not there needs neither the module nor Qt SQL.
    if (!create && !QFileInfo::exists(file)) {
        DiaryOpening opening;
        opening.event = DiaryOpening::Event::Missing;
        return opening;
    }
    // Loaded once and kept: the diaries it makes run its code.
    static const LoadedModule module = loadDiaryModule();
    DiaryOpening opening;
    // A failed load is remembered too, so later calls that get here repeat its error. A new
    // DiaryOpening starts as Unavailable, so only the reason is set.
    if (module.function == nullptr) {
        opening.error = module.error;
        return opening;
    }
    module.function(file, create, options, opening);
    return opening;
}

} // namespace kelvado
