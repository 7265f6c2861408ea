#include "common/modulelibrary.h"

#include <QLibrary>

namespace kelvado {

QFunctionPointer loadModuleEntry(const QStringList& candidates, const char* entry,
                                 const char* what, QString& error)
{
    for (const QString& candidate : candidates) {
        QLibrary library(candidate);
        if (const QFunctionPointer function = library.resolve(entry))
            return function;
        if (library.isLoaded()) {
            qWarning("%s is a %s of another version or build; it is not used", qPrintable(candidate),
                     what);
            library.unload();
        }
    }
    error = QStringLiteral("no %1 of this build in %2")
                .arg(QLatin1String(what), candidates.join(QStringLiteral(", ")));
    qWarning("%s", qPrintable(error));
    return nullptr;
}

} // namespace kelvado
