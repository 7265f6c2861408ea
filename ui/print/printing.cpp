#include "print/printing.h"

#include "common/modulelibrary.h"
#include "print/printmoduleinfo.h"

#include <QCoreApplication>

namespace kelvado {

const char* printModuleEntry()
{
    return KELVADO_STRINGIFY(KELVADO_PRINT_ENTRY);
}

PrintModuleFunction loadPrintModule(const QString& programFolder)
{
    const QStringList candidates =
        moduleCandidates(programFolder, QStringLiteral(KELVADO_PRINT_MODULE_FILE),
                         QStringLiteral(KELVADO_PRINT_MODULE_DIR_FROM_PROGRAM));
    QString error;
    return reinterpret_cast<PrintModuleFunction>(
        loadModuleEntry(candidates, printModuleEntry(), "print module", error));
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
