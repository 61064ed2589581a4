// SPDX-License-Identifier: MIT
// Start-up of the main window: the time from creating the window to its first
// paint, and the heap it takes, each against a bare main window of the same
// size built the same way (same flags, same fixed client area, shown the same
// way), in one run. Prints both ratios at the end; the target is at most 1.2.
//   bench_mainwindow [--benchmark_filter=...]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "engine/svpuzzle.h"
#include "ui/tmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QStyle>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The reference: what every main window of this size costs, with nothing in it.
class BareWindow : public QMainWindow
{
public:
    BareWindow()
        : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                   | Qt::WindowCloseButtonHint)
    {
        setWindowTitle(QStringLiteral("Skelvane/Morrowick Passwords"));
        auto *client = new QWidget(this);
        client->setFixedSize(266, 354);
        client->setAutoFillBackground(true);
        setCentralWidget(client);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
};

// Tells when a window has been painted: set by the first paint event that
// reaches the window or any widget in it.
class FirstPaint : public QObject
{
public:
    void Watch(QWidget *window)
    {
        m_window = window;
        m_painted = false;
    }
    bool Painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_window && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window)
            m_painted = true;
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_painted = false;
};

FirstPaint *g_firstPaint = nullptr;

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// Shows a new window and returns once its first paint has been delivered;
// the window is given back through `window` so that it can be measured alive.
template <typename Window> void CreateAndPaint(std::unique_ptr<Window> &window)
{
    window = std::make_unique<Window>();
    g_firstPaint->Watch(window.get());
    window->show();
    while (!g_firstPaint->Painted())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Each iteration: create the window and paint it (timed), then measure the
// heap it holds while it is alive, then close it (not timed).
template <typename Window> void BM_FirstPaint(benchmark::State &state)
{
    double heap = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        std::unique_ptr<Window> window;
        CreateAndPaint(window);
        state.PauseTiming();
        heap += double(HeapInUse()) - double(before);
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["heap_bytes"] = benchmark::Counter(heap / double(state.iterations()));
}
BENCHMARK(BM_FirstPaint<BareWindow>)->Name("FirstPaint/BareWindow")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPaint<TfmMain>)->Name("FirstPaint/TfmMain")->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's mean time and heap so the ratios can be printed.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            Figures &figures = m_figures[run.benchmark_name()];
            figures.time = run.GetAdjustedRealTime();
            if (auto heap = run.counters.find("heap_bytes"); heap != run.counters.end())
                figures.heap = heap->second.value;
        }
    }

    void PrintRatios() const
    {
        const auto bare = m_figures.find("FirstPaint/BareWindow");
        const auto window = m_figures.find("FirstPaint/TfmMain");
        if (bare == m_figures.end() || window == m_figures.end() || bare->second.time <= 0)
            return;
        std::printf("\nTfmMain against the bare window (target: at most 1.2 on both)\n");
        std::printf("  time to first paint: %.0f us against %.0f us, ratio %.2f\n",
                    window->second.time, bare->second.time, window->second.time / bare->second.time);
        std::printf("  heap held:           %.0f KiB against %.0f KiB, ratio %.2f\n",
                    window->second.heap / 1024, bare->second.heap / 1024,
                    bare->second.heap > 0 ? window->second.heap / bare->second.heap : 0.0);
        const double process = double(m_processHeap);
        std::printf("  process heap with the window shown: %.0f KiB against %.0f KiB, ratio %.2f\n",
                    (process + window->second.heap) / 1024, (process + bare->second.heap) / 1024,
                    (process + window->second.heap) / (process + bare->second.heap));
    }

    void SetProcessHeap(std::size_t bytes) { m_processHeap = bytes; }

private:
    struct Figures
    {
        double time = 0;
        double heap = 0;
    };
    std::map<std::string, Figures> m_figures;
    std::size_t m_processHeap = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    svpuzzle::BuildCharTables();
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    g_firstPaint = &firstPaint;
    application.installEventFilter(&firstPaint);

    // One of each first, so that loading fonts, the style and the platform's
    // window machinery is not counted against whichever window comes first.
    {
        std::unique_ptr<BareWindow> bare;
        CreateAndPaint(bare);
        std::unique_ptr<TfmMain> window;
        CreateAndPaint(window);
    }
    QCoreApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    reporter.SetProcessHeap(HeapInUse());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();

    application.removeEventFilter(&firstPaint);
    svpuzzle::ReleaseCharTables();
    return 0;
}
