/*
 * Exercises ReadSettings() and WriteSettings() against real files in a temporary folder. The
 * stored form is two bytes, the machine flag and then the split type, and missing bytes fall back
 * to the defaults of machines on and type 3. The tests separate two outcomes of a write that
 * cannot be done: an obstacle in the way makes it return false, while an error during the writing
 * itself throws a FileError. In both cases what was stored before must survive, and several tests
 * also list the folder to catch leftover files.
 */
#include "planfixtures.h"

#include "plan/fileerror.h"
#include "plan/settings.h"

#include "support/filesizelimit.h"
#include "support/filledfifo.h"
#include "support/permissionchecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelvado {
namespace {

namespace fs = std::filesystem;
using fixtures::FolderEntries;
using fixtures::ReadBytes;
using fixtures::WriteBytes;
using Bytes = std::vector<unsigned char>;

struct SettingsCase {
    std::string name;
    std::optional<Bytes> stored; // nothing: no file
    bool useMachines;
    // Kept as an int because stored values such as 7 or 255 go beyond the presets and must still
    // compare exactly.
    int splitType;
    // What the file holds after the settings just read are written back, which need not equal the
    // stored bytes.
    Bytes rewritten;
};

// Test names list the case by its name alone.
void PrintTo(const SettingsCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsFile : public testing::TestWithParam<SettingsCase> {
protected:
    fixtures::TemporaryFolder folder;
    // Initialised from folder, so folder has to be declared before it.
    const fs::path file = folder.path() / "kelvado.cfg";
};

TEST_P(SettingsFile, LoadsAndRewritesTheStoredBytes)
{
    const SettingsCase& c = GetParam();
    if (c.stored)
        WriteBytes(file, *c.stored);

    const Settings settings = ReadSettings(file);
    EXPECT_EQ(settings.useMachines, c.useMachines);
    EXPECT_EQ(static_cast<int>(settings.splitType), c.splitType);

    EXPECT_TRUE(WriteSettings(file, settings));
    EXPECT_EQ(ReadBytes(file), c.rewritten);
    // The settings file must be the only entry, so a helper file left by the write would show up
    // here.
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{file});
}

// Writing back normalises the file to two bytes: a flag of 5 becomes 1, a lone byte gains the
// default type 3, and anything after the second byte is dropped. The split type is the exception
// and passes through unchanged, even at 255.
INSTANTIATE_TEST_SUITE_P(
    StoredBytes, SettingsFile,
    testing::Values(
        SettingsCase{"no_file", std::nullopt, true, 3, {1, 3}},
        SettingsCase{"empty_file", Bytes{}, true, 3, {1, 3}},
        SettingsCase{"one_byte_machines_off", Bytes{0}, false, 3, {0, 3}},
        SettingsCase{"one_byte_machines_on", Bytes{5}, true, 3, {1, 3}},
        SettingsCase{"machines_off_preset2", Bytes{0, 2}, false, 2, {0, 2}},
        SettingsCase{"any_nonzero_byte_is_on", Bytes{5, 1}, true, 1, {1, 1}},
        SettingsCase{"machines_on_preset0", Bytes{1, 0}, true, 0, {1, 0}},
        // Values above 3 reach the window as they stand; its radio buttons turn them into 3.
        SettingsCase{"split_type_above_three", Bytes{1, 7}, true, 7, {1, 7}},
        SettingsCase{"split_type_255", Bytes{0, 255}, false, 255, {0, 255}},
        SettingsCase{"longer_file", Bytes{1, 2, 0xAA, 0xBB}, true, 2, {1, 2}}),
    [](const auto& info) { return info.param.name; });

TEST(Settings, StoresTheSplitTypeAndTheMachineFlag)
{
    fixtures::TemporaryFolder folder;
    const fs::path file = folder.path() / "kelvado.cfg";
    // The second write below goes over this file, so replacing existing settings is covered as
    // well.
    EXPECT_TRUE(WriteSettings(file, {false, SplitType::BackTriceps_ChestBiceps_Legs}));
    EXPECT_EQ(ReadBytes(file), (Bytes{0, 1}));

    EXPECT_TRUE(WriteSettings(file, {true, SplitType::Random}));
    EXPECT_EQ(ReadBytes(file), (Bytes{1, 3}));
}

TEST(Settings, WritingCreatesTheMissingFolder)
{
    fixtures::TemporaryFolder folder;
    // Two folder levels are missing, so creating just the parent would not be enough.
    const fs::path file = folder.path() / "config" / "kelvado" / "kelvado.cfg";

    EXPECT_TRUE(WriteSettings(file, {true, SplitType::BackChest_ShouldersArms_Legs}));

    EXPECT_EQ(ReadBytes(file), (Bytes{1, 2}));
}

// What may stand in the settings' way. Reading gives the defaults at once, never waiting; writing
// is skipped silently and leaves whatever stood there as it was.
struct ObstacleCase {
    std::string name;
    // Puts the obstacle in place for the settings file at file; may hold on to what it made.
    std::function<std::shared_ptr<void>(const fs::path& file)> make;
    // Set for obstacles made of permission bits, which mean nothing to a process that may bypass
    // them; the test is then skipped.
    bool needsPermissionChecks = false;
};

void PrintTo(const ObstacleCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsObstacle : public testing::TestWithParam<ObstacleCase> {
protected:
    fixtures::TemporaryFolder folder;
};

TEST_P(SettingsObstacle, GivesDefaultsAndIsSkippedOnWrite)
{
    const ObstacleCase& c = GetParam();
    const fs::path file = folder.path() / "config" / "kelvado.cfg";
    fs::create_directory(folder.path() / "config");
    // Held until the test ends, so whatever the obstacle keeps alive is still there for the final
    // comparison.
    const std::shared_ptr<void> obstacle = c.make(file);
    // Takes a snapshot of paths and contents. Only regular files are opened, since reading a FIFO
    // could block; other entries are recorded by path with no bytes.
    const auto entries = [&] {
        std::vector<std::pair<fs::path, Bytes>> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            const bool file = entry.is_regular_file() && !entry.is_symlink();
            found.emplace_back(entry.path(), file ? ReadBytes(entry.path()) : Bytes{});
        }
        return found;
    };
    const auto before = entries();

    Settings read;
    // Starts as true so that the check for false passes only if the write really returned it.
    bool written = true;
    {
        // Lives only within this block, so the snapshot after it is taken once checks is gone.
        const testsupport::PermissionChecks checks;
        if (c.needsPermissionChecks && !checks.enforced())
            GTEST_SKIP() << "permission bits cannot be made to hold for this process";
        read = ReadSettings(file);
        EXPECT_NO_THROW(written = WriteSettings(file, {false, SplitType::ChestArms_BackShoulders_Legs}));
    }
    // The obstacles that hold settings store machines off and type 2, so getting the defaults
    // shows that those bytes were not used.
    EXPECT_EQ(read, Settings{});
    EXPECT_FALSE(written);
    EXPECT_EQ(entries(), before);
}

// Differs from the defaults in both bytes, so a test can tell a real read from a fallback.
const Bytes StoredMachinesOffPreset2 = {0, 2};

INSTANTIATE_TEST_SUITE_P(
    InTheWay, SettingsObstacle,
    testing::Values(
        ObstacleCase{"folder_in_the_files_place",
                     [](const fs::path& file) {
                         fs::create_directory(file);
                         // A file inside makes the folder non-empty, and the snapshot shows
                         // whether it was touched.
                         WriteBytes(file / "inside", StoredMachinesOffPreset2);
                         return std::shared_ptr<void>();
                     }},
        ObstacleCase{"fifo_in_the_files_place",
                     [](const fs::path& file) -> std::shared_ptr<void> {
                         // The FIFO offers valid settings, so a reader that accepted them would
                         // return something other than the defaults.
                         return std::make_shared<testsupport::FilledFifo>(file, StoredMachinesOffPreset2);
                     }},
        ObstacleCase{"folder_that_is_a_file",
                     [](const fs::path& file) {
                         // The config folder is still empty here, so a plain remove is enough to
                         // free its name for the file.
                         fs::remove(file.parent_path());
                         WriteBytes(file.parent_path(), {});
                         return std::shared_ptr<void>();
                     }},
        ObstacleCase{"file_without_read_permission_in_a_read_only_folder",
                     [](const fs::path& file) {
                         // The order matters: the file is created while the folder can still be
                         // written to, and the folder loses its write permission last.
                         WriteBytes(file, StoredMachinesOffPreset2);
                         fs::permissions(file, fs::perms::none);
                         fs::permissions(file.parent_path(),
                                         fs::perms::owner_read | fs::perms::owner_exec);
                         return std::shared_ptr<void>();
                     },
                     true}),
    [](const auto& info) { return info.param.name; });

// A folder that may not be changed keeps the file that is in it: it is still read, and the
// write is passed over without a word.
TEST(Settings, ReadOnlyFolderKeepsItsFileAndSkipsTheWrite)
{
    fixtures::TemporaryFolder folder;
    const fs::path config = folder.path() / "config";
    fs::create_directory(config);
    const fs::path file = config / "kelvado.cfg";
    WriteBytes(file, StoredMachinesOffPreset2);
    // Read and execute without write still lets the file be found and opened, but no entry can be
    // added, renamed or removed.
    fs::permissions(config, fs::perms::owner_read | fs::perms::owner_exec);

    Settings read;
    bool written = true;
    {
        const testsupport::PermissionChecks checks;
        if (!checks.enforced())
            GTEST_SKIP() << "permission bits cannot be made to hold for this process";
        read = ReadSettings(file);
        EXPECT_NO_THROW(written = WriteSettings(file, {true, SplitType::Random}));
    }
    // Not reached when the test is skipped above; the temporary folder's destructor then gives the
    // rights back.
    fs::permissions(config, fs::perms::owner_all);
    // These are the stored bytes 0 and 2, so the file was read and not replaced by the defaults.
    EXPECT_EQ(read, (Settings{false, SplitType::BackChest_ShouldersArms_Legs}));
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(file), StoredMachinesOffPreset2);
    EXPECT_EQ(FolderEntries(config), std::vector{file});
}

