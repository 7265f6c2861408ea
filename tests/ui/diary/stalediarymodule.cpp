// A diary module of another build: its entry point has another name.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int kelvado_diary_0_9_0123456789abcdef()
{
    return 0;
}
