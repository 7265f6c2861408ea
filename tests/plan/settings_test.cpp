/*
 * Checks how a TrainingPlan loads and saves kelvado.cfg, a file of two bytes: the machine flag,
 * then the split type. Building a SettingsPlan does the loading, so a test prepares the folder
 * first, builds the plan, calls WriteSettings and compares the raw bytes left on disk. A file that
 * is absent or cannot be read gives machines on and Random, stored as 3. A save that finds no
 * usable place is skipped without an exception, while one that fails during the writing throws
 * FileError and leaves the old bytes.
 */
#include "planfixtures.h"

#include "plan/fileerror.h"

#include "filesizelimit.h"
#include "permissionchecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvado {
namespace {

using fixtures::FolderEntries;
using fixtures::ReadBytes;
using fixtures::WriteBytes;
using Bytes = std::vector<unsigned char>;

// A plan whose settings live in the given folder.
struct SettingsPlan {
    // The plan's constructor reads the settings at once and puts the split type it found into
    // `loaded`.
    explicit SettingsPlan(const std::filesystem::path& settingsFolder)
        : plan(loaded, settingsFolder, dialogs, std::make_unique<fixtures::ScriptedRandom>())
    {
    }

    // The plan is given `dialogs` and `loaded`, so both are declared before it: members are built
    // in this order and destroyed in reverse.
    fixtures::FakeFileDialogs dialogs;
    // Starts at something other than Random, so a test that finds Random here knows the
    // constructor assigned it.
    SplitType loaded = SplitType::ChestArms_BackShoulders_Legs;
    TrainingPlan plan;
};

struct SettingsCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    std::optional<Bytes> stored;   // nothing: no file
    bool useMachines;
    int splitType;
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
};

TEST_P(SettingsFile, LoadsAndRewritesTheStoredBytes)
{
    const SettingsCase& c = GetParam();
    const std::filesystem::path file = folder.path() / "kelvado.cfg";
    // No value leaves the file absent, while an empty vector creates a file of zero bytes; both
    // must load as defaults.
    if (c.stored)
        WriteBytes(file, *c.stored);

    SettingsPlan settings(folder.path());
    EXPECT_EQ(settings.plan.settingsFile(), file);
    EXPECT_EQ(settings.plan.useMachines, c.useMachines);
    EXPECT_EQ(static_cast<int>(settings.loaded), c.splitType);

    // Saves exactly what was loaded, so a difference between `stored` and `rewritten` comes from
    // the load and save alone.
    settings.plan.WriteSettings(settings.loaded);
    EXPECT_EQ(ReadBytes(file), c.rewritten);
    // A temporary file left behind by the save would show up here as a second entry.
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{file});
}

// A missing byte takes its default and the flag is saved as 0 or 1: {5} loads as machines on with
// split type 3 and is saved as {1, 3}. Bytes after the second are ignored and dropped, so {1, 2,
// 0xAA, 0xBB} ends as {1, 2}.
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

TEST(Settings, StoresTheGivenSplitTypeAndTheMachineFlag)
{
    fixtures::TemporaryFolder folder;
    SettingsPlan settings(folder.path());
    settings.plan.useMachines = false;
    // With no file, `loaded` is Random (3); the stored 1 shows that the argument is saved and not
    // the value loaded earlier.
    settings.plan.WriteSettings(SplitType::BackTriceps_ChestBiceps_Legs);
    EXPECT_EQ(ReadBytes(folder.path() / "kelvado.cfg"), (Bytes{0, 1}));

    settings.plan.useMachines = true;
    settings.plan.WriteSettings(SplitType::Random);
    EXPECT_EQ(ReadBytes(folder.path() / "kelvado.cfg"), (Bytes{1, 3}));
}

TEST(Settings, WritingCreatesTheMissingFolder)
{
    fixtures::TemporaryFolder folder;
    const std::filesystem::path settingsFolder = folder.path() / "config" / "kelvado";
    SettingsPlan settings(settingsFolder);
    // Loading from a missing folder must not create it; only the save does, with both levels,
    // config and kelvado.
    EXPECT_FALSE(std::filesystem::exists(settingsFolder));

    settings.plan.WriteSettings(SplitType::BackChest_ShouldersArms_Legs);

    EXPECT_EQ(ReadBytes(settingsFolder / "kelvado.cfg"), (Bytes{1, 2}));
}

TEST(Settings, FolderThatCannotBeCreatedIsSkippedSilently)
{
    fixtures::TemporaryFolder folder;
    // A regular file in the parent's place makes creating a folder below it fail for every user,
    // root included.
    WriteBytes(folder.path() / "regular", {});
    SettingsPlan settings(folder.path() / "regular" / "kelvado");

    EXPECT_NO_THROW(settings.plan.WriteSettings(SplitType::Random));
    EXPECT_EQ(ReadBytes(folder.path() / "regular"), Bytes{});
}

TEST(Settings, UnreadableFileGivesDefaultsAndIsSkippedOnWrite)
{
    fixtures::TemporaryFolder folder;
    // A folder in the file's place can be opened on some systems but never read or replaced.
    std::filesystem::create_directory(folder.path() / "kelvado.cfg");
    // The entry keeps the folder from being removed like an empty one, and its bytes show that the
    // save left the inside alone.
    WriteBytes(folder.path() / "kelvado.cfg" / "inside", {0, 1});

    SettingsPlan settings(folder.path());
    EXPECT_TRUE(settings.plan.useMachines);
    EXPECT_EQ(settings.loaded, SplitType::Random);

    EXPECT_NO_THROW(settings.plan.WriteSettings(SplitType::ChestArms_BackShoulders_Legs));
    EXPECT_EQ(ReadBytes(folder.path() / "kelvado.cfg" / "inside"), (Bytes{0, 1}));
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{folder.path() / "kelvado.cfg"});
}

