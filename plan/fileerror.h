#pragma once

#include <filesystem>
#include <stdexcept>

namespace kelvado {

// A file that could not be opened, created, read or written. The core never catches it; the
// user interface reports it where it dispatched the command.
class FileError : public std::runtime_error {
public:
    enum class Cause {
        NotFound,
        AccessDenied,
        DiskFull,
        NotRegularFile, // a folder, FIFO, device or socket where a file was expected
        Other,
    };

    FileError(Cause cause, std::filesystem::path path);

    // The cause that the C library's errno value stands for.
    static Cause CauseOf(int error);
    static FileError FromErrno(int error, std::filesystem::path path);

    Cause cause() const { return m_cause; }
    const std::filesystem::path& path() const { return m_path; }

private:
    Cause m_cause;
    std::filesystem::path m_path;
};

// Bytes, or the file they were read from, that cannot be a plan of this catalogue.
class PlanFileRejected : public std::runtime_error {
public:
    enum class Reason {
        TooShort,        // fewer than 36 bytes
        UnknownExercise, // an id at or beyond the catalogue's size
    };

    // path is empty for bytes that came from no file.
    explicit PlanFileRejected(Reason reason, std::filesystem::path path = {});

    Reason reason() const { return m_reason; }
    const std::filesystem::path& path() const { return m_path; }

private:
    Reason m_reason;
    std::filesystem::path m_path;
};

} // namespace kelvado
