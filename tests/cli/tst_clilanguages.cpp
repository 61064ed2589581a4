// SPDX-License-Identifier: MIT
// svpass-cli and svpass --help in the user's language, chosen by the
// environment as gettext chooses it (LANGUAGE needs no generated locale in
// C.UTF-8): help, usage errors and read's text translated, exit statuses
// the same, and JSON and CSV byte for byte as in English.

#include <QProcess>
#include <QtTest>

namespace {

// Runs the built programs as child processes in a chosen locale environment and checks what they
// print. run() clears the inherited language settings and adds the ones a test asks for, so the
// result does not depend on the machine's own language. One test looks for translated text, one
// compares machine-readable output with the English, and one checks which variable decides the
// language. A run that fails keeps status -1, which the tests rule out before or while they
// compare output.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Any of these left from the caller could outrank what the test sets: with LC_ALL inherited,
    // for example, a row that sets LANG alone would have no effect.
    for (const QString &name : {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES"),
                                QStringLiteral("LANG")})
        env.remove(name);
    for (const QString &variable : environment)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    // Lets the window program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // A program that does not start, crashes or takes over 30 seconds gives a default Run, with
    // status -1 and no output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QStringList inLanguage(const QString &language)
{
    // C.UTF-8 and not plain C, where LANGUAGE is ignored, as a row of
    // languageFromTheEnvironment_data() checks.
    return {QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("LANGUAGE=") + language};
}

} // namespace

class tst_clilanguages : public QObject
{
    Q_OBJECT

private slots:
    void translated_data();
    void translated();
    void scriptsReadEnglish_data();
    void scriptsReadEnglish();
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
};

// The expected text is a fragment to be found anywhere in the output, so a row can pick out one
// line of a long help. Line breaks inside it are compared too, which is how the wrapping rows
// work.
void tst_clilanguages::translated_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");  // in standard output, or standard error when it fails
    const QString cli = QStringLiteral(SVPASS_CLI);
    const QString window = QStringLiteral(SVPASS_WINDOW_PROGRAM);
    QTest::newRow("de --help") << cli << "de" << QStringList{"--help"} << "Aufruf: svpass-cli BEFEHL [Optionen]";
    QTest::newRow("de vs --help") << cli << "de" << QStringList{"vs", "--help"}
                                  << "Mit --option custom: die befreiten Figuren, durch";
    QTest::newRow("de usage error") << cli << "de" << QStringList{"puzzle", "--stage", "9-9"}
                                    << "svpass-cli puzzle: --stage '9-9': Stufen gehen von 1-1 bis 6-10 (oder all "
                                       "für alle Stufen)\nMehr dazu mit 'svpass-cli puzzle --help'.\n";
    QTest::newRow("de missing value") << cli << "de" << QStringList{"puzzle", "--stage"}
                                      << "fehlender Wert nach '--stage'";
    QTest::newRow("de read") << cli << "de" << QStringList{"read", "FP?DTB!S"}
                             << "  Puzzle: gültig\n    Stufe 3-7, Zeit 0:12:30, kein Extra-Puzzle-Set\n";
    QTest::newRow("de table") << cli << "de" << QStringList{"puzzle", "--stage", "all"}
                              << "Stufe  Passwort\n1-1    FP5D29C!\n";
    QTest::newRow("de svpass --help") << window << "de" << QStringList{"--help"} << "Aufruf: svpass [Optionen]";
    QTest::newRow("ja --help") << cli << "ja" << QStringList{"--help"} << "使い方: svpass-cli コマンド [オプション]";
    QTest::newRow("ja usage error") << cli << "ja" << QStringList{"vs", "--stage", "Zintar", "--difficulty", "easy"}
                                    << "easy のステージは Tamsel、Orvik、Pellum、Drisk";
    QTest::newRow("ja read") << cli << "ja" << QStringList{"read", "FP?DTB!S"}
                             << "  パズル: 有効\n    ステージ 3-7、タイム 0:12:30、エクストラパズルなし\n";
    // Wide characters count as two columns. The first line has 48 characters but fills 77 columns,
    // and す with the full stop after it would take it to 81, so the break comes before them. The
    // last letter differs from the valid FP?DTB!S, which makes the check value wrong.
    QTest::newRow("ja read, wrapped after wide characters")
        << cli << "ja" << QStringList{"read", "FP?DTB!T"}
        << "    チェック値が合いません: パスワードは 65479、進行状況に必要なのは 65491 で\n      す。\n";
    QTest::newRow("ja vs --help, wrapped after wide characters")
        << cli << "ja" << QStringList{"vs", "--help"}
        << "ウィンドウの\nVS のページと同じ規則で VSモード (Skelvane のみ) のパスワードを表示します。\n";
    QTest::newRow("ja svpass --help") << window << "ja" << QStringList{"--help"} << "使い方: svpass [オプション]";
    QTest::newRow("fr usage error") << cli << "fr" << QStringList{"clear"}
                                    << "il faut --stage A-B (1-1 à 6-5), --special ou --final";
    QTest::newRow("es read") << cli << "es" << QStringList{"read", "FP?DTB!S"} << "  Puzzle: válida\n";
}

