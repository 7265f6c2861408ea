/*
 * Checks WriteFileAtomically and ReadFileStart against real files in a temporary folder. A test
 * prepares the folder, makes the call and then compares the bytes, the mode or kind of the target,
 * and the list of folder entries, where a forgotten temporary file would show. With
 * WhenUnwritable::Throw a refusal arrives as a FileError, with WhenUnwritable::Skip as a false
 * result. Links are followed to the file they lead to, while a folder, FIFO or socket at the end
 * of the path is refused for writing and for reading.
 */
#include "planfixtures.h"
#include "support/filledfifo.h"
#include "support/umask.h"

#include "plan/fileerror.h"
#include "plan/fileio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvado {
namespace {

namespace fs = std::filesystem;
using fixtures::FolderEntries;
using fixtures::ReadBytes;
using fixtures::TemporaryFolder;
using fixtures::WriteBytes;
using Bytes = std::vector<unsigned char>;

// Longer than NewBytes, so writing over the old content without cutting it off would show as 9, 8,
// 7, 4, 5.
const Bytes OldBytes = {1, 2, 3, 4, 5};
const Bytes NewBytes = {9, 8, 7};

// Uses lstat, so a symbolic link is described itself and not what it leads to. The return type
// needs the word struct because stat also names a function. If the call fails, the test is marked
// as failed and an all-zero status comes back.
struct stat StatusOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

mode_t ModeOf(const fs::path& path)
{
    // Keeps the permission, set-ID and sticky bits and drops the file type: 0100640 becomes 0640.
    return StatusOf(path).st_mode & 07777;
}

using testsupport::Umask;

class FileSaving : public testing::Test {
protected:
    fs::path File(const std::string& name = "plan.kpl") const { return folder.path() / name; }

    TemporaryFolder folder;
};

class KeptPermissions : public testing::TestWithParam<mode_t> {};

// A plan the user keeps private stays private after a save, whatever the umask.
TEST_P(KeptPermissions, AnExistingTargetKeepsItsPermissionBits)
{
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "plan.kpl";
    WriteBytes(file, OldBytes);
    ASSERT_EQ(::chmod(file.c_str(), GetParam()), 0);
    // A new file under this mask would get 0666 less 022, that is 0644. No row has that mode, so a
    // save that forgot to carry the old mode over cannot pass.
    const Umask umask(022);

    // In the row 0444 the old file may not be written, yet the save succeeds: renaming over a file
    // needs write permission on the folder, not on the file.
    ASSERT_TRUE(WriteFileAtomically(file, NewBytes, WhenUnwritable::Throw));

    EXPECT_EQ(ReadBytes(file), NewBytes);
    EXPECT_EQ(ModeOf(file), GetParam()) << std::oct << ModeOf(file);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{file});
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptPermissions, testing::Values(0600, 0640, 0604, 0444, 0755),
                         [](const auto& info) {
                             // Takes the octal digits one by one: 0640 gives 6, 4 and 0, so
                             // mode_640. Converting the whole value would give the decimal 416.
                             return "mode_" + std::to_string((info.param >> 6) & 7)
                                 + std::to_string((info.param >> 3) & 7) + std::to_string(info.param & 7);
                         });

TEST_F(FileSaving, ANewFileGetsTheUsualModeLessTheUmask)
{
    {
        // 0666 less 027 is 0640, and 0666 less 002 in the next block is 0664. The blocks keep the
        // masks apart, as each Umask object ends with its own.
        const Umask umask(027);
        ASSERT_TRUE(WriteFileAtomically(File("a.kpl"), NewBytes, WhenUnwritable::Throw));
    }
    {
        const Umask umask(002);
        ASSERT_TRUE(WriteFileAtomically(File("b.kpl"), NewBytes, WhenUnwritable::Throw));
    }
    EXPECT_EQ(ModeOf(File("a.kpl")), 0640u);
    EXPECT_EQ(ModeOf(File("b.kpl")), 0664u);
}

