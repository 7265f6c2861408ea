#pragma once

#include "diary/diary.h"

#include <QStringList>

namespace kelvado {

// The diary's file: diary.sqlite in the user's data folder. Nothing is made by asking.
QString diaryFile();

// Opens the diary in file, or makes it there when create is set and there is none; a damaged
// one is kept aside and replaced in either case (DiaryOpening says what was found). The work is
// done by the diary module, which brings Qt SQL and its SQLite driver: it is loaded at the first
// call, so that neither is loaded before the diary is used, and stays loaded, as the diaries it
// makes run in it. Without the module, or with one of another version or build, the diary is
// Unavailable.
DiaryOpening openDiary(const QString& file, bool create);
// As openDiary, with another wait for a locked diary or another day to name a damaged one.
DiaryOpening openDiaryWith(const QString& file, bool create, const DiaryOptions& options);

// Where the diary module is looked for: beside the program, as in the build folder, and where an
// installation puts it, relative to the program.
QStringList diaryModuleCandidates();

// The name of the entry point that a diary module of this version and build exports; another
// build's module has another. The entry throws nothing: a failure is an Unavailable opening.
const char* diaryModuleEntry();
using DiaryModuleFunction = void (*)(const QString& file, bool create, const DiaryOptions& options,
                                     DiaryOpening& opening) noexcept;

} // namespace kelvado
