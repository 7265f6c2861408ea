// A print module of other builds, for the tests only: the entry the modules had before entries
// were named per version and build, and one of an earlier version. Each has the signature of this
// build's entry, so that only the name tells them apart, and ends the process should anything
// call it.
#include "print/printing.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

[[noreturn]] void calledStale(const char* entry)
{
    std::fprintf(stderr, "FATAL: the print module of another build was called through %s\n", entry);
    std::abort();
}

} // namespace

extern "C" Q_DECL_EXPORT int KelvadoPrintWithDialog(QWidget*, const QPageLayout&, const QString&,
                                                    const kelvado::PrintDocument&)
{
    calledStale("KelvadoPrintWithDialog");
}

extern "C" Q_DECL_EXPORT int kelvado_print_0_9_5c1f0e3a9d27b648(QWidget*, const QPageLayout&,
                                                               const QString&,
                                                               const kelvado::PrintDocument&)
{
    calledStale("kelvado_print_0_9_5c1f0e3a9d27b648");
}

static_assert(std::is_same_v<decltype(&KelvadoPrintWithDialog), kelvado::PrintModuleFunction>);
static_assert(std::is_same_v<decltype(&kelvado_print_0_9_5c1f0e3a9d27b648),
                             kelvado::PrintModuleFunction>);
