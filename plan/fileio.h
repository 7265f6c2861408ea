#pragma once

#include "plan/fileerror.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace kelvado {

// Reads at most maxBytes from the start of a regular file into bytes. Returns nothing on success,
// otherwise the cause, bytes then empty. A path naming anything but a regular file (a folder, a
// FIFO, a device, a socket) is refused as NotRegularFile before a byte is read, so that reading
// never blocks and never touches a device.
std::optional<FileError::Cause> ReadFileStart(const std::filesystem::path& path,
                                              std::size_t maxBytes,
                                              std::vector<unsigned char>& bytes);

// What WriteFileAtomically does when the target cannot be created or replaced at all, as opposed
// to a failure while its bytes are written.
enum class WhenUnwritable { Throw, Skip };

// Replaces the content of target with bytes in one step, with the guarantees of QSaveFile:
// - The bytes go to a new file with an unpredictable name in the target's folder, are flushed to
//   the disk (fsync), and only then is the file renamed over the target; the folder is flushed
//   after the rename. A crash or power cut leaves the old content or the new, never a mix or an
//   empty file.
// - A symlink is written through: the file at the end of the chain of links is replaced, the
//   links stay as they are. A dangling link gets its file created.
// - An existing target keeps its permission bits (rwx of user, group and others) and, as far as
//   the process may set them, its owner and group. A new file gets 0666 less the umask.
// - The temporary file never outlives the call, whatever fails.
// - Nothing is written in place: a folder in which no file can be created refuses the save with
//   access denied even when the target itself is writable, and a target that is not a regular
//   file (a folder, FIFO, device or socket) is refused as NotRegularFile and left alone.
// Throws FileError naming target. When the target cannot be created or replaced at all (the
// temporary file cannot be made, the rename fails, the target is not a regular file or its links
// cannot be followed), Skip returns false instead of throwing. A failure while the bytes are
// written or flushed always throws. Flushing the folder is the last step and a best effort:
// once the new content is in place, the target counts as written. Returns whether it was.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const unsigned char> bytes,
                         WhenUnwritable whenUnwritable);

} // namespace kelvado
