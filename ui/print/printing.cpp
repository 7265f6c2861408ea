#include "print/printing.h"

#include "print/printmoduleinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace kelvado {

#define KELVADO_STRINGIFY_(name) #name
#define KELVADO_STRINGIFY(name) KELVADO_STRINGIFY_(name)

const char* printModuleEntry()
{
    return KELVADO_STRINGIFY(KELVADO_PRINT_ENTRY);
}

PrintModuleFunction loadPrintModule(const QString& programFolder)
{
    const QDir program(programFolder);
    const QStringList candidates{
        program.filePath(QStringLiteral(KELVADO_PRINT_MODULE_FILE)),
        program.filePath(QStringLiteral(KELVADO_PRINT_MODULE_DIR_FROM_PROGRAM "/"
                                        KELVADO_PRINT_MODULE_FILE))};
    for (const QString& candidate : candidates) {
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
             qPrintable(candidates.join(QStringLiteral(", "))));
    return nullptr;
}

PrintResult printWithSystemDialog(QWidget* owner, const QPageLayout& pageLayout,
                                  const QString& documentName, const PrintDocument& print)
{
    // Looked up once and kept, found or not: a found library stays mapped for the rest of the
    // run anyway, and this build's module does not turn up while the program runs (an update
    // brings a new program with a new module).
    static const PrintModuleFunction module = loadPrintModule(QCoreApplication::applicationDirPath());
    if (module == nullptr)
        return PrintResult::Failed;
    return static_cast<PrintResult>(module(owner, pageLayout, documentName, print));
}

} // namespace kelvado
