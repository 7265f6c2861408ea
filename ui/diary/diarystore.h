#pragma once

#include "diary/diary.h"

namespace kelvado {

// Opens the diary in file, or makes it when create is set and there is none, in this process:
// the work of the diary module, which the program reaches through openDiary.
// - An existing file is first looked at read-only: PRAGMA quick_check, its version and its
//   tables. Nothing is written before it has passed.
// - A file that cannot be read, is not a database, is damaged or holds tables other than a
//   diary's of its version is renamed aside (damagedDiaryName), its journal files with it, and
//   a new diary is made in its place, create or not: it is never written to.
// - A diary of a newer version is opened read-only and never written to.
// - A diary of an older version is migrated in one transaction; one that the process may not
//   write is opened read-only as it is.
// - A new diary is made through every migration, in write-ahead-log mode; every connection has
//   foreign keys on and commits with synchronous=FULL.
DiaryOpening openDiaryStore(const QString& file, bool create, const DiaryOptions& options);

} // namespace kelvado
