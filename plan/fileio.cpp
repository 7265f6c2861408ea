#include "plan/fileio.h"

#include <cerrno>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvado {

namespace {

namespace fs = std::filesystem;

// The kernel's own limit on the links followed in one path.
constexpr int MaxLinkDepth = 40;
// A link target longer than this is no path the system could open.
constexpr std::size_t MaxLinkTargetBytes = 1 << 16;
constexpr int TemporaryNameAttempts = 100;
constexpr std::size_t RandomPartLength = 12;
constexpr std::size_t MaxNameBytes = 255;

// The target cannot be created or replaced at all; thrown inside WriteFileAtomically only.
struct Unwritable {
    FileError::Cause cause;
};

[[noreturn]] void ThrowUnwritable(int error)
{
    throw Unwritable{FileError::CauseOf(error)};
}

// A file system that cannot flush a file says so with these; there is nothing more to do then.
bool FlushUnsupported(int error)
{
    return error == EINVAL || error == ENOTSUP;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }

    // Closes now; returns 0 or the errno value of a failed close.
    int Close()
    {
        const int fd = std::exchange(m_fd, -1);
        // On Linux the descriptor is gone even when close() is interrupted.
        return ::close(fd) != 0 && errno != EINTR ? errno : 0;
    }

private:
    int m_fd;
};

std::string ReadLink(const fs::path& link)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
        if (length < 0)
            ThrowUnwritable(errno);
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        // Possibly cut short: read again with more room.
        if (target.size() >= MaxLinkTargetBytes)
            ThrowUnwritable(ENAMETOOLONG);
        target.resize(target.size() * 2);
    }
}

// The path at the end of the chain of symlinks that starts at path (path itself when it is no
// link), and its status when something exists there.
fs::path FollowLinks(const fs::path& path, struct stat& status, bool& exists)
{
    fs::path current = path;
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno != ENOENT)
                ThrowUnwritable(errno);
            exists = false;
            return current;
        }
        if (!S_ISLNK(status.st_mode)) {
            exists = true;
            return current;
        }
        const fs::path linked = ReadLink(current);
        // A relative link is relative to the folder that holds it.
        current = linked.is_absolute() ? linked : current.parent_path() / linked;
    }
    ThrowUnwritable(ELOOP);
}

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string RandomPart()
{
    static constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string part;
    for (std::size_t i = 0; i < RandomPartLength; ++i)
        part += Alphabet[device() % Alphabet.size()];
    return part;
}

// A new file beside the final target with a hidden, unpredictable name (".plan.kpl.k3X9…"),
// removed again unless it was renamed over the target.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& finalTarget, mode_t mode) : m_fd(-1)
    {
        std::string name = finalTarget.filename().string();
        // The name must stay within the file system's limit however long the target's is.
        const std::size_t room = MaxNameBytes - 2 - RandomPartLength;
        if (name.size() > room)
            name.resize(room);
        const fs::path folder = FolderOf(finalTarget);
        for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
            fs::path candidate = folder / ("." + name + "." + RandomPart());
            const int fd = ::open(candidate.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            if (fd >= 0) {
                m_fd = fd;
                m_path = std::move(candidate);
                return;
            }
            if (errno != EEXIST)
                ThrowUnwritable(errno);
        }
        ThrowUnwritable(EEXIST);
    }

    ~TemporaryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_renamed)
            ::unlink(m_path.c_str());
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return m_fd; }
    const fs::path& path() const { return m_path; }

    int Close()
    {
        FileDescriptor file(std::exchange(m_fd, -1));
        return file.Close();
    }

    void Renamed() { m_renamed = true; }

private:
    int m_fd;
    fs::path m_path;
    bool m_renamed = false;
};

// Gives the new file the owner, group and permission bits of the file it replaces. Each is kept
// only as far as the process may set it; a file whose mode cannot be set stays 0600, so it never
// ends up more open than the one it replaces.
void TakeOverOwnerAndMode(int fd, const struct stat& replaced)
{
    struct stat created {};
    if (::fstat(fd, &created) == 0
        && (created.st_uid != replaced.st_uid || created.st_gid != replaced.st_gid)) {
        // Only the super-user may give a file away; others may still set a group they are in.
        if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid);
    }
    (void)::fchmod(fd, replaced.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
}

void WriteAll(int fd, std::span<const unsigned char> bytes, const fs::path& target)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw FileError::FromErrno(written < 0 ? errno : EIO, target);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

// Best effort: once the rename has put the new content in place, the save has happened, and
// a folder that cannot be flushed (or opened for it) does not make it a failure.
void FlushFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    FileDescriptor directory(fd);
    (void)::fsync(directory.get());
}

void ReplaceContent(const fs::path& target, std::span<const unsigned char> bytes)
{
    struct stat existing {};
    bool exists = false;
    const fs::path finalTarget = FollowLinks(target, existing, exists);
    if (exists && !S_ISREG(existing.st_mode))
        throw Unwritable{FileError::Cause::NotRegularFile};
    if (!finalTarget.has_filename())
        ThrowUnwritable(EISDIR);

    // Until it has the replaced file's mode, the new file is readable by its owner alone.
    TemporaryFile temporary(finalTarget, exists ? S_IRUSR | S_IWUSR : 0666);
    if (exists)
        TakeOverOwnerAndMode(temporary.fd(), existing);

    WriteAll(temporary.fd(), bytes, target);
    if (::fsync(temporary.fd()) != 0 && !FlushUnsupported(errno))
        throw FileError::FromErrno(errno, target);
    if (const int error = temporary.Close(); error != 0)
        throw FileError::FromErrno(error, target);

    if (::rename(temporary.path().c_str(), finalTarget.c_str()) != 0)
        ThrowUnwritable(errno);
    temporary.Renamed();
    FlushFolder(FolderOf(finalTarget));
}

} // namespace

std::optional<FileError::Cause> ReadFileStart(const std::filesystem::path& path,
                                              std::size_t maxBytes,
                                              std::vector<unsigned char>& bytes)
{
    bytes.clear();
    struct stat status {};
    // Checked before opening: opening a FIFO waits for a writer, opening a device may act on it.
    if (::stat(path.c_str(), &status) != 0)
        return FileError::CauseOf(errno);
    if (!S_ISREG(status.st_mode))
        return FileError::Cause::NotRegularFile;

    // Non-blocking, so that a FIFO put in the file's place since does not block the open either.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return FileError::CauseOf(errno);
    FileDescriptor file(fd);
    if (::fstat(file.get(), &status) != 0)
        return FileError::CauseOf(errno);
    if (!S_ISREG(status.st_mode))
        return FileError::Cause::NotRegularFile;

    bytes.resize(maxBytes);
    std::size_t count = 0;
    while (count < maxBytes) {
        const ssize_t got = ::read(file.get(), bytes.data() + count, maxBytes - count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            bytes.clear();
            return FileError::CauseOf(errno);
        }
        if (got == 0)
            break;
        count += static_cast<std::size_t>(got);
    }
    bytes.resize(count);
    return std::nullopt;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const unsigned char> bytes,
                         WhenUnwritable whenUnwritable)
{
    try {
        ReplaceContent(target, bytes);
        return true;
    } catch (const Unwritable& unwritable) {
        if (whenUnwritable == WhenUnwritable::Skip)
            return false;
        throw FileError(unwritable.cause, target);
    }
}

} // namespace kelvado
