/*
 * Lowers the soft RLIMIT_FSIZE on construction and puts it back on destruction, ignoring SIGXFSZ
 * in between.
 */
#include "support/filesizelimit.h"

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

namespace kelvado::testsupport {

FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot read the file size limit");
    m_previousSoft = limit.rlim_cur;
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as read, since a process without privileges could not raise it again.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        // The destructor does not run after this throw.
        std::signal(SIGXFSZ, m_previousHandler);
        throw std::runtime_error("cannot limit the file size");
    }
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previousSoft;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}

} // namespace kelvado::testsupport
