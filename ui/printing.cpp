/*
 * Forwards a print request to a function found in a separately loaded library. The lookup runs at
 * the first request and its outcome, even a failure, is kept in a static for the rest of the run.
 */
#include "ui/printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace kelvado {

QStringList PrintModuleCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral(KELVADO_PRINT_MODULE_NAME)),
            program.filePath(QStringLiteral(KELVADO_PRINT_MODULE_INSTALLED))};
}

PrintResult PrintWithSystemDialog(QWidget* owner, const QPageLayout& pageLayout,
                                  const QString& documentName, const PrintDocument& print)
{
    // Loaded once and kept: the library stays mapped for the rest of the run anyway.
    static const PrintModuleFunction module = [] {
        for (const QString& candidate : PrintModuleCandidates()) {
            // Resolving loads the library if needed, and destroying the QLibrary does not unload
            // it, so the returned pointer outlives this object. The first candidate that exports
            // the entry wins.
            QLibrary library(candidate);
            if (auto function = reinterpret_cast<PrintModuleFunction>(library.resolve(PrintModuleEntry)))
                return function;
        }
        qWarning("The print module is missing; looked for %s",
                 qPrintable(PrintModuleCandidates().join(QStringLiteral(", "))));
        return PrintModuleFunction(nullptr);
    }();
    if (module == nullptr)
        return PrintResult::Failed;
    return static_cast<PrintResult>(module(owner, pageLayout, documentName, print));
}

} // namespace kelvado
