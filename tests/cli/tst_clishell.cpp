// What the shell gets beside the program: bash completion of commands,
// options, stage and character names, and manual pages that render cleanly.

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString completion = QStringLiteral(SVPASS_SOURCE_DIR "/packaging/completion/svpass-cli");

// What the completion offers with the cursor at the end of words.
QStringList complete(const QStringList &words)
{
    QStringList quoted;
    for (const QString &word : words)
        quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
    const QString script = QStringLiteral("source \"$0\"; COMP_WORDS=(%1); COMP_CWORD=%2; _svpass_cli; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(quoted.join(QLatin1Char(' ')))
                               .arg(words.size() - 1);
    QProcess bash;
    bash.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), script, completion});
    if (!bash.waitForFinished(30000) || bash.exitCode() != 0)
        return {QStringLiteral("(bash failed: %1)").arg(QString::fromUtf8(bash.readAllStandardError()))};
    return QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class tst_clishell : public QObject
{
    Q_OBJECT

private slots:
    void completes_data();
    void completes();
    void manualPagesRender_data();
    void manualPagesRender();
};

void tst_clishell::completes_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("commands") << QStringList{"svpass-cli", ""}
                              << QStringList{"puzzle", "vs", "clear", "read", "--help", "--version"};
    QTest::newRow("a command") << QStringList{"svpass-cli", "cl"} << QStringList{"clear"};
    QTest::newRow("options of clear") << QStringList{"svpass-cli", "clear", "--s"}
                                      << QStringList{"--stage", "--special", "--special-cleared", "--score"};
    QTest::newRow("options of vs") << QStringList{"svpass-cli", "vs", "--stage", "Orvik", "--d"}
                                   << QStringList{"--difficulty"};
    QTest::newRow("vs stages") << QStringList{"svpass-cli", "vs", "--stage", "T"} << QStringList{"Tamsel", "Tellimor"};
    QTest::newRow("puzzle stages") << QStringList{"svpass-cli", "puzzle", "--stage", "6-1"}
                                   << QStringList{"6-1", "6-10"};
    QTest::newRow("difficulties") << QStringList{"svpass-cli", "vs", "--difficulty", ""}
                                  << QStringList{"easy", "normal", "hard", "very-hard"};
    QTest::newRow("characters in use") << QStringList{"svpass-cli", "vs", "--use", "Gr"} << QStringList{"Grusk"};
    QTest::newRow("freed list, after a comma") << QStringList{"svpass-cli", "vs", "--freed", "Quellan,Br"}
                                               << QStringList{"Quellan,Brannock"};
    QTest::newRow("editions") << QStringList{"svpass-cli", "read", "--edition", ""}
                              << QStringList{"skelvane", "morrowick"};
    QTest::newRow("no names for passwords") << QStringList{"svpass-cli", "read", "FP"} << QStringList{};
}

void tst_clishell::completes()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("bash is not installed");
    QCOMPARE(complete(words), offered);
}

void tst_clishell::manualPagesRender_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("svpass") << QStringLiteral(SVPASS_SOURCE_DIR "/packaging/man/svpass.6") << "svpass";
    QTest::newRow("svpass-cli") << QStringLiteral(SVPASS_SOURCE_DIR "/packaging/man/svpass-cli.6") << "svpass-cli";
}

void tst_clishell::manualPagesRender()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man is not installed (Debian: man-db)");
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    man.setProcessEnvironment(environment);
    man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), page});
    QVERIFY(man.waitForFinished(30000));
    QCOMPARE(man.exitCode(), 0);
    // groff's warnings (unknown macros, bad escapes) go to standard error.
    QCOMPARE(QString::fromUtf8(man.readAllStandardError()), QString());
    const QString text = QString::fromUtf8(man.readAllStandardOutput());
    for (const char *section : {"NAME", "SYNOPSIS", "DESCRIPTION", "SEE ALSO"})
        QVERIFY2(text.contains(QLatin1String("\n") + QLatin1String(section) + QLatin1Char('\n')), section);
    QVERIFY(text.contains(name + QStringLiteral(" - ")));
}

QTEST_GUILESS_MAIN(tst_clishell)
#include "tst_clishell.moc"
