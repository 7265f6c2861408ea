/*
 * Turns a text table of exercise kinds into a vector indexed by exercise id. LoadExerciseKinds
 * fetches the bytes from the store, ReadKindTable parses and checks them line by line, and the
 * ExerciseKinds constructor lays the rows over a vector prefilled with Compound. One bad line
 * discards the whole table, because the loader catches the error and falls back to Compound
 * throughout.
 */
#include "catalogue/exercisekinds.h"

#include "catalogue/resourcestore.h"

#include <charconv>
#include <set>

namespace kelvado {

namespace {

constexpr std::string_view CompoundWord = "базовое";
constexpr std::string_view IsolationWord = "изолирующее";

// The line's fields between tabs.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        // Without a further tab, substr takes the rest, so "7\t" gives "7" and an empty field, and
        // there is always a fields[0].
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

} // namespace

KindTableError::KindTableError(std::size_t line, const std::string& what)
    : std::runtime_error("exercise kinds, line " + std::to_string(line) + ": " + what), m_line(line)
{
}

std::vector<KindRow> ReadKindTable(std::string_view text)
{
    std::vector<KindRow> rows;
    std::set<ExerciseId> seen;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline needs its own case: npos + 1 wraps to 0, and the loop
        // would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() < 3 || fields.size() > 4)
            throw KindTableError(number, "expected 3 or 4 fields");
        KindRow row;
        const std::string_view id = fields[0];
        const auto [rest, error] = std::from_chars(id.data(), id.data() + id.size(), row.id);
        // from_chars stops at the first non-digit, so "12x" yields 12 without an error; only
        // comparing rest with the field's end rejects it.
        if (id.empty() || error != std::errc() || rest != id.data() + id.size())
            throw KindTableError(number, "the id is no number from 0 to 65535");
        if (fields[1] == CompoundWord)
            row.kind = ExerciseKind::Compound;
        else if (fields[1] == IsolationWord)
            row.kind = ExerciseKind::Isolation;
        else
            throw KindTableError(number, "unknown kind");
        if (!seen.insert(row.id).second)
            throw KindTableError(number, "id given twice");
        row.name = fields[2];
        rows.push_back(std::move(row));
    }
    return rows;
}

ExerciseKinds::ExerciseKinds(const std::vector<KindRow>& rows, std::size_t catalogueSize)
    : m_kinds(catalogueSize, ExerciseKind::Compound)
{
    for (const KindRow& row : rows) {
        // With a catalogueSize of 100, id 99 is the last stored; 100 would write past the vector.
        if (row.id < catalogueSize)
            m_kinds[row.id] = row.kind;
    }
}

ExerciseKind ExerciseKinds::KindOf(ExerciseId id) const
{
    // A default-constructed object has an empty vector, so every id gives Compound.
    return id < m_kinds.size() ? m_kinds[id] : ExerciseKind::Compound;
}

ExerciseKinds LoadExerciseKinds(const ResourceStore& resources, std::size_t catalogueSize)
{
    const auto table = resources.Find(KindTableResourceType, KindTableResourceId);
    if (!table)
        return ExerciseKinds({}, catalogueSize);
    try {
        return ExerciseKinds(ReadKindTable({table->data(), table->size()}), catalogueSize);
    } catch (const KindTableError&) {
        return ExerciseKinds({}, catalogueSize);
    }
}

} // namespace kelvado