void tst_clilanguages::translated()
{
    QFETCH(QString, program);
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // The English run is the reference for the status and for the text that must change.
    const Run english = run(program, arguments, {QStringLiteral("LANG=C.UTF-8")});
    const Run translated = run(program, arguments, inLanguage(language));
    // Without this, two runs that both failed to start would agree on -1.
    QVERIFY(english.status >= 0);
    QCOMPARE(translated.status, english.status);
    // Status 2 is a usage error, whose message goes to standard error.
    const QString out = QString::fromUtf8(translated.status == 2 ? translated.err : translated.out);
    QVERIFY2(out.contains(expected), qPrintable(out));
    // Guards against a fragment that also occurs in the English text, which would be found even if
    // nothing had been translated.
    QVERIFY(translated.out != english.out || translated.err != english.err);
}

void tst_clilanguages::scriptsReadEnglish_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("puzzle table, JSON") << QStringList{"puzzle", "--stage", "all", "--json"};
    QTest::newRow("vs, CSV") << QStringList{"vs", "--stage", "Orvik", "--difficulty", "hard", "--csv"};
    QTest::newRow("clear, JSON") << QStringList{"clear", "--special", "--json"};
    // Mixes in passwords that do not read as valid, such as one with a wrong check value and one
    // of five characters, since their messages are the likeliest place for a translation to slip
    // into the JSON.
    QTest::newRow("read, JSON") << QStringList{"read", "--json", "FP?DTB!T", "%!?0%YY7", "N73J29CN", "FP?DT",
                                               "F3LG?F%1"};
    QTest::newRow("guide, JSON") << QStringList{"guide", "--json"};
    QTest::newRow("guide, CSV") << QStringList{"guide", "--mode", "vs", "--csv"};
    QTest::newRow("read, CSV") << QStringList{"read", "--csv", "FP?DTB!T", "%!?0%YY7", "FP?DTB!S~xyz"};
}

void tst_clilanguages::scriptsReadEnglish()
{
    QFETCH(QStringList, arguments);
    const Run english = run(QStringLiteral(SVPASS_CLI), arguments, {QStringLiteral("LANG=C.UTF-8")});
    // Empty outputs would be equal in all the languages and prove nothing.
    QVERIFY(!english.out.isEmpty());
    for (const QString language : {"de", "fr", "es", "ja", "en_XA"}) {
        const Run translated = run(QStringLiteral(SVPASS_CLI), arguments, inLanguage(language));
        // Compared with the English status and not with 0, because some rows hold faulty
        // passwords.
        QCOMPARE(translated.status, english.status);
        QCOMPARE(translated.out, english.out);
    }
}

// The rows go up in precedence: LANG, then LC_ALL, then LANGUAGE. The last two fall back to
// English, one because the C locale turns LANGUAGE off and the other because there is no catalogue
// for the language.
void tst_clilanguages::languageFromTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LANG alone") << QStringList{"LANG=fr_FR.UTF-8"} << "Usage\u00a0: svpass-cli COMMANDE";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=fr_FR.UTF-8", "LC_ALL=es_ES.UTF-8"}
                                      << "Uso: svpass-cli ORDEN";
    QTest::newRow("LANGUAGE over the locale") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=de"}
                                              << "Aufruf: svpass-cli BEFEHL";
    QTest::newRow("LANGUAGE in the C locale") << QStringList{"LANG=C", "LANGUAGE=de"} << "Usage: svpass-cli COMMAND";
    QTest::newRow("no catalogue") << QStringList{"LANG=pt_BR.UTF-8"} << "Usage: svpass-cli COMMAND";
}

void tst_clilanguages::languageFromTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    const Run help = run(QStringLiteral(SVPASS_CLI), {QStringLiteral("--help")}, environment);
    // Also catches a run that failed, whose status is -1.
    QCOMPARE(help.status, 0);
    QVERIFY2(QString::fromUtf8(help.out).startsWith(expected), help.out.constData());
}

// No application object is needed: QProcess is used only through its blocking wait calls.
QTEST_APPLESS_MAIN(tst_clilanguages)
#include "tst_clilanguages.moc"
