#pragma once

#include <filesystem>
#include <span>

namespace kelvado::testsupport {

// A FIFO at path whose writer has put bytes in it and stays open: a reader that opened the FIFO
// would take them at once instead of waiting, so that a test of code that must refuse FIFOs
// fails rather than hangs should the file type go unchecked. The writer closes with the object.
class FilledFifo {
public:
    // Throws std::system_error when the FIFO cannot be made or filled.
    FilledFifo(const std::filesystem::path& path, std::span<const unsigned char> bytes);
    ~FilledFifo();

    FilledFifo(const FilledFifo&) = delete;
    FilledFifo& operator=(const FilledFifo&) = delete;

private:
    int m_writer = -1;
};

} // namespace kelvado::testsupport
