// The worksheet set as saddleplot-render writes it, in one process: 30 variants drawn, their
// pages and their key painted into PDFs and written; and as the window's dialog makes it, with
// the longest wait between two steps of its progress bar. Not a test: run it by hand (README).
#include "render_command.h"
#include "worksheet_set.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// The files of the same set with its quiz, in memory, as the dialog makes them: the longest
// step is how long the window can go without repainting.
void WorksheetDialogThirtyWithKeyAndQuiz(benchmark::State& state) {
    const saddleplot::Worksheet sheet = saddleplot::makeWorksheet(
        30, 2027,
        {saddleplot::kDefaultQuestionKinds.begin(), saddleplot::kDefaultQuestionKinds.end()}, ',');
    double longestStep = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const auto files = saddleplot::makeWorksheetFiles(
            sheet, ',', {.keyApart = true, .quiz = true}, [&](int, int) {
                longestStep =
                    std::max(longestStep, static_cast<double>(clock.nsecsElapsed()) / 1e6);
                clock.restart();
                return true;
            });
        benchmark::DoNotOptimize(files);
    }
    state.counters["longest_step_ms"] = longestStep;
}
BENCHMARK(WorksheetDialogThirtyWithKeyAndQuiz)->Unit(benchmark::kMillisecond);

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
