// SPDX-License-Identifier: MIT
// The guide sheet as the window makes it: the rows of the Vs. page (the
// largest sheet, 45 rows), and those rows laid out and written as a PDF, the
// whole of Save Guide Sheet as PDF but the file dialog. The PDF's size in
// bytes is reported as the counter pdf_bytes.
//   bench_guidesheet [--benchmark_filter=...]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "ui/guidesheetprint.h"
#include "engine/svguide.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>

namespace {

svguide::GuideRequest VsRequest()
{
    svguide::GuideRequest request;
    request.modes = {svreader::ReadMode::Vs};
    return request;
}

void BM_VsRows(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(svguide::guideSheet(VsRequest()));
}
BENCHMARK(BM_VsRows)->Unit(benchmark::kMicrosecond);

void BM_VsPdf(benchmark::State &state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageSize(GuideSheetPageSize());
            PrintGuideSheet(svguide::guideSheet(VsRequest()), writer);
        }
        bytes = buffer.size();
    }
    state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_VsPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
