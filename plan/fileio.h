#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace kelvado {

// Reads at most maxBytes from the start of the file into bytes. Returns 0, or the errno value of
// a failed open or read; bytes is then empty.
int ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                  std::vector<unsigned char>& bytes);

// What WriteFileAtomically does when the target cannot be created or replaced at all, as opposed
// to a failure while its bytes are written.
enum class WhenUnwritable { Throw, Skip };

// Writes bytes to a new file beside target and renames it over target once every byte is written
// and flushed, so that a failure leaves an existing target as it was. Throws FileError (naming
// target) when writing fails, and when the target cannot be created or replaced unless told to
// skip; returns whether the target was written. The temporary file never outlives the call.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const unsigned char> bytes,
                         WhenUnwritable whenUnwritable);

} // namespace kelvado
