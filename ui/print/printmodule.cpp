// The print module: Qt's print dialog and printer, loaded by the program at its first print.
#include "print/printing.h"
#include "print/printmoduleinfo.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

extern "C" Q_DECL_EXPORT int KELVADO_PRINT_ENTRY(QWidget* owner, const QPageLayout& pageLayout,
                                                 const QString& documentName,
                                                 const kelvado::PrintDocument& print)
{
    using kelvado::PrintResult;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageLayout);
    printer.setDocName(documentName);
    printer.setCreator(QStringLiteral("Kelvado"));
    QPrintDialog dialog(&printer, owner);
    // One page: no page range, no selection, no current page to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return int(PrintResult::Cancelled);
    // A printer that cannot make copies itself gets the page once per copy.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    return int(print(printer, copies) ? PrintResult::Printed : PrintResult::Failed);
}
