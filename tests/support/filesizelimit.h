#pragma once

#include <cstdint>

namespace kelvado::testsupport {

// Caps the size of the files this process writes, so that a write fails part way with EFBIG
// instead of the process being stopped by SIGXFSZ; the previous limit and signal handling come
// back when the guard ends, however the test leaves its scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    std::uint64_t m_previousSoft;
    void (*m_previousHandler)(int);
};

} // namespace kelvado::testsupport