TEST_F(FileSaving, AnExistingTargetKeepsItsOwnerWhereAllowed)
{
    // For other users the chown in the setup would fail before the save is reached.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the super-user may give a file to another user";
    WriteBytes(File(), OldBytes);
    ASSERT_EQ(::chown(File().c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(File().c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(File(), NewBytes, WhenUnwritable::Throw));

    const struct stat status = StatusOf(File());
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(File()), NewBytes);
}

// A settings or plan file kept elsewhere (in a folder of dotfiles, say) and linked into place.
struct LinkCase {
    std::string name;
    // The first link is the path that gets written, so the list must not be empty.
    std::vector<std::pair<std::string, std::string>> links; // link name in "links" → its target
    // False leaves the links without a file at their end, which the save then has to create.
    bool targetExists;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// LinkCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkedTarget : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkedTarget, IsWrittenThroughAndTheLinksStay)
{
    const LinkCase& c = GetParam();
    const TemporaryFolder folder;
    const fs::path real = folder.path() / "dotfiles";
    const fs::path links = folder.path() / "links";
    fs::create_directory(real);
    fs::create_directory(links);
    if (c.targetExists)
        WriteBytes(real / "kelvado.cfg", OldBytes);
    for (const auto& [name, target] : c.links) {
        // "@" stands for the test's folder, so that a row can name an absolute target.
        const std::string resolved = target.front() == '@' ? folder.path().string() + target.substr(1)
                                                           : target;
        // A link can be made before its target exists; the dangling row and the first link of the
        // chain rely on that. Relative targets count from the folder of the link, so "../dotfiles"
        // leads from links to its sibling.
        fs::create_symlink(resolved, links / name);
    }
    const fs::path entry = links / c.links.front().first;

    ASSERT_TRUE(WriteFileAtomically(entry, NewBytes, WhenUnwritable::Throw));

    // If the link itself had been replaced, the new bytes would be in the links folder and this
    // file would be old or absent.
    EXPECT_EQ(ReadBytes(real / "kelvado.cfg"), NewBytes);
    EXPECT_EQ(FolderEntries(real), std::vector{real / "kelvado.cfg"});
    std::vector<fs::path> linkPaths;
    for (const auto& [name, target] : c.links) {
        linkPaths.push_back(links / name);
        EXPECT_TRUE(fs::is_symlink(links / name)) << name;
    }
    // Vector equality depends on order, so the expected paths are sorted whatever order a row
    // lists them in.
    std::sort(linkPaths.begin(), linkPaths.end());
    EXPECT_EQ(FolderEntries(links), linkPaths);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedTarget,
    testing::Values(
        LinkCase{"relative_link", {{"kelvado.cfg", "../dotfiles/kelvado.cfg"}}, true},
        LinkCase{"absolute_link", {{"kelvado.cfg", "@/dotfiles/kelvado.cfg"}}, true},
        LinkCase{"chain_of_links",
                 {{"kelvado.cfg", "second.cfg"}, {"second.cfg", "../dotfiles/kelvado.cfg"}}, true},
        LinkCase{"dangling_link", {{"kelvado.cfg", "../dotfiles/kelvado.cfg"}}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(FileSaving, ALinkThatLeadsInACircleIsRefused)
{
    fs::create_symlink("b.kpl", File("a.kpl"));
    fs::create_symlink("a.kpl", File("b.kpl"));
    // a.kpl leads to b.kpl and back, so following the links never arrives at a file. Both ways of
    // reporting the refusal must leave the two links standing.
    EXPECT_THROW(WriteFileAtomically(File("a.kpl"), NewBytes, WhenUnwritable::Throw), FileError);
    EXPECT_FALSE(WriteFileAtomically(File("a.kpl"), NewBytes, WhenUnwritable::Skip));
    EXPECT_TRUE(fs::is_symlink(File("a.kpl")));
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector{File("a.kpl"), File("b.kpl")}));
}

// A FIFO, a folder, a socket or a device where the file should be: replacing it would destroy
// something that is not the user's plan, writing into it could block or act on a device.
enum class Obstacle { Folder, Fifo, Socket, LinkToFifo };

struct ObstacleCase {
    std::string name;
    Obstacle obstacle;
};

void PrintTo(const ObstacleCase& c, std::ostream* os)
{
    *os << c.name;
}

// The constructor puts the obstacle at target before the test body runs. On the way out the socket
// is closed and the FIFO object destroyed before the folder, which is declared first and therefore
// goes last.
class NotARegularFile : public testing::TestWithParam<ObstacleCase> {
protected:
    NotARegularFile()
    {
        switch (GetParam().obstacle) {
        case Obstacle::Folder:
            fs::create_directory(target);
            break;
        case Obstacle::Fifo:
            m_fifo = std::make_unique<testsupport::FilledFifo>(target, OldBytes);
            break;
        case Obstacle::LinkToFifo:
            m_fifo = std::make_unique<testsupport::FilledFifo>(folder.path() / "pipe", OldBytes);
            fs::create_symlink("pipe", target);
            break;
        case Obstacle::Socket:
            BindSocket();
            break;
        }
        // Taken once the obstacle is in place, so equality after the save means that no entry came
        // or went.
        before = FolderEntries(folder.path());
    }

    ~NotARegularFile() override
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    // Kept out of the constructor because the ASSERT macros compile only in functions that return
    // void.
    void BindSocket()
    {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = target.string();
        // Strictly less, so that at least one zero byte of the cleared array remains to end the
        // copied path.
        ASSERT_LT(path.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.data(), path.size());
        // Binding is what creates the socket file at target.
        ASSERT_EQ(::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }

    // The kind of thing found at target, links not followed.
    mode_t KindAtTarget() const { return StatusOf(target).st_mode & S_IFMT; }

    TemporaryFolder folder;
    // Has to follow folder, since members are initialised in the order of declaration and this one
    // reads it.
    const fs::path target = folder.path() / "plan.kpl";
    std::vector<fs::path> before;

private:
    int m_socket = -1;
    std::unique_ptr<testsupport::FilledFifo> m_fifo;
};

TEST_P(NotARegularFile, IsNeverReplaced)
{
    // For the link to a FIFO this is the kind of the link, so the later comparison also shows that
    // the link was not replaced.
    const mode_t kind = KindAtTarget();
    try {
        WriteFileAtomically(target, NewBytes, WhenUnwritable::Throw);
        FAIL() << "written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.cause(), FileError::Cause::NotRegularFile);
        // The error names the path asked for: in the link case plan.kpl, not pipe.
        EXPECT_EQ(error.path(), target);
    }
    EXPECT_FALSE(WriteFileAtomically(target, NewBytes, WhenUnwritable::Skip));

    EXPECT_EQ(KindAtTarget(), kind);
    EXPECT_EQ(FolderEntries(folder.path()), before);
}

TEST_P(NotARegularFile, IsNeverRead)
{
    // Starts non-empty, so the check for empty proves that a refused read clears the buffer.
    Bytes bytes = {1};
    // No more than a FIFO's writer has put in, so that a reader that opened it would not wait.
    EXPECT_EQ(ReadFileStart(target, OldBytes.size(), bytes), FileError::Cause::NotRegularFile);
    EXPECT_TRUE(bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Obstacles, NotARegularFile,
                         testing::Values(ObstacleCase{"folder", Obstacle::Folder},
                                         ObstacleCase{"fifo", Obstacle::Fifo},
                                         ObstacleCase{"socket", Obstacle::Socket},
                                         ObstacleCase{"link_to_a_fifo", Obstacle::LinkToFifo}),
                         [](const auto& info) { return info.param.name; });

// Temporary files a crash left behind, in the naming of any earlier scheme, never stop a save.
TEST_F(FileSaving, LeftoverTemporaryFilesDoNotStopSaving)
{
    WriteBytes(File(), OldBytes);
    std::vector<fs::path> leftovers = {File()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        leftovers.push_back(File(".plan.kpl." + std::to_string(attempt) + ".tmp"));
        WriteBytes(leftovers.back(), OldBytes);
    }
    // Text order is not counting order: .plan.kpl.10.tmp sorts before .plan.kpl.2.tmp.
    std::sort(leftovers.begin(), leftovers.end());

    ASSERT_TRUE(WriteFileAtomically(File(), NewBytes, WhenUnwritable::Throw));

    EXPECT_EQ(ReadBytes(File()), NewBytes);
    EXPECT_EQ(FolderEntries(folder.path()), leftovers);
}

TEST_F(FileSaving, AVeryLongNameStillGetsATemporaryFile)
{
    // Common file systems allow 255 bytes in a name, so a temporary name made by adding more than
    // five characters to this one would be refused.
    const std::string name(250, 'p');
    ASSERT_TRUE(WriteFileAtomically(File(name), NewBytes, WhenUnwritable::Throw));
    EXPECT_EQ(ReadBytes(File(name)), NewBytes);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{File(name)});
}

TEST_F(FileSaving, ReadsAtMostTheAskedBytesThroughALink)
{
    WriteBytes(File(), OldBytes);
    fs::create_symlink("plan.kpl", File("link.kpl"));
    Bytes bytes;
    EXPECT_EQ(ReadFileStart(File("link.kpl"), 3, bytes), std::nullopt);
    EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
    // A limit above the file size is no error. The five bytes replace the three from the first
    // call and are not appended to them.
    EXPECT_EQ(ReadFileStart(File("link.kpl"), 36, bytes), std::nullopt);
    EXPECT_EQ(bytes, OldBytes);
}

} // namespace
} // namespace kelvado
