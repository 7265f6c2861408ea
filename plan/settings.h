#pragma once

#include "plan/trainingplan.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>

namespace kelvado {

inline constexpr const char* SettingsFileName = "kelvado.cfg";
inline constexpr std::size_t SettingsFileSize = 2;

// What survives between runs: whether machine exercises may be drawn, and the split type last
// chosen. A stored split type may be any value 0..255.
struct Settings {
    bool useMachines = true;
    SplitType splitType = SplitType::Random;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings held by the bytes of a settings file: byte 0 not zero is useMachines, byte 1 the
// split type as it stands. Defaults stand for the bytes the file lacks.
Settings DecodeSettings(std::span<const unsigned char> bytes);
std::array<unsigned char, SettingsFileSize> EncodeSettings(const Settings& settings);

// The settings stored in file; the defaults when it cannot be read or is not a regular file.
// Never waits, even on a FIFO in the file's place.
Settings ReadSettings(const std::filesystem::path& file);

// Stores the settings in file, creating its folder when missing, as WriteFileAtomically does.
// Returns false when the file cannot be created or replaced at all, which the caller passes
// over silently. Throws FileError for an error while the bytes are written.
bool WriteSettings(const std::filesystem::path& file, const Settings& settings);

} // namespace kelvado
