#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The text of a define's value, for the entry points that kelvado_add_module names.
#define KELVADO_STRINGIFY_(name) #name
#define KELVADO_STRINGIFY(name) KELVADO_STRINGIFY_(name)

namespace kelvado {

// Where a program in programFolder finds the module file: beside itself, as in the build folder,
// then where an installation puts it, folderFromProgram relative to the program.
QStringList moduleCandidates(const QString& programFolder, const QString& file,
                             const QString& folderFromProgram);

// Loads the first of candidates that exports entry and returns the entry, the library kept loaded
// for the rest of the run. A library without it, as one of another version or build is, is
// unloaded again with a warning that names it as what ("print module"). Null when no candidate
// has the entry; error then says where it was looked for.
QFunctionPointer loadModuleEntry(const QStringList& candidates, const char* entry,
                                 const char* what, QString& error);

} // namespace kelvado
