// SPDX-License-Identifier: MIT
// Runs a fuzz target's LLVMFuzzerTestOneInput on every file of its seed
// corpus and of the inputs that once found a fault, so that every build
// checks them, with or without libFuzzer. A target's checks abort on a
// failing input, and QtTest then names the row, that is the file.

#include "tests/fuzz/fuzzinput.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <utility>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

bool UnderFuzzer()
{
    return false;
}

class tst_fuzzreplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptInput_data();
    void keptInput();
};

void tst_fuzzreplay::initTestCase()
{
    static int count = 1;
    static char name[] = "replay";
    static char *arguments[] = {name, nullptr};
    static char **argv = arguments;
    LLVMFuzzerInitialize(&count, &argv);
}

void tst_fuzzreplay::keptInput_data()
{
    QTest::addColumn<QString>("path");
    // A target without regression inputs yet has no folder for them; its
    // seed corpus is always there.
    const QDir corpus(QStringLiteral(FUZZ_CORPUS));
    QVERIFY2(corpus.exists(), FUZZ_CORPUS);
    const std::pair<const char *, QDir> folders[] = {
        {"seed", corpus}, {"kept", QDir(QStringLiteral(FUZZ_REGRESSIONS))}};
    for (const auto &[kind, folder] : folders) {
        const QStringList files = folder.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files)
            QTest::addRow("%s %s", kind, qPrintable(file)) << folder.filePath(file);
    }
}

void tst_fuzzreplay::keptInput()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                           std::size_t(bytes.size()));
}

QTEST_APPLESS_MAIN(tst_fuzzreplay)
#include "replay.moc"
