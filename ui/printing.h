#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace kelvado {

enum class PrintResult { Cancelled, Printed, Failed };

// Paints a document onto the printer the user chose, copies times over on new pages (a printer
// that makes its own copies asks for one). False when the printer could not be painted on.
using PrintDocument = std::function<bool(QPagedPaintDevice& printer, int copies)>;

// Shows the system print dialog for a document on pageLayout and, unless it is cancelled, prints
// it with print. Qt's print support comes in a module of its own that is loaded at the first
// print, so that the program's start does not pay for it; without the module, printing fails.
PrintResult PrintWithSystemDialog(QWidget* owner, const QPageLayout& pageLayout,
                                  const QString& documentName, const PrintDocument& print);

// Where the print module is looked for: beside the program, as in the build folder, and where
// an installation puts it, relative to the program.
QStringList PrintModuleCandidates();

// What the print module exports under PrintModuleEntry: PrintWithSystemDialog's work, returning
// a PrintResult as int.
using PrintModuleFunction = int (*)(QWidget* owner, const QPageLayout& pageLayout,
                                    const QString& documentName, const PrintDocument& print);
inline constexpr const char* PrintModuleEntry = "KelvadoPrintWithDialog";

} // namespace kelvado
