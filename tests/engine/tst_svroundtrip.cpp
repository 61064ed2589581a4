// SPDX-License-Identifier: MIT
// The reader over every input the window can give: each password reads back
// with its input among the fillings, and every filling makes it again.
// Under the sanitizers every 37th input is taken, to keep the run short.

#include "engine/svpuzzle.h"
#include "tests/support/svpuzzlespace.h"
#include "tests/support/svroundtrip.h"

#include <QtTest>

#include <chrono>

using namespace svmodel;
using namespace svtest;

namespace {

#ifdef SVPASS_SANITIZED
constexpr long long kStride = 37;
#else
constexpr long long kStride = 1;
#endif

void report(const char *what, const RoundTripResult &result, std::chrono::steady_clock::duration time)
{
    const double seconds = std::chrono::duration<double>(time).count();
    qInfo("%s: %lld inputs, %lld fillings remade, %lld failures, %.2f s (%.0f ns an input)", what,
          result.inputs, result.fillings, result.failures, seconds,
          result.inputs ? seconds * 1e9 / double(result.inputs) : 0.0);
}

template <class Run>
void check(const char *what, long long expectedInputs, Run run)
{
    const auto start = std::chrono::steady_clock::now();
    const RoundTripResult result = run();
    report(what, result, std::chrono::steady_clock::now() - start);
    QVERIFY2(result.failures == 0, result.firstFailure.c_str());
    QCOMPARE(result.inputs, (expectedInputs + kStride - 1) / kStride);
    QVERIFY(result.fillings >= result.inputs);
}

} // namespace

class tst_svroundtrip : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        svpuzzle::BuildCharTables();
        if (kStride > 1)
            qInfo("sanitizer build: every %lld. input", kStride);
    }

    void cleanupTestCase() { svpuzzle::ReleaseCharTables(); }

    void puzzle_data()
    {
        QTest::addColumn<svmodel::Edition>("edition");
        QTest::newRow("Skelvane") << svmodel::Edition::Skelvane;
        QTest::newRow("Morrowick") << svmodel::Edition::Morrowick;
    }

    void puzzle()
    {
        QFETCH(svmodel::Edition, edition);
        check(QTest::currentDataTag(), svtest::kWindowPuzzleInputs,
              [edition] { return roundTripPuzzle(edition, kStride); });
    }

    void vs()
    {
        // 45 stages over the four difficulties, 128 continues, best ending or not;
        // Custom: 256 freed sets by 9 characters, All Freed 9, None Freed 1, and
        // Stage Sync "Tobbin" and the freed ones: 261 over the 45 stages.
        QCOMPARE(windowVsInputs(), 128LL * 2 * (45 * (256 * 9 + 9 + 1) + 261));
        check("Skelvane", windowVsInputs(), [] { return roundTripVs(kStride); });
    }

    void stageClear_data() { puzzle_data(); }

    void stageClear()
    {
        QFETCH(svmodel::Edition, edition);
        QCOMPARE(windowStageClearInputs(), 48LL * 100000);
        check(QTest::currentDataTag(), windowStageClearInputs(),
              [edition] { return roundTripStageClear(edition, kStride); });
    }
};

QTEST_GUILESS_MAIN(tst_svroundtrip)
#include "tst_svroundtrip.moc"
