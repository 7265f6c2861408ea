/*
 * Checks the plan file from both sides, what SavePlan writes and what LoadPlan accepts. The format
 * is 18 ids of two bytes, low byte first, day after day, with no header and no mark of the preset.
 * Content that cannot be a plan is reported as PlanFileRejected, trouble with the path as
 * FileError, and a plan of the wrong shape as std::invalid_argument. Failure tests start from
 * known values, because a failed load has to leave the plan as it was and a failed save the old
 * file.
 */
#include "planfixtures.h"

#include "plan/fileerror.h"
#include "plan/planfile.h"

#include "support/filesizelimit.h"
#include "support/filledfifo.h"
#include "support/permissionchecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvado {
namespace {

using fixtures::FolderEntries;
using fixtures::PlanFixture;
using fixtures::ReadBytes;
using fixtures::WriteBytes;
using Plan = Trainings;
using Bytes = std::vector<unsigned char>;

// The same plan as SomePlanBytes, so the two have to be changed together. Its ids are below 90,
// the size of the catalogue it is loaded against.
const Plan SomePlan = {{{46, 2, 16, 29, 72, 3}, {60, 34, 61, 35, 62, 36}, {75, 89, 76, 88, 77, 87}}};
const Bytes SomePlanBytes = {
    46, 0, 2,  0, 16, 0, 29, 0, 72, 0, 3,  0,
    60, 0, 34, 0, 61, 0, 35, 0, 62, 0, 36, 0,
    75, 0, 89, 0, 76, 0, 88, 0, 77, 0, 87, 0,
};
// Differs from SomePlan on each day, so a test can tell whether a load replaced the plan.
const Plan OtherPlan = {{Training(6, 1), Training(6, 2), Training(6, 3)}};

class PlanFile : public PlanFixture<> {
protected:
    std::filesystem::path File(const std::string& name = "plan.kpl") const { return folder.path() / name; }
};

TEST_F(PlanFile, HoldsThreeDaysOfSixLittleEndianIds)
{
    // 0x1234 has two different bytes and so shows their order: 0x34 comes first. 0x0100 and 0x00FF
    // show that a zero byte is written as well. Such large ids are not in the catalogue, and
    // saving does not refuse them.
    plan->trainings = {{{0x1234, 1, 2, 3, 4, 0xFFFF}, {0x0100, 0, 0, 0, 0, 0x00FF}, Training(6, 0x8001)}};
    SavePlan(*plan, File());

    const Bytes expected = {
        0x34, 0x12, 1, 0, 2, 0, 3, 0, 4, 0, 0xFF, 0xFF,
        0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x00,
        0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80,
    };
    EXPECT_EQ(ReadBytes(File()), expected);
}

TEST_F(PlanFile, LoadsWhatWasSaved)
{
    // Ids above 255 show that both bytes come back.
    plan->catalogue = fixtures::CatalogueOf({{2, 300, 300}});
    // 256 is stored as 0, 1 and 257 as 1, 1, so a lost high byte would turn them into 0 and 1. The
    // catalogue of 300 makes 299 the last id that loads.
    const Plan saved = {{{299, 0, 256, 255, 1, 257}, {10, 11, 12, 13, 14, 15}, {298, 297, 296, 3, 2, 1}}};
    plan->trainings = saved;
    SavePlan(*plan, File());
    plan->trainings = OtherPlan;
    // Holds a value beforehand, so that the load can be seen to clear it.
    plan->generatedSplit = SplitType::BackTriceps_ChestBiceps_Legs;

    LoadPlan(*plan, File());

    EXPECT_EQ(plan->trainings, saved);
    // The file does not say which preset made it.
    EXPECT_EQ(plan->generatedSplit, std::nullopt);
}

TEST_F(PlanFile, ReplacesAnExistingFileWhole)
{
    // Longer than the 36 bytes of a plan, so an overwrite in place would leave 0xAA bytes behind
    // the new ones.
    WriteBytes(File(), Bytes(100, 0xAA));
    plan->trainings = SomePlan;

    SavePlan(*plan, File());

    EXPECT_EQ(ReadBytes(File()), SomePlanBytes);
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector{File()}));
}

