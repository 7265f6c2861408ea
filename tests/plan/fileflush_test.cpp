// What a save asks of the disk, seen from inside the process: this program defines fsync()
// itself, so that the core's calls come here first. Each call is recorded with what the folder
// held at that moment, and may be made to fail.
#include "planfixtures.h"

#include "plan/fileerror.h"
#include "plan/fileio.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// Called with the path of the descriptor being flushed; a non-zero result fails the call with
// that errno value instead of flushing.
std::function<int(const std::filesystem::path&)> g_onFsync;

std::filesystem::path PathOf(int fd)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
}

} // namespace

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (g_onFsync) {
        if (const int error = g_onFsync(PathOf(fd)); error != 0) {
            errno = error;
            return -1;
        }
    }
    return next(fd);
}

namespace kelvado {
namespace {

namespace fs = std::filesystem;
using fixtures::FolderEntries;
using fixtures::ReadBytes;
using fixtures::WriteBytes;
using Bytes = std::vector<unsigned char>;

const Bytes OldBytes = {1, 2, 3, 4, 5};
const Bytes NewBytes = {9, 8, 7};

struct Flush {
    fs::path path;
    Bytes targetHeld;   // the target's content at the moment of the flush
    Bytes flushedHeld;  // the flushed file's content, for a file
};

class SaveFlushes : public testing::Test {
protected:
    SaveFlushes()
    {
        WriteBytes(target, OldBytes);
        g_onFsync = [this](const fs::path& path) {
            Flush flush{path, ReadBytes(target), {}};
            if (fs::is_regular_file(path))
                flush.flushedHeld = ReadBytes(path);
            flushes.push_back(flush);
            const int error = failures.empty() ? 0 : failures.front();
            if (!failures.empty())
                failures.erase(failures.begin());
            return error;
        };
    }
    ~SaveFlushes() override { g_onFsync = nullptr; }

    fixtures::TemporaryFolder folder;
    const fs::path target = folder.path() / "plan.kpl";
    std::vector<Flush> flushes;
    // The errno values with which the coming flushes fail, 0 for one that succeeds.
    std::vector<int> failures;
};

TEST_F(SaveFlushes, TheFileBeforeTheRenameAndTheFolderAfterIt)
{
    ASSERT_TRUE(WriteFileAtomically(target, NewBytes, WhenUnwritable::Throw));

    ASSERT_EQ(flushes.size(), 2u);
    // The new bytes are on the disk while the target still holds the old ones.
    EXPECT_EQ(flushes[0].path.parent_path(), fs::canonical(folder.path()));
    EXPECT_NE(flushes[0].path.filename(), target.filename());
    EXPECT_EQ(flushes[0].flushedHeld, NewBytes);
    EXPECT_EQ(flushes[0].targetHeld, OldBytes);
    // Then the folder, once the rename has put the new file in place.
    EXPECT_EQ(flushes[1].path, fs::canonical(folder.path()));
    EXPECT_EQ(flushes[1].targetHeld, NewBytes);
}

TEST_F(SaveFlushes, UseTemporaryNamesNoOneCanGuess)
{
    ASSERT_TRUE(WriteFileAtomically(target, NewBytes, WhenUnwritable::Throw));
    ASSERT_TRUE(WriteFileAtomically(target, OldBytes, WhenUnwritable::Throw));

    ASSERT_EQ(flushes.size(), 4u);
    const std::string first = flushes[0].path.filename().string();
    const std::string second = flushes[2].path.filename().string();
    const std::regex hiddenAndRandom(R"(\.plan\.kpl\.[A-Za-z0-9]{12})");
    EXPECT_TRUE(std::regex_match(first, hiddenAndRandom)) << first;
    EXPECT_TRUE(std::regex_match(second, hiddenAndRandom)) << second;
    EXPECT_NE(first, second);
}

TEST_F(SaveFlushes, AFailedFileFlushKeepsTheOldContentAndNoTemporaryFile)
{
    failures = {EIO};
    try {
        WriteFileAtomically(target, NewBytes, WhenUnwritable::Skip);
        FAIL() << "saved";
    } catch (const FileError& error) {
        EXPECT_EQ(error.cause(), FileError::Cause::Other);
        EXPECT_EQ(error.path(), target);
    }
    EXPECT_EQ(flushes.size(), 1u);
    EXPECT_EQ(ReadBytes(target), OldBytes);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{target});
}

// The rename has happened: the save is done, and reporting it as failed would have the user
// save again, or keep a window open, for a file that holds the new content.
TEST_F(SaveFlushes, AFailedFolderFlushStillCountsAsSaved)
{
    failures = {0, EIO};
    EXPECT_TRUE(WriteFileAtomically(target, NewBytes, WhenUnwritable::Throw));
    EXPECT_EQ(flushes.size(), 2u);
    EXPECT_EQ(ReadBytes(target), NewBytes);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{target});
}

TEST_F(SaveFlushes, AFileSystemThatCannotFlushStillSaves)
{
    failures = {EINVAL, EINVAL};
    ASSERT_TRUE(WriteFileAtomically(target, NewBytes, WhenUnwritable::Throw));
    EXPECT_EQ(ReadBytes(target), NewBytes);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{target});
}

} // namespace
} // namespace kelvado
