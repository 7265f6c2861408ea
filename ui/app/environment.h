#pragma once

#include "catalogue/resourcestore.h"
#include "common/userprompts.h"
#include "plan/randomsource.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace kelvado {

class DiaryAccess;

// What the windows take from outside the program's own logic. The application fills it with the
// real things; tests put in temporary folders and fakes.
struct Environment {
    UserPrompts* prompts = nullptr;
    const ResourceStore* resources = nullptr;
    // Where kelvado.cfg lives.
    std::filesystem::path settingsFolder;
    // Where the user's own photos are looked for, in this order, before the built-in drawings.
    QStringList photoFolders;
    // How often the details window moves on to the next photo; with none it never does by
    // itself, and a test moves it on.
    std::optional<std::chrono::milliseconds> photoPeriod = std::chrono::seconds(1);
    // The plan's random source; empty for the C library's rand.
    std::function<std::unique_ptr<RandomSource>()> makeRandom;
    // The training diary of this run, opened at its first use.
    DiaryAccess* diary = nullptr;
    // How often the workout window counts the rest down by a second; with none it never does
    // by itself, and a test counts.
    std::optional<std::chrono::milliseconds> restTick = std::chrono::seconds(1);
};

} // namespace kelvado