TEST_F(PlanFile, TakesLoadedIdsAsTheyStand)
{
    // Machine exercises while machines are off, and groups on days no preset gives them.
    plan->useMachines = false;
    // Also has 75 twice on day one. Loading asks whether an id is in the catalogue and does not
    // apply the rules of Generate.
    const Plan odd = {{{75, 75, 0, 60, 61, 62}, {46, 47, 48, 49, 50, 0}, {72, 73, 74, 28, 29, 30}}};
    plan->trainings = odd;
    SavePlan(*plan, File());
    plan->trainings = OtherPlan;

    LoadPlan(*plan, File());

    EXPECT_EQ(plan->trainings, odd);
}

TEST_F(PlanFile, RefusesToSaveADayOfAnyOtherLength)
{
    // One short day among right ones is enough for a refusal, and the cleared plan further down
    // has three empty days. The shape is checked before a file is made, so none may exist
    // afterwards.
    plan->trainings = {{Training(6, 1), Training(5, 2), Training(6, 3)}};
    EXPECT_THROW(SavePlan(*plan, File()), std::invalid_argument);
    plan->trainings = {};
    EXPECT_THROW(SavePlan(*plan, File()), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

class LongPlanFile : public PlanFixture<testing::TestWithParam<std::size_t>> {};

TEST_P(LongPlanFile, LoadsFromTheFirst36Bytes)
{
    Bytes bytes = SomePlanBytes;
    // The filling is 0xFF, so a reader that went on past byte 36 would meet the unknown id 0xFFFF.
    // Size 36 adds nothing, and 37 leaves half an id at the end.
    bytes.resize(GetParam(), 0xFF);
    WriteBytes(folder.path() / "long.kpl", bytes);

    LoadPlan(*plan, folder.path() / "long.kpl");

    EXPECT_EQ(plan->trainings, SomePlan);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LongPlanFile, testing::Values(36, 37, 38, 1 << 20));

struct RejectedCase {
    std::string name;
    Bytes bytes;
    PlanFileRejected::Reason reason;
};

// Test names list the case by its name alone.
void PrintTo(const RejectedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes a byte offset, so the id at position n starts at 2 * n: 12 is the first id of day two and
// 34 the last of day three. The offset may be 34 at most, as two bytes are written.
Bytes WithIdAt(std::size_t offset, unsigned char low, unsigned char high)
{
    Bytes bytes = SomePlanBytes;
    bytes[offset] = low;
    bytes[offset + 1] = high;
    return bytes;
}

class RejectedPlanFile : public PlanFixture<testing::TestWithParam<RejectedCase>> {};

TEST_P(RejectedPlanFile, LeavesThePlanUnchanged)
{
    const RejectedCase& c = GetParam();
    // The rows use 90 as the first unknown id, which is right only for a catalogue of exactly this
    // size.
    ASSERT_EQ(plan->catalogue.size(), 90u);
    const std::filesystem::path file = folder.path() / "plan.kpl";
    WriteBytes(file, c.bytes);
    plan->trainings = OtherPlan;
    plan->generatedSplit = SplitType::ChestArms_BackShoulders_Legs;

    // An exception of an unrelated type passes the handler and fails the test, so bad content
    // cannot be reported as some other trouble.
    try {
        LoadPlan(*plan, file);
        FAIL() << "the file was taken";
    } catch (const PlanFileRejected& rejected) {
        EXPECT_EQ(rejected.reason(), c.reason);
        EXPECT_EQ(rejected.path(), file);
    }
    EXPECT_EQ(plan->trainings, OtherPlan);
    EXPECT_EQ(plan->generatedSplit, SplitType::ChestArms_BackShoulders_Legs);
}

// id_in_high_byte stores 1, 1, that is 257, which a reader of the low byte alone would take for
// exercise 1. id_90_last puts the bad id behind 17 good ones, so the whole file has to be checked
// before the plan is changed.
INSTANTIATE_TEST_SUITE_P(
    Files, RejectedPlanFile,
    testing::Values(
        RejectedCase{"empty", {}, PlanFileRejected::Reason::TooShort},
        RejectedCase{"one_byte", {46}, PlanFileRejected::Reason::TooShort},
        RejectedCase{"35_bytes", Bytes(SomePlanBytes.begin(), SomePlanBytes.end() - 1),
                     PlanFileRejected::Reason::TooShort},
        RejectedCase{"id_90_first", WithIdAt(0, 90, 0), PlanFileRejected::Reason::UnknownExercise},
        RejectedCase{"id_90_last", WithIdAt(34, 90, 0), PlanFileRejected::Reason::UnknownExercise},
        RejectedCase{"id_in_high_byte", WithIdAt(12, 1, 1), PlanFileRejected::Reason::UnknownExercise},
        RejectedCase{"id_ffff", WithIdAt(20, 0xFF, 0xFF), PlanFileRejected::Reason::UnknownExercise}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlanFile, AcceptsTheLastIdOfTheCatalogue)
{
    // Together with id_90_last this fixes the limit: at offset 34 the id 89 loads and 90 does not.
    WriteBytes(File(), WithIdAt(34, 89, 0));
    LoadPlan(*plan, File());
    EXPECT_EQ(plan->trainings[2][5], 89);
}

TEST(DecodePlan, ReadsOnlyTheBytesItIsGiven)
{
    // Views cut from a larger buffer: bytes beyond the view must not count.
    const Bytes buffer = SomePlanBytes;
    // The byte left out of the view is still in the buffer and would complete the plan, so a
    // decoder that read past the end would return a plan and not throw.
    EXPECT_THROW(DecodePlan(std::span(buffer).first(35), 90), PlanFileRejected);
    EXPECT_EQ(DecodePlan(std::span(buffer).first(36), 90), SomePlan);
}

// Load failures: the plan stays as it was.
struct LoadErrorCase {
    std::string name;
    std::string target;    // relative to the test folder
    FileError::Cause cause;
};

// Test names list the case by its name alone.
void PrintTo(const LoadErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlanFileLoadError : public PlanFixture<testing::TestWithParam<LoadErrorCase>> {};

TEST_P(PlanFileLoadError, ThrowsTheCauseAndKeepsThePlan)
{
    const LoadErrorCase& c = GetParam();
    // Made for both rows. As the parent of plan.kpl it gives a path that runs through a regular
    // file, which the system reports differently from a missing file, hence Other and not
    // NotFound.
    WriteBytes(folder.path() / "regular", SomePlanBytes);
    const std::filesystem::path target = folder.path() / c.target;
    plan->trainings = OtherPlan;
    plan->generatedSplit = SplitType::ChestArms_BackShoulders_Legs;

    try {
        LoadPlan(*plan, target);
        FAIL() << "loaded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.cause(), c.cause);
        EXPECT_EQ(error.path(), target);
    }
    EXPECT_EQ(plan->trainings, OtherPlan);
    EXPECT_EQ(plan->generatedSplit, SplitType::ChestArms_BackShoulders_Legs);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PlanFileLoadError,
    testing::Values(LoadErrorCase{"missing_file", "missing.kpl", FileError::Cause::NotFound},
                    LoadErrorCase{"parent_is_a_file", "regular/plan.kpl", FileError::Cause::Other}),
    [](const auto& info) { return info.param.name; });

// What a file dialog may hand over that is no file. Reading must neither wait on a FIFO nor take
// a device's endless zeros for a plan of the first exercise.
enum class NotAFile { Folder, Fifo, Device };

struct NotAFileCase {
    std::string name;
    NotAFile kind;
};

void PrintTo(const NotAFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlanFileThatIsNoFile : public PlanFixture<testing::TestWithParam<NotAFileCase>> {
protected:
    // A member, so that the FIFO outlives the switch that makes it and stays filled while LoadPlan
    // runs. As part of the derived class it is destroyed before the fixture's folder in the base
    // class.
    std::unique_ptr<testsupport::FilledFifo> fifo;
};

TEST_P(PlanFileThatIsNoFile, IsRefusedAndKeepsThePlan)
{
    const std::filesystem::path target = folder.path() / "plan.kpl";
    switch (GetParam().kind) {
    case NotAFile::Folder:
        std::filesystem::create_directory(target);
        break;
    case NotAFile::Fifo:
        // Holding a whole plan, which a reader that opened it would take.
        fifo = std::make_unique<testsupport::FilledFifo>(target, SomePlanBytes);
        break;
    case NotAFile::Device:
        // Zeros would decode without an error, as id 0 eighteen times, so no check of the content
        // could stop this. The kind of the file has to be looked at.
        std::filesystem::create_symlink("/dev/zero", target);
        break;
    }
    plan->trainings = OtherPlan;

    try {
        LoadPlan(*plan, target);
        FAIL() << "loaded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.cause(), FileError::Cause::NotRegularFile);
        // The path asked for, which in the last row is the link and not /dev/zero.
        EXPECT_EQ(error.path(), target);
    }
    EXPECT_EQ(plan->trainings, OtherPlan);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlanFileThatIsNoFile,
                         testing::Values(NotAFileCase{"folder", NotAFile::Folder},
                                         NotAFileCase{"fifo", NotAFile::Fifo},
                                         NotAFileCase{"link_to_dev_zero", NotAFile::Device}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlanFile, UnreadableFileIsAccessDenied)
{
    WriteBytes(File(), SomePlanBytes);
    std::filesystem::permissions(File(), std::filesystem::perms::none);
    plan->trainings = OtherPlan;
    // Permission bits do not hold back the super-user, so the test asks whether they are in force
    // before it relies on them. The object lives until the end of the test and so covers the load.
    const testsupport::PermissionChecks checks;
    if (!checks.enforced())
        GTEST_SKIP() << "permission bits cannot be made to hold for this process";

    try {
        LoadPlan(*plan, File());
        FAIL() << "loaded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.cause(), FileError::Cause::AccessDenied);
    }
    EXPECT_EQ(plan->trainings, OtherPlan);
}

// Writing the file in place would put the old plan at risk, so a folder in which no new file can
// be made refuses the save even though the plan file itself may be written.
TEST_F(PlanFile, SaveIntoReadOnlyFolderIsAccessDeniedAndKeepsTheOldFile)
{
    const std::filesystem::path locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    WriteBytes(locked / "plan.kpl", SomePlanBytes);
    std::filesystem::permissions(locked / "plan.kpl", std::filesystem::perms::owner_read
                                                          | std::filesystem::perms::owner_write);
    // Read and search without write: the old file can still be reached and compared, but no entry
    // can be added to the folder, so no temporary file can be made.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    plan->trainings = OtherPlan;
    const testsupport::PermissionChecks checks;
    if (!checks.enforced())
        GTEST_SKIP() << "permission bits cannot be made to hold for this process";

    try {
        SavePlan(*plan, locked / "plan.kpl");
        FAIL() << "saved";
    } catch (const FileError& error) {
        EXPECT_EQ(error.cause(), FileError::Cause::AccessDenied);
        EXPECT_EQ(error.path(), locked / "plan.kpl");
    }
    EXPECT_EQ(ReadBytes(locked / "plan.kpl"), SomePlanBytes);
}

TEST_F(PlanFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    WriteBytes(File(), SomePlanBytes);
    plan->trainings = OtherPlan;
    {
        // Ten bytes are fewer than the 36 of a plan, so the write cannot finish. The block ends
        // the limit before the checks that follow.
        const testsupport::FileSizeLimit limit(10);
        try {
            SavePlan(*plan, File());
            FAIL() << "saved past the file size limit";
        } catch (const FileError& error) {
            // Names the plan file that the caller gave, not a temporary one. The cause is left
            // open here.
            EXPECT_EQ(error.path(), File());
        }
    }
    EXPECT_EQ(ReadBytes(File()), SomePlanBytes);
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector{File()}));
}

TEST_F(PlanFile, TargetThatCannotBeReplacedStaysAndLeavesNoTemporaryFile)
{
    const std::filesystem::path target = folder.path() / "taken.kpl";
    std::filesystem::create_directory(target);
    // With a file inside, the folder cannot be replaced by a rename, and the content shows whether
    // the failed save touched it.
    WriteBytes(target / "inside", SomePlanBytes);
    plan->trainings = OtherPlan;

    EXPECT_THROW(SavePlan(*plan, target), FileError);

    EXPECT_EQ(ReadBytes(target / "inside"), SomePlanBytes);
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector{target}));
}

TEST_F(PlanFile, SaveBelowARegularFileFails)
{
    // An empty regular file where a folder is needed, so nothing can exist below it. Saving
    // reports Other, the same cause as loading through such a parent.
    WriteBytes(folder.path() / "regular", {});
    plan->trainings = SomePlan;
    try {
        SavePlan(*plan, folder.path() / "regular" / "plan.kpl");
        FAIL() << "saved";
    } catch (const FileError& error) {
        EXPECT_EQ(error.cause(), FileError::Cause::Other);
        EXPECT_EQ(error.path(), folder.path() / "regular" / "plan.kpl");
    }
}

} // namespace
} // namespace kelvado
