/*
 * Checks the names given to muscle group codes and the bounds of catalogue lookup by id. The
 * lookup test builds a small catalogue of three entries, so expected names and limits can be read
 * off its list.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

namespace kelvado {
namespace {

TEST(GroupName, NamesTheEightGroupsAndNothingElse)
{
    // The named codes run from 2 to 9. The rows around them cover both edges, a negative code and
    // a very large one, which must give an empty name.
    const std::pair<std::int32_t, std::u16string> table[] = {
        {-1, u""}, {0, u""}, {1, u""},
        {2, u"Бицепс"}, {3, u"Трицепс"}, {4, u"Предплечье"}, {5, u"Дельты"},
        {6, u"Грудь"}, {7, u"Широчайшие"}, {8, u"Трапеции"}, {9, u"Ноги"},
        {10, u""}, {15, u""}, {1'000'000'000, u""},
    };
    for (const auto& [code, name] : table)
        EXPECT_EQ(GroupName(static_cast<MuscleGroup>(code)), name) << code;
}

TEST(Catalogue, LooksExercisesUpWithinItsBound)
{
    Catalogue catalogue;
    // The third entry has group 0, which has no name, so a valid id can still give an empty group
    // name.
    for (const auto& [name, group] : {std::pair{u"Шраги", 8}, {u"Тяга", 7}, {u"Без группы", 0}}) {
        Exercise exercise;
        exercise.name = name;
        exercise.group = static_cast<MuscleGroup>(group);
        catalogue.append(exercise);
    }

    EXPECT_EQ(catalogue.at(1).name, u"Тяга");
    EXPECT_EQ(catalogue.GetGroupName(0), u"Трапеции");
    EXPECT_EQ(catalogue.GetGroupName(1), u"Широчайшие");
    EXPECT_EQ(catalogue.GetGroupName(2), u"");

    // 3 is the first id past the end and 65535 the largest an id can hold.
    for (ExerciseId id : {ExerciseId{3}, ExerciseId{90}, ExerciseId{65535}}) {
        EXPECT_THROW(catalogue.at(id), ExerciseIdOutOfRange) << id;
        EXPECT_THROW(catalogue.GetGroupName(id), ExerciseIdOutOfRange) << id;
    }
    try {
        catalogue.at(3);
    } catch (const ExerciseIdOutOfRange& error) {
        EXPECT_EQ(error.id(), 3);
        EXPECT_EQ(error.catalogueSize(), 3u);
    }
    EXPECT_THROW(Catalogue().at(0), ExerciseIdOutOfRange);
}

} // namespace
} // namespace kelvado