// Settings kept in a folder of dotfiles and linked into place stay there, and the link stays.
TEST(Settings, LinkedFileIsWrittenThrough)
{
    fixtures::TemporaryFolder folder;
    fs::create_directory(folder.path() / "dotfiles");
    fs::create_directory(folder.path() / "config");
    WriteBytes(folder.path() / "dotfiles" / "kelvado.cfg", {0, 2});
    const fs::path file = folder.path() / "config" / "kelvado.cfg";
    // A relative target is resolved from the folder holding the link, so it climbs out of config
    // first.
    fs::create_symlink("../dotfiles/kelvado.cfg", file);

    EXPECT_FALSE(ReadSettings(file).useMachines);
    EXPECT_TRUE(WriteSettings(file, {true, SplitType::BackTriceps_ChestBiceps_Legs}));

    // Renaming a new file over this path would turn the link into a regular file, so both the link
    // and the bytes at its target are checked.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadBytes(folder.path() / "dotfiles" / "kelvado.cfg"), (Bytes{1, 1}));
    EXPECT_EQ(FolderEntries(folder.path() / "dotfiles"),
              std::vector{folder.path() / "dotfiles" / "kelvado.cfg"});
}

TEST(Settings, ErrorWhileWritingIsAFileErrorAndKeepsTheOldFile)
{
    fixtures::TemporaryFolder folder;
    const fs::path file = folder.path() / "kelvado.cfg";
    WriteBytes(file, {0, 2});
    {
        // Settings take two bytes, so a limit of 1 makes the write fail partway. The limit ends
        // with this block, before the results are checked.
        const testsupport::FileSizeLimit limit(1);
        try {
            WriteSettings(file, {true, SplitType::Random});
            FAIL() << "written past the file size limit";
        } catch (const FileError& error) {
            // The error must name the path the caller passed in, not that of any helper file.
            EXPECT_EQ(error.path(), file);
        }
    }
    // The old bytes must be intact: a write that truncated the file before failing would be caught
    // here.
    EXPECT_EQ(ReadBytes(file), (Bytes{0, 2}));
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{file});
}

} // namespace
} // namespace kelvado
