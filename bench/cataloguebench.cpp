/*
 * Times filling a Catalogue from the built-in workbook with three readers, beside a plain memory
 * copy of the same bytes. Each reader's benchmark hands its function to MeasureReading, which
 * checks the result against ReadWorkbook's before the timed loop starts. All four report bytes
 * processed, so their throughputs can be compared directly.
 */
#include "pugixmlcatalogue.h"
#include "qxmlcatalogue.h"

#include "catalogue/resourcestore.h"
#include "catalogue/workbookreader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kelvado::bench {
namespace {

using PeerReader = void (*)(Catalogue&, std::span<const char>, PictureId);

// Gives ReadWorkbook the PeerReader signature, so that it goes through the same check and loop as
// its peers.
void ReadWithReader(Catalogue& catalogue, std::span<const char> workbook, PictureId first)
{
    ReadWorkbook(catalogue, workbook, first);
}

// The four-iterator form also compares lengths, so a catalogue that is merely a prefix of the
// other is unequal. Exercises compare by all their fields, picture numbers included.
bool SameCatalogue(const Catalogue& a, const Catalogue& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Times one reader over the built-in workbook. A peer must first give exactly the reader's
// catalogue, so that none is measured doing less work.
void MeasureReading(benchmark::State& state, PeerReader read)
{
    const std::span<const char> workbook = EmbeddedWorkbook();
    Catalogue expected;
    ReadWithReader(expected, workbook, FirstPictureId);
    // Two empty catalogues would compare equal, and the benchmark would then time readers that
    // find nothing.
    if (expected.empty()) {
        state.SkipWithError("the reader found no exercise in the built-in workbook");
        return;
    }
    Catalogue catalogue;
    read(catalogue, workbook, FirstPictureId);
    if (!SameCatalogue(catalogue, expected)) {
        state.SkipWithError("the catalogue differs from ReadWorkbook's");
        return;
    }

    for (auto _ : state) {
        // The same catalogue is refilled in each pass. The two peers clear it first, which keeps
        // the vector's capacity.
        read(catalogue, workbook, FirstPictureId);
        benchmark::DoNotOptimize(catalogue);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(workbook.size()));
}

void BM_ReadWorkbook(benchmark::State& state)
{
    MeasureReading(state, ReadWithReader);
}
BENCHMARK(BM_ReadWorkbook);

// One copy of the workbook's bytes: the floor of any single pass over them.
void BM_Memcpy(benchmark::State& state)
{
    const std::span<const char> workbook = EmbeddedWorkbook();
    std::vector<char> copy(workbook.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), workbook.data(), workbook.size());
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as observed, so that it cannot drop the
        // memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(workbook.size()));
}
BENCHMARK(BM_Memcpy);

void BM_PugixmlSameOutput(benchmark::State& state)
{
    MeasureReading(state, ReadWithPugixml);
}
BENCHMARK(BM_PugixmlSameOutput);

void BM_QXmlStreamReaderSameOutput(benchmark::State& state)
{
    MeasureReading(state, ReadWithQXmlStreamReader);
}
BENCHMARK(BM_QXmlStreamReaderSameOutput);

} // namespace
} // namespace kelvado::bench
