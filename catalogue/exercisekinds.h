#pragma once

#include "catalogue/exercise.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvado {

class ResourceStore;

inline constexpr std::string_view KindTableResourceType = "DATA";
inline constexpr int KindTableResourceId = 133;

// How an exercise moves: several joints at once («базовое»: presses, rows, squats…) or one
// («изолирующее»: curls, raises, flyes…). Its sets, repetitions and rest follow from it.
enum class ExerciseKind : std::uint8_t { Compound, Isolation };

// One row of the table of exercise kinds.
struct KindRow {
    ExerciseId id = 0;
    ExerciseKind kind = ExerciseKind::Compound;
    std::string name; // UTF-8, as the catalogue shows it; for people and checks, not looked up
};

// A line of the table that cannot be read; line counts from 1.
class KindTableError : public std::runtime_error {
public:
    KindTableError(std::size_t line, const std::string& what);
    std::size_t line() const { return m_line; }

private:
    std::size_t m_line;
};

// Reads the table: UTF-8 lines "id<TAB>kind<TAB>name", optionally "<TAB>note", with the kind
// «базовое» or «изолирующее»; empty lines and lines beginning with '#' are skipped. Throws
// KindTableError for any other line and for an id given twice.
std::vector<KindRow> ReadKindTable(std::string_view text);

// The kind of each exercise of a catalogue, by ExerciseId.
class ExerciseKinds {
public:
    ExerciseKinds() = default;
    // Rows beyond the catalogue are ignored.
    ExerciseKinds(const std::vector<KindRow>& rows, std::size_t catalogueSize);

    // An exercise the table does not name counts as Compound: its longer rest errs on the safe
    // side.
    ExerciseKind KindOf(ExerciseId id) const;
    std::size_t size() const { return m_kinds.size(); }

private:
    std::vector<ExerciseKind> m_kinds;
};

// The kinds of a catalogue of catalogueSize exercises from the resource table; every exercise
// counts as Compound when the table is missing or cannot be read.
ExerciseKinds LoadExerciseKinds(const ResourceStore& resources, std::size_t catalogueSize);

} // namespace kelvado
