// SPDX-License-Identifier: MIT
// svpass-cli read - on one line of 20 MB, of a letter, of "%1" over and
// over, or of random bytes, in each output format: the program keeps to
// 64 MB (a limit on its data in an ordinary build; its peak measured
// beside that of a short reading under the sanitizers, which map memory
// of their own), writes little for the line, says it is not a password,
// and reads the line after it as ever. Its time is bench_svreader's.

#include <QProcess>
#include <QtTest>

#include <cstdint>
#include <functional>

#include <sys/resource.h>

namespace {

constexpr qsizetype kLineBytes = 20'000'000;
constexpr long kMemoryBytes = 64L * 1024 * 1024;
constexpr qsizetype kOutputBytes = 1024 * 1024;

struct Run {
    int exitStatus = -1;
    QByteArray out;
};

// The program reads input from a file, so that this process stays small:
// a started program counts the pages it shares with it until it is replaced.
Run runCli(const QStringList &arguments, const QString &input)
{
    QProcess process;
#ifndef SVPASS_SANITIZED
    process.setChildProcessModifier([] {
        const rlimit limit{rlim_t(kMemoryBytes), rlim_t(kMemoryBytes)};
        setrlimit(RLIMIT_DATA, &limit);
    });
#endif
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    process.start(QStringLiteral(SVPASS_CLI), arguments);
    Run run;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        run.exitStatus = process.exitCode();
    run.out = process.readAllStandardOutput();
    return run;
}

// A file of one line, chunk after chunk as fill makes them, then a password.
QString writeInput(const QString &path, const std::function<void(QByteArray &)> &fill)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray chunk(64 * 1024, Qt::Uninitialized);   // an even size: "%1" stays whole
    for (qsizetype done = 0; done < kLineBytes; done += chunk.size()) {
        fill(chunk);
        file.write(chunk.constData(), std::min(chunk.size(), kLineBytes - done));
    }
    file.write("\nFP5D29C!\n");
    return path;
}

// The largest resident size of any program run so far, in bytes.
long childrenPeak()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss * 1024L;
}

} // namespace

class tst_longline : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        // What reading a password takes, for the sanitizers' share.
        QCOMPARE(runCli({"read", "FP5D29C!"}, {}).exitStatus, 0);
        m_baseline = childrenPeak();
        m_inputs["A"] = writeInput(m_files.filePath("a"), [](QByteArray &chunk) { chunk.fill('A'); });
        m_inputs["%1"] = writeInput(m_files.filePath("format"), [](QByteArray &chunk) {
            for (qsizetype i = 0; i < chunk.size(); i += 2)
                chunk[i] = '%', chunk[i + 1] = '1';
        });
        // A plain congruential generator: 20 MB quickly in any build.
        std::uint32_t seed = 19;
        m_inputs["random bytes"] = writeInput(m_files.filePath("random"), [&seed](QByteArray &chunk) {
            char *bytes = chunk.data();
            for (qsizetype i = 0; i < chunk.size(); ++i) {
                seed = seed * 1664525u + 1013904223u;
                bytes[i] = char(seed >> 24) == '\n' ? ' ' : char(seed >> 24);
            }
        });
        for (const QString &input : m_inputs)
            QVERIFY(!input.isEmpty());
    }

    void longLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("format");
        for (const QString &option : {QString(), QStringLiteral("--json"), QStringLiteral("--csv")}) {
            const QString name = option.isEmpty() ? QStringLiteral("text") : option.mid(2);
            for (const char *line : {"A", "%1", "random bytes"})
                QTest::newRow(qPrintable(QString::fromLatin1(line) + ", " + name)) << QString::fromLatin1(line) << option;
        }
    }

    void longLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, format);
        QStringList arguments{"read", "-"};
        if (!format.isEmpty())
            arguments.insert(1, format);
        const Run run = runCli(arguments, m_inputs.value(line));
        QCOMPARE(run.exitStatus, 1);
        QVERIFY2(run.out.size() <= kOutputBytes, qPrintable(QString::number(run.out.size())));
        QVERIFY(run.out.contains(format == "--csv" ? ",,skelvane,invalid,invalid,invalid,"
                                                   : "too many to read as a password"));
        // The line after it is read as ever.
        if (format.isEmpty())
            QVERIFY(run.out.contains("FP5D29C! (Skelvane)\n  Puzzle: valid\n"));
        else if (format == "--json")
            QVERIFY(run.out.contains("{\"input\": \"FP5D29C!\", \"text\": \"FP5D29C!\""));
        else
            QVERIFY(run.out.contains("\nFP5D29C!,FP5D29C!,skelvane,valid,"));
        const long peak = childrenPeak();
        QVERIFY2(peak - m_baseline <= kMemoryBytes, qPrintable(QString::number(peak)));
    }

private:
    QTemporaryDir m_files;
    QHash<QString, QString> m_inputs;
    long m_baseline = 0;
};

QTEST_GUILESS_MAIN(tst_longline)
#include "tst_longline.moc"
