/*
 * Finds a text by exact context and source in a fixed table; a miss returns a null string, which
 * makes Qt ask the next installed translator.
 */
#include "i18n/qttextssupplement.h"

#include <cstring>

namespace kelvado {

namespace {

struct Text {
    const char* context;
    const char* source;
    const char16_t* russian;
};

constexpr Text Texts[] = {
    {"QAbstractFileIconProvider", "Folder", u"Папка"},
    {"QAbstractFileIconProvider", "Drive", u"Диск"},
    {"QAbstractFileIconProvider", "Shortcut", u"Ярлык"},
    {"QAbstractFileIconProvider", "Unknown", u"Неизвестно"},
};

} // namespace

QString QtTextsSupplement::translate(const char* context, const char* sourceText,
                                     const char*, int) const
{
    // strcmp must not be given a null pointer.
    if (context == nullptr || sourceText == nullptr)
        return {};
    for (const Text& text : Texts) {
        // Both must match: "Folder" under another context is a miss.
        if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
            return QString::fromUtf16(text.russian);
    }
    return {};
}

} // namespace kelvado
