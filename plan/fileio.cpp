#include "plan/fileio.h"

#include "plan/fileerror.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace kelvado {

namespace {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode)
{
    errno = 0;
    return std::fopen(path.string().c_str(), mode);
}

int ErrnoOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

// Attempts at a free temporary name before giving up.
constexpr int TemporaryNameAttempts = 100;

std::filesystem::path TemporaryName(const std::filesystem::path& target, int attempt)
{
    std::string hidden = target.filename().string();
    hidden.insert(0, 1, '.');
    hidden += '.';
    hidden += std::to_string(attempt);
    hidden += ".tmp";
    std::filesystem::path name = target;
    name.replace_filename(hidden);
    return name;
}

} // namespace

int ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                  std::vector<unsigned char>& bytes)
{
    bytes.clear();
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
        return ErrnoOr(EIO);

    bytes.resize(maxBytes);
    errno = 0;
    const std::size_t count = std::fread(bytes.data(), 1, maxBytes, file);
    const bool failed = std::ferror(file) != 0;
    const int error = failed ? ErrnoOr(EIO) : 0;
    std::fclose(file);
    if (failed) {
        bytes.clear();
        return error;
    }
    bytes.resize(count);
    return 0;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const unsigned char> bytes,
                         WhenUnwritable whenUnwritable)
{
    std::filesystem::path temporary;
    std::FILE* file = nullptr;
    int openError = 0;
    for (int attempt = 0; attempt < TemporaryNameAttempts && file == nullptr; ++attempt) {
        temporary = TemporaryName(target, attempt);
        // "x": never reuse a file that someone else is writing.
        file = OpenFile(temporary, "wbx");
        if (file == nullptr) {
            openError = ErrnoOr(EIO);
            if (openError != EEXIST)
                break;
        }
    }
    if (file == nullptr) {
        if (whenUnwritable == WhenUnwritable::Skip)
            return false;
        throw FileError::FromErrno(openError, target);
    }

    int error = 0;
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        error = ErrnoOr(EIO);
    errno = 0;
    if (error == 0 && std::fflush(file) != 0)
        error = ErrnoOr(EIO);
    errno = 0;
    if (std::fclose(file) != 0 && error == 0)
        error = ErrnoOr(EIO);

    std::error_code ignored;
    if (error != 0) {
        std::filesystem::remove(temporary, ignored);
        throw FileError::FromErrno(error, target);
    }

    std::error_code renameError;
    std::filesystem::rename(temporary, target, renameError);
    if (renameError) {
        std::filesystem::remove(temporary, ignored);
        if (whenUnwritable == WhenUnwritable::Skip)
            return false;
        throw FileError::FromErrno(renameError.default_error_condition().value(), target);
    }
    return true;
}

} // namespace kelvado
