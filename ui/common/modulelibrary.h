#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelvado {

// Loads the first of candidates that exports entry and returns the entry, the library kept loaded
// for the rest of the run. A library without it, as one of another version or build is, is
// unloaded again with a warning that names it as what. Null when no candidate has the entry;
// error then says where it was looked for.
QFunctionPointer loadModuleEntry(const QStringList& candidates, const char* entry,
                                 const char* what, QString& error);

} // namespace kelvado
