// SPDX-License-Identifier: MIT
// The Read Password dialog at every change of its field: it reads the text,
// shows what each mode makes of it and marks the characters at fault. A
// keystroke completing a password, a long paste (ten thousand characters of
// any text) and a keystroke after it, which must stay well within what a
// user waits for.
//   bench_readdialog [--benchmark_filter=...]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "ui/readpassworddialog.h"
#include "engine/svpuzzle.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

namespace {

// Any text: characters the edition uses and others, separators that forgiving
// entry drops, letters beyond ASCII.
QString LongPaste()
{
    const QString pieces = QStringLiteral("0123456789abcXYZ -.,;:/()%$&?!'\"+*_\u00E9\u20AC");
    QString text;
    for (int i = 0; text.size() < 10000; ++i)
        text += pieces[i * 7 % pieces.size()];
    return text;
}

void BM_SetText(benchmark::State &state, const QString &before, const QString &after)
{
    TReadPasswordDialog dialog(svmodel::Edition::Skelvane);
    dialog.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        dialog.ePassword->setText(before);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        dialog.ePassword->setText(after);
        QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_SetText, last_keystroke, QStringLiteral("FP5D29C"), QStringLiteral("FP5D29C!"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SetText, long_paste, QString(), LongPaste())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetText, keystroke_after_long_paste, LongPaste(), LongPaste() + u'5')
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    svpuzzle::BuildCharTables();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    svpuzzle::ReleaseCharTables();
    return 0;
}
