// The worksheet set as saddleplot-render writes it, in one process: 30 variants drawn, their
// pages and their key painted into PDFs and written. Not a test: run it by hand (README).
#include "render_command.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

void WorksheetThirtyWithKey(benchmark::State& state) {
    const QTemporaryDir folder;
    const QStringList arguments{"--worksheet", "30",
                                "--seed",      "2027",
                                "-o",          folder.filePath("set.pdf"),
                                "--key",       folder.filePath("key.pdf")};
    for (auto _ : state) {
        std::ostringstream out, err;
        if (saddleplot::runRenderCommand(arguments, out, err) != 0)
            state.SkipWithError(err.str().c_str());
    }
}
BENCHMARK(WorksheetThirtyWithKey)->Unit(benchmark::kMillisecond);

} // namespace

// The offscreen application the renderer would start, started once for every run.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
