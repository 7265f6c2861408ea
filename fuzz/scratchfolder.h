#pragma once

#include <filesystem>

namespace kelvado::fuzz {

// A fresh, empty settings folder for a fuzzed plan, so that no real settings file is read;
// removed with its content when destroyed.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace kelvado::fuzz
