/*
 * Checks the table that sorts exercises into compound and isolation, and the parser that reads it.
 * The embedded table is held against the embedded catalogue row by row, damaged tables must be
 * refused with the number of the offending line, and a small handmade table shows what ids without
 * a row get. ReadKindTable turns text into rows, and ExerciseKinds then answers by id for a
 * catalogue of a given size.
 */
#include "catalogue/catalogueloader.h"
#include "catalogue/exercisekinds.h"
#include "catalogue/resourcestore.h"
#include "catalogue/utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kelvado {
namespace {

std::vector<KindRow> BuiltInRows()
{
    const std::span<const char> table = EmbeddedKindTable();
    return ReadKindTable({table.data(), table.size()});
}

TEST(ExerciseKinds, EveryExerciseOfTheCatalogueIsClassifiedByItsOwnRow)
{
    Catalogue catalogue;
    ASSERT_TRUE(LoadCatalogue(catalogue, EmbeddedResources()));
    const std::vector<KindRow> rows = BuiltInRows();

    ASSERT_EQ(rows.size(), catalogue.size());
    // Equal counts, ids within range and no id twice together mean that every exercise has exactly
    // one row.
    std::set<ExerciseId> ids;
    int compound = 0;
    for (const KindRow& row : rows) {
        // Fatal, because the id is used to look up the catalogue just below.
        ASSERT_LT(row.id, catalogue.size());
        EXPECT_TRUE(ids.insert(row.id).second);
        // The row names the exercise it classifies, so that the table cannot slip by a row.
        EXPECT_EQ(Utf8ToUtf16(row.name, 999), catalogue.at(row.id).name) << "id " << row.id;
        compound += row.kind == ExerciseKind::Compound;
    }
    EXPECT_EQ(compound, 38);

    const ExerciseKinds kinds = LoadExerciseKinds(EmbeddedResources(), catalogue.size());
    ASSERT_EQ(kinds.size(), catalogue.size());
    // A few that a coach would not argue about.
    EXPECT_EQ(kinds.KindOf(46), ExerciseKind::Compound);  // bench press
    EXPECT_EQ(kinds.KindOf(75), ExerciseKind::Compound);  // squat
    EXPECT_EQ(kinds.KindOf(68), ExerciseKind::Compound);  // pull-ups
    EXPECT_EQ(kinds.KindOf(0), ExerciseKind::Isolation);  // barbell curl
    EXPECT_EQ(kinds.KindOf(80), ExerciseKind::Isolation); // leg extension
    EXPECT_EQ(kinds.KindOf(72), ExerciseKind::Isolation); // shrugs
}

struct BadTable {
    const char* name;
    std::string text;
    std::size_t line;
};

class DamagedKindTable : public testing::TestWithParam<BadTable> {};

TEST_P(DamagedKindTable, IsRefusedWithItsLine)
{
    try {
        ReadKindTable(GetParam().text);
        FAIL() << "read";
    } catch (const KindTableError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedKindTable,
    testing::Values(BadTable{"two_fields", "# header\n0\tбазовое\n", 2},
                    BadTable{"five_fields", "0\tбазовое\tЖим\tnote\textra\n", 1},
                    BadTable{"unknown_kind", "0\tbasic\tЖим\n", 1},
                    BadTable{"id_not_a_number", "0\tбазовое\tЖим\nx1\tбазовое\tТяга\n", 2},
                    BadTable{"id_too_large", "65536\tбазовое\tЖим\n", 1},
                    BadTable{"id_twice", "3\tбазовое\tЖим\n\n3\tизолирующее\tЖим\n", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExerciseKinds, ExercisesTheTableDoesNotNameCountAsCompound)
{
    // Windows line ends and a fourth field are accepted, and neither the note nor the carriage
    // return may end up in the name.
    const std::vector<KindRow> rows = ReadKindTable("# kinds\r\n1\tизолирующее\tСгибания\tnote\r\n9\tизолирующее\tДалеко\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Сгибания");

    // Both rows say isolation, so a compound answer can only come from the default.
    const ExerciseKinds kinds(rows, 3);
    EXPECT_EQ(kinds.KindOf(0), ExerciseKind::Compound);
    EXPECT_EQ(kinds.KindOf(1), ExerciseKind::Isolation);
    EXPECT_EQ(kinds.KindOf(2), ExerciseKind::Compound);
    // Beyond the catalogue, as row 9 is: ignored.
    EXPECT_EQ(kinds.KindOf(9), ExerciseKind::Compound);
}

} // namespace
} // namespace kelvado
