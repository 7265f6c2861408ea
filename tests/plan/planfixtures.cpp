/*
 * Supplies what the plan tests run on: controllable number sources, throwaway folders, generated
 * catalogues and whole-file reads and writes. A test scripts or seeds a source, lets the plan draw
 * through Next(), then asks drawn() what was used. The mirror catalogue comes from a table of
 * group sizes alone, while BuiltInCatalogue() reads the embedded workbook.
 */
#include "planfixtures.h"

#include "catalogue/resourcestore.h"
#include "catalogue/workbookreader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>


namespace kelvado::fixtures {

void ScriptedRandom::Script(std::vector<std::uint32_t> numbers)
{
    m_numbers = std::move(numbers);
    // Starting again at 0 also resets drawn(), so each script is counted on its own.
    m_next = 0;
}

std::uint32_t ScriptedRandom::Next()
{
    // The failure does not stop the test, so a number must still be returned. m_next stays put,
    // and drawn() never exceeds the script's length.
    if (m_next >= m_numbers.size()) {
        ADD_FAILURE() << "more numbers drawn than the " << m_numbers.size() << " scripted";
        return 0;
    }
    return m_numbers[m_next++];
}

void SeededRandom::Seed(std::uint32_t seed)
{
    m_engine.seed(seed);
    m_drawn.clear();
}

std::uint32_t SeededRandom::Next()
{
    m_drawn.push_back(static_cast<std::uint32_t>(m_engine()));
    return m_drawn.back();
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer; the finished name is
    // then read back from it.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvado-plan-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // A destructor must not throw, so clean-up uses the overloads that report through an error
    // code.
    std::error_code ignored;
    // Tests may leave read-only folders behind.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // The iterator enters a folder only on the next increment, so rights granted here come in
        // time for the descent.
        if (it->is_directory(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    // The walk yields the entries below m_path but not m_path itself.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

Catalogue CatalogueOf(const std::vector<GroupSize>& groups)
{
    Catalogue catalogue;
    for (const GroupSize& size : groups) {
        for (int index = 0; index < size.all; ++index) {
            Exercise exercise;
            exercise.name = u"Упражнение " + std::u16string(1, static_cast<char16_t>(u'A' + index));
            exercise.group = static_cast<MuscleGroup>(size.group);
            // Machine exercises come first: {2, 15, 12} gives 15 - 12 = 3 of them, at indexes 0 to
            // 2.
            exercise.usesMachine = index < size.all - size.withoutMachine;
            catalogue.append(std::move(exercise));
        }
    }
    return catalogue;
}

const std::vector<GroupSize>& BuiltInGroupSizes()
{
    static const std::vector<GroupSize> sizes = {
        {2, 15, 12}, {3, 13, 9}, {4, 6, 6}, {5, 12, 10}, {6, 14, 9}, {7, 12, 6}, {8, 3, 3}, {9, 15, 7},
    };
    return sizes;
}

Catalogue MirrorCatalogue()
{
    return CatalogueOf(BuiltInGroupSizes());
}

Catalogue BuiltInCatalogue()
{
    Catalogue catalogue;
    ReadWorkbook(catalogue, EmbeddedWorkbook(), FirstPictureId);
    return catalogue;
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        entries.push_back(entry.path());
    // Directory iteration has no defined order; sorting lets tests compare against a fixed list.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace kelvado::fixtures
