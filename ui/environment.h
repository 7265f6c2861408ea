#pragma once

#include "catalogue/resourcestore.h"
#include "plan/randomsource.h"
#include "ui/userprompts.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

namespace kelvado {

// What the windows take from outside the program's own logic. The application fills it with the
// real things; tests put in temporary folders and fakes.
struct Environment {
    UserPrompts* prompts = nullptr;
    const ResourceStore* resources = nullptr;
    // Where kelvado.cfg lives.
    std::filesystem::path settingsFolder;
    // Where the photos are; empty for the program file's folder, asked anew at every use.
    QString photoFolder;
    // The plan's random source; empty for the C library's rand.
    std::function<std::unique_ptr<RandomSource>()> makeRandom;
};

} // namespace kelvado
