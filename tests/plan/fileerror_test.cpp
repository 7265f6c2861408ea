/*
 * Checks that file errors carry a cause, the path concerned and a message containing that path. A
 * table runs FileError::FromErrno over errno values, and a plain test builds PlanFileRejected
 * directly with two reasons. The paths are plain values; the tests create no files.
 */
#include "plan/fileerror.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace kelvado {
namespace {

struct ErrnoCase {
    // Becomes part of the gtest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    int error;
    FileError::Cause cause;
};

// Test names list the case by its name alone.
void PrintTo(const ErrnoCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileErrorFromErrno : public testing::TestWithParam<ErrnoCase> {};

TEST_P(FileErrorFromErrno, CarriesTheCauseAndNamesThePath)
{
    const ErrnoCase& c = GetParam();
    const std::filesystem::path path = "/plans/week 1.kpl";

    const FileError error = FileError::FromErrno(c.error, path);

    EXPECT_EQ(error.cause(), c.cause);
    EXPECT_EQ(error.path(), path);
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
}

// Two errno values may share a cause: EACCES and EPERM both give AccessDenied, ENOSPC and EDQUOT
// both give DiskFull. The rows without a cause of their own, 0 included, end as Other.
INSTANTIATE_TEST_SUITE_P(
    Causes, FileErrorFromErrno,
    testing::Values(ErrnoCase{"no_such_file", ENOENT, FileError::Cause::NotFound},
                    ErrnoCase{"permission_denied", EACCES, FileError::Cause::AccessDenied},
                    ErrnoCase{"operation_not_permitted", EPERM, FileError::Cause::AccessDenied},
                    ErrnoCase{"no_space", ENOSPC, FileError::Cause::DiskFull},
                    ErrnoCase{"quota_exceeded", EDQUOT, FileError::Cause::DiskFull},
                    ErrnoCase{"is_a_directory", EISDIR, FileError::Cause::Other},
                    ErrnoCase{"input_output", EIO, FileError::Cause::Other},
                    ErrnoCase{"no_error_recorded", 0, FileError::Cause::Other}),
    [](const auto& info) { return info.param.name; });

TEST(PlanFileRejected, NamesTheFileAndTheReason)
{
    const std::filesystem::path path = "/plans/broken.kpl";
    const PlanFileRejected tooShort(PlanFileRejected::Reason::TooShort, path);
    const PlanFileRejected unknown(PlanFileRejected::Reason::UnknownExercise, path);

    EXPECT_EQ(tooShort.reason(), PlanFileRejected::Reason::TooShort);
    EXPECT_EQ(unknown.path(), path);
    EXPECT_NE(std::string(tooShort.what()).find(path.string()), std::string::npos);
    EXPECT_NE(std::string(unknown.what()).find(path.string()), std::string::npos);
    // Both errors have the same path, so the difference has to come from the reason.
    EXPECT_STRNE(tooShort.what(), unknown.what());
}

} // namespace
} // namespace kelvado
