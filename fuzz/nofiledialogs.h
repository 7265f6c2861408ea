#pragma once

#include "plan/filedialogs.h"

namespace kelvado::fuzz {

// The plans under fuzzing never ask for a file.
class NoFileDialogs final : public FileDialogs {
public:
    std::optional<std::filesystem::path> Choose(const FileDialogRequest&) override
    {
        return std::nullopt;
    }
};

} // namespace kelvado::fuzz