TEST(Settings, ReadOnlyFolderIsSkippedSilently)
{
    fixtures::TemporaryFolder folder;
    WriteBytes(folder.path() / "kelvado.cfg", {0, 2});
    // Only the folder loses its write permission. The file itself could still be overwritten in
    // place, so the old {0, 2} stays only because the save needs a new entry in the folder.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    SettingsPlan settings(folder.path());
    settings.plan.useMachines = true;
    // Must exist before WriteSettings, or root would write regardless of the bits. It is declared
    // after `folder`, so the capabilities are back before the folder is cleaned up.
    const testsupport::PermissionChecks checks;
    if (!checks.enforced())
        GTEST_SKIP() << "permission bits cannot be made to hold for this process";

    EXPECT_NO_THROW(settings.plan.WriteSettings(SplitType::Random));
    EXPECT_EQ(ReadBytes(folder.path() / "kelvado.cfg"), (Bytes{0, 2}));
}

TEST(Settings, UnreadableFileGivesDefaults)
{
    fixtures::TemporaryFolder folder;
    WriteBytes(folder.path() / "kelvado.cfg", {0, 2});
    std::filesystem::permissions(folder.path() / "kelvado.cfg", std::filesystem::perms::none);
    // Stands before the SettingsPlan because the constructor does the reading. Were {0, 2} read
    // after all, the flag would be false and the split type 2, both unlike the defaults.
    const testsupport::PermissionChecks checks;
    if (!checks.enforced())
        GTEST_SKIP() << "permission bits cannot be made to hold for this process";

    SettingsPlan settings(folder.path());
    EXPECT_TRUE(settings.plan.useMachines);
    EXPECT_EQ(settings.loaded, SplitType::Random);
}

TEST(Settings, FifoInTheFilesPlaceGivesDefaultsAtOnce)
{
    fixtures::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "kelvado.cfg";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // With a writer that has put settings in it, a reader would take them instead of waiting:
    // the test fails rather than hangs should the file type go unchecked.
    const int writer = ::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    // The length is passed explicitly since the first byte is a NUL. These bytes mean machines off
    // and split type 2, so taking them cannot pass for defaults.
    ASSERT_EQ(::write(writer, "\x00\x02", 2), 2);

    SettingsPlan settings(folder.path());
    EXPECT_TRUE(settings.plan.useMachines);
    EXPECT_EQ(settings.loaded, SplitType::Random);
    // The descriptor is still open for reading and writing, so a save that opened the FIFO would
    // not hang here either.
    EXPECT_NO_THROW(settings.plan.WriteSettings(SplitType::ChestArms_BackShoulders_Legs));
    ::close(writer);
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

// Settings kept in a folder of dotfiles and linked into place stay there, and the link stays.
TEST(Settings, LinkedFileIsWrittenThrough)
{
    fixtures::TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "dotfiles");
    std::filesystem::create_directory(folder.path() / "config");
    WriteBytes(folder.path() / "dotfiles" / "kelvado.cfg", {0, 2});
    // A relative target is resolved from the link's own folder, config, and not from the working
    // folder.
    std::filesystem::create_symlink("../dotfiles/kelvado.cfg", folder.path() / "config" / "kelvado.cfg");

    SettingsPlan settings(folder.path() / "config");
    EXPECT_FALSE(settings.plan.useMachines);
    settings.plan.useMachines = true;
    settings.plan.WriteSettings(SplitType::BackTriceps_ChestBiceps_Legs);

    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "config" / "kelvado.cfg"));
    EXPECT_EQ(ReadBytes(folder.path() / "dotfiles" / "kelvado.cfg"), (Bytes{1, 1}));
    // A save through the link may put its temporary file beside the target, so that folder is the
    // one checked for leftovers.
    EXPECT_EQ(FolderEntries(folder.path() / "dotfiles"),
              std::vector{folder.path() / "dotfiles" / "kelvado.cfg"});
}

TEST(Settings, ErrorWhileWritingIsAFileErrorAndKeepsTheOldFile)
{
    fixtures::TemporaryFolder folder;
    WriteBytes(folder.path() / "kelvado.cfg", {0, 2});
    SettingsPlan settings(folder.path());
    settings.plan.useMachines = true;
    {
        // The settings take two bytes, so the first fits and the second goes past the limit. The
        // inner scope lifts the limit before the files are inspected.
        const testsupport::FileSizeLimit limit(1);
        try {
            settings.plan.WriteSettings(SplitType::Random);
            FAIL() << "written past the file size limit";
        } catch (const FileError& error) {
            // The error names the settings file, even if the failed write went to a temporary one.
            EXPECT_EQ(error.path(), folder.path() / "kelvado.cfg");
        }
    }
    EXPECT_EQ(ReadBytes(folder.path() / "kelvado.cfg"), (Bytes{0, 2}));
    EXPECT_EQ(FolderEntries(folder.path()), std::vector{folder.path() / "kelvado.cfg"});
}

} // namespace
} // namespace kelvado
