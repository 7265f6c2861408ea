#include "print/printing.h"

#include "print/printmoduleinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace kelvado {

namespace {

#define KELVADO_STRINGIFY_(name) #name
#define KELVADO_STRINGIFY(name) KELVADO_STRINGIFY_(name)

PrintModuleFunction loadPrintModule()
{
    for (const QString& candidate : printModuleCandidates()) {
        QLibrary library(candidate);
        if (auto function = reinterpret_cast<PrintModuleFunction>(library.resolve(printModuleEntry())))
            return function;
        if (library.isLoaded()) {
            qWarning("%s is a print module of another version or build; it is not used",
                     qPrintable(candidate));
            library.unload();
        }
    }
    qWarning("No print module of this build; looked for %s",
             qPrintable(printModuleCandidates().join(QStringLiteral(", "))));
    return nullptr;
}

} // namespace

const char* printModuleEntry()
{
    return KELVADO_STRINGIFY(KELVADO_PRINT_ENTRY);
}

QStringList printModuleCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral(KELVADO_PRINT_MODULE_FILE)),
            program.filePath(QStringLiteral(KELVADO_PRINT_MODULE_DIR_FROM_PROGRAM "/"
                                            KELVADO_PRINT_MODULE_FILE))};
}

PrintResult printWithSystemDialog(QWidget* owner, const QPageLayout& pageLayout,
                                  const QString& documentName, const PrintDocument& print)
{
    // Loaded once and kept: the library stays mapped for the rest of the run anyway.
    static const PrintModuleFunction module = loadPrintModule();
    if (module == nullptr)
        return PrintResult::Failed;
    return static_cast<PrintResult>(module(owner, pageLayout, documentName, print));
}

} // namespace kelvado
