#pragma once

#include <QPageLayout>
#include <QString>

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
// print, so that the program's start does not pay for it; without the module, or with a module
// of another version or build, printing fails.
PrintResult printWithSystemDialog(QWidget* owner, const QPageLayout& pageLayout,
                                  const QString& documentName, const PrintDocument& print);

// The name of the entry point that a print module of this version and build exports: the work of
// printWithSystemDialog, its result a PrintResult as int. Another build's module has another.
const char* printModuleEntry();
using PrintModuleFunction = int (*)(QWidget* owner, const QPageLayout& pageLayout,
                                    const QString& documentName, const PrintDocument& print);

// The entry point of this build's print module, looked for where a program in programFolder
// finds it: beside the program, as in the build folder, then where an installation puts it,
// relative to the program. A module of another version or build there is unloaded, its entry
// never called, and the search goes on. Null when no module of this build is found.
// printWithSystemDialog looks from the running program's folder.
PrintModuleFunction loadPrintModule(const QString& programFolder);

} // namespace kelvado
