// Showing a built-in drawing on the photo page at its default size: rendered from its SVG (cold),
// taken from the cache of rendered drawings (cached), and, beside them, decoding the same picture
// from a PNG of that size, as a shipped bitmap would be.
#include "details/illustrations.h"
#include "details/photoview.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <optional>

namespace kelvado::bench {
namespace {

// The first exercise's start drawing.
constexpr PictureId Drawing = 100;

QSize PhotoPageSize()
{
    return PhotoView().sizeHint();
}

void BM_RenderDrawingCold(benchmark::State& state)
{
    const QSize size = PhotoPageSize();
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Illustrations> drawings(std::in_place, QStringLiteral(":/illustrations"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(drawings->render(Drawing, size));
        state.PauseTiming();
        drawings.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenderDrawingCold)->Unit(benchmark::kMillisecond);

void BM_RenderDrawingCached(benchmark::State& state)
{
    const QSize size = PhotoPageSize();
    Illustrations drawings(QStringLiteral(":/illustrations"));
    drawings.render(Drawing, size);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawings.render(Drawing, size));
}
BENCHMARK(BM_RenderDrawingCached)->Unit(benchmark::kMicrosecond);

void BM_DecodePngOfTheSameSize(benchmark::State& state)
{
    const QImage rendered = Illustrations(QStringLiteral(":/illustrations")).render(Drawing, PhotoPageSize());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    rendered.save(&buffer, "PNG");
    for (auto _ : state) {
        QImage decoded;
        decoded.loadFromData(png, "PNG");
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["png_bytes"] = double(png.size());
    state.counters["width"] = rendered.width();
    state.counters["height"] = rendered.height();
}
BENCHMARK(BM_DecodePngOfTheSameSize)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvado::bench

int main(int argc, char* argv[])
{
    // The photo page's size comes from a widget, so an application object is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
