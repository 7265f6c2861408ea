/*
 * Builds the list of places where a module may lie and takes the entry function from the first
 * library there that exports it.
 */
#include "common/modulelibrary.h"

#include <QDir>
#include <QLibrary>

namespace kelvado {

QStringList moduleCandidates(const QString& programFolder, const QString& file,
                             const QString& folderFromProgram)
{
    const QDir program(programFolder);
    return {program.filePath(file), program.filePath(folderFromProgram + QLatin1Char('/') + file)};
}

QFunctionPointer loadModuleEntry(const QStringList& candidates, const char* entry,
                                 const char* what, QString& error)
{
    for (const QString& candidate : candidates) {
        QLibrary library(candidate);
        // resolve loads the library if needed. QLibrary's destructor does not unload it, so the
        // returned function stays valid after library is gone.
        if (const QFunctionPointer function = library.resolve(entry))
            return function;
        // Tells a library that loaded without the entry from a file that is absent or cannot be
        // loaded, which is passed over without a warning here.
        if (library.isLoaded()) {
            qWarning("%s is a %s of another version or build; it is not used", qPrintable(candidate),
                     what);
            library.unload();
        }
    }
    error = QStringLiteral("No %1 of this build; looked for %2")
                .arg(QString::fromLatin1(what), candidates.join(QStringLiteral(", ")));
    qWarning("%s", qPrintable(error));
    return nullptr;
}

} // namespace kelvado
