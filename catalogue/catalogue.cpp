/*
 * Sends both lookups through one bound test, so a bad id raises an exception carrying the id and
 * size.
 */
#include "catalogue/catalogue.h"

#include <string>

namespace kelvado {

ExerciseIdOutOfRange::ExerciseIdOutOfRange(ExerciseId id, std::size_t size)
    : std::out_of_range("exercise id " + std::to_string(id) + " is not below the catalogue size "
                        + std::to_string(size))
    , m_id(id)
    , m_size(size)
{
}

const Exercise& Catalogue::at(ExerciseId id) const
{
    // The id is unsigned, so one comparison is enough; an empty catalogue rejects every id.
    if (id >= m_exercises.size())
        throw ExerciseIdOutOfRange(id, m_exercises.size());
    return m_exercises[id];
}

std::u16string Catalogue::GetGroupName(ExerciseId id) const
{
    return GroupName(at(id).group);
}

} // namespace kelvado
