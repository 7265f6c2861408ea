#include "i18n/russianlocale.h"

#include <QLocale>

#include <clocale>
#include <cstdlib>
#include <string>

namespace kelvado {

namespace {

constexpr const char* RussianLocaleName = "ru_RU.UTF-8";

// The categories Qt takes its system locale from, apart from LC_ALL, which overrides them all.
constexpr const char* FormattingCategories[] = {"LC_NUMERIC", "LC_TIME", "LC_MONETARY",
                                                "LC_MESSAGES"};

} // namespace

void useRussianLocale()
{
    // The user's character handling, as the application object would set it up.
    std::setlocale(LC_ALL, "");
    const std::string userCharacters = std::setlocale(LC_CTYPE, nullptr);

    // LC_ALL would override the Russian categories; it moves to character handling alone.
    if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
        ::setenv("LC_CTYPE", all, 1);
        ::unsetenv("LC_ALL");
    }
    for (const char* category : FormattingCategories)
        ::setenv(category, RussianLocaleName, 1);

    // A system without a Russian C locale would now fall back to "C" altogether when the
    // application object calls setlocale; character handling is put back to the user's.
    if (std::setlocale(LC_ALL, "") == nullptr)
        std::setlocale(LC_CTYPE, userCharacters.c_str());

    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

} // namespace kelvado
