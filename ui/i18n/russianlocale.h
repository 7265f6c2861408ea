#pragma once

namespace kelvado {

// Makes Russian the locale of everything Qt formats: numbers, sizes and dates, in the program's
// own windows and in Qt's dialogs. Call it before the application object is built: Qt's file
// dialogs format with the system locale, which Qt reads from the environment (LC_ALL, LC_*,
// LANG) when the application object is built. Character handling keeps the user's own locale.
void useRussianLocale();

} // namespace kelvado
