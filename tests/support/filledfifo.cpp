/*
 * Creates a FIFO and fills it through a descriptor that the object holds until destruction.
 */
#include "support/filledfifo.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvado::testsupport {

FilledFifo::FilledFifo(const std::filesystem::path& path, std::span<const unsigned char> bytes)
{
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo " + path.string());
    // Read and write, so that opening does not wait for a reader.
    m_writer = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_writer < 0)
        throw std::system_error(errno, std::generic_category(), "open " + path.string());
    // With O_NONBLOCK, more bytes than the pipe has room for make this fail or fall short instead
    // of blocking.
    if (::write(m_writer, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        // Saved because close() may change errno.
        const int error = errno;
        ::close(m_writer);
        throw std::system_error(error, std::generic_category(), "write " + path.string());
    }
}

// The FIFO itself stays at its path.
FilledFifo::~FilledFifo()
{
    ::close(m_writer);
}

} // namespace kelvado::testsupport
