#pragma once

#include "catalogue/exercise.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvado {

// Thrown by a lookup whose ExerciseId is not a position in the catalogue.
class ExerciseIdOutOfRange : public std::out_of_range {
public:
    ExerciseIdOutOfRange(ExerciseId id, std::size_t size);

    ExerciseId id() const { return m_id; }
    std::size_t catalogueSize() const { return m_size; }

private:
    ExerciseId m_id;
    std::size_t m_size;
};

// The exercises in workbook order; an exercise's ExerciseId is its position.
class Catalogue {
public:
    using const_iterator = std::vector<Exercise>::const_iterator;

    std::size_t size() const { return m_exercises.size(); }
    bool empty() const { return m_exercises.empty(); }
    const_iterator begin() const { return m_exercises.begin(); }
    const_iterator end() const { return m_exercises.end(); }

    void clear() { m_exercises.clear(); }
    void append(Exercise exercise) { m_exercises.push_back(std::move(exercise)); }

    // Tests the bound before it reads: throws ExerciseIdOutOfRange for an id at or beyond size().
    const Exercise& at(ExerciseId id) const;

    // Display name of the group of the exercise at id; throws like at().
    std::u16string GetGroupName(ExerciseId id) const;

private:
    std::vector<Exercise> m_exercises;
};

} // namespace kelvado
