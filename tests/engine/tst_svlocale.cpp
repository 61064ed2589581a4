// SPDX-License-Identifier: MIT
// The user's language: how the environment chooses it, how a catalogue is
// read (its entries, its plural rule), the pseudo-language, and the
// catalogue check every shipped language must pass: each has every text of
// the template, none fuzzy or unfinished, with the same placeholders, the
// same access key and the same line ends as the English.

#include "engine/svcatalogue_p.h"
#include "engine/svlocale.h"

#include <QtTest>

#include <algorithm>
#include <map>

using namespace svlocale;

namespace {

// Tests how the interface language is picked and how texts are looked up in it. This map takes the
// place of the process environment and is read through lookUp(), so results do not depend on the
// machine. Catalogue text goes through Catalogue::parse(), which reports failure in an error
// string, and setLanguage() decides what translated() and its variants return. That choice
// outlasts a test function, so cleanup() resets it. The last test parses the embedded template and
// catalogues and compares them entry by entry.
std::map<std::string, std::string> environment;

// Has the shape of getenv(): null for an unset variable, an empty string for one set to nothing.
// The pointer reaches into the map and holds until that entry is changed or removed.
const char *lookUp(const char *name)
{
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string where(const CatalogueEntry &entry)
{
    return "line " + std::to_string(entry.line) + " (" + entry.text + ")";
}

} // namespace

class tst_svlocale : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, so a language set by one does not
    // carry into the next, even when it stopped at a failure.
    void cleanup() { setLanguage(""); }
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
    void pluralRules_data();
    void pluralRules();
    void malformedPluralRules_data();
    void malformedPluralRules();
    void readsCatalogues();
    void malformedCatalogues_data();
    void malformedCatalogues();
    void pseudoLanguage();
    void lookups();
    void givenCatalogue();
    void catalogueCheck_data();
    void catalogueCheck();
};

void tst_svlocale::languageFromTheEnvironment_data()
{
    QTest::addColumn<QString>("variables");  // NAME=value;…
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing set") << "" << "";
    QTest::newRow("LANG") << "LANG=de_DE.UTF-8" << "de";
    QTest::newRow("LANG with a modifier") << "LANG=fr_FR.UTF-8@euro" << "fr";
    QTest::newRow("LANG of a region without its own") << "LANG=es_MX.UTF-8" << "es";
    // An empty result means English: it is what an unsupported language, an English one and an
    // environment without variables give.
    QTest::newRow("LANG without a catalogue") << "LANG=pt_BR.UTF-8" << "";
    QTest::newRow("LC_MESSAGES before LANG") << "LANG=de_DE.UTF-8;LC_MESSAGES=ja_JP.UTF-8" << "ja";
    QTest::newRow("LC_ALL before all") << "LANG=de_DE;LC_MESSAGES=ja_JP;LC_ALL=es_ES" << "es";
    QTest::newRow("an empty LC_ALL counts as unset") << "LANG=de_DE;LC_ALL=" << "de";
    QTest::newRow("LANGUAGE before the locale") << "LANG=de_DE.UTF-8;LANGUAGE=fr" << "fr";
    // The list is tried from the left: pt_BR has no catalogue and is passed over, ja has one and
    // wins before fr is looked at.
    QTest::newRow("LANGUAGE, first that fits") << "LANG=de_DE.UTF-8;LANGUAGE=pt_BR:ja:fr" << "ja";
    QTest::newRow("LANGUAGE, none fits") << "LANG=de_DE.UTF-8;LANGUAGE=pt:nl" << "de";
    // English has no catalogue to find, yet it counts as a match: en_GB stops the search, and the
    // de after it is not used.
    QTest::newRow("LANGUAGE, English ends the search") << "LANG=de_DE.UTF-8;LANGUAGE=en_GB:de" << "";
    // LANGUAGE needs a real locale beside it: C, POSIX or no locale at all switch it off, while
    // C.UTF-8 leaves it on.
    QTest::newRow("LANGUAGE in the C locale") << "LANG=C;LANGUAGE=de" << "";
    QTest::newRow("LANGUAGE in the POSIX locale") << "LC_ALL=POSIX;LANGUAGE=de" << "";
    QTest::newRow("LANGUAGE without a locale") << "LANGUAGE=de" << "";
    QTest::newRow("LANGUAGE in C.UTF-8") << "LC_ALL=C.UTF-8;LANGUAGE=ja" << "ja";
    QTest::newRow("the pseudo-language") << "LANG=C.UTF-8;LANGUAGE=en_XA" << "en-XA";
    QTest::newRow("English") << "LANG=en_US.UTF-8" << "";
}

void tst_svlocale::languageFromTheEnvironment()
{
    QFETCH(QString, variables);
    QFETCH(QString, language);
    environment.clear();
    for (const QString &variable : variables.split(u';', Qt::SkipEmptyParts)) {
        // Cuts at the first equals sign. LC_ALL= yields an empty value that is still an entry in
        // the map, so the code under test sees a variable that is set but empty.
        const qsizetype equals = variable.indexOf(u'=');
        environment[variable.left(equals).toStdString()] = variable.mid(equals + 1).toStdString();
    }
    QCOMPARE(q(languageFromEnvironment(lookUp)), language);
}

void tst_svlocale::pluralRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QList<int>>("forms");  // of 0, 1, 2, 5, 11, 21, 22, 101
    QTest::newRow("German, Spanish") << "(n != 1)" << QList<int>{1, 0, 1, 1, 1, 1, 1, 1};
    QTest::newRow("French") << "(n > 1)" << QList<int>{0, 0, 1, 1, 1, 1, 1, 1};
    QTest::newRow("Japanese") << "0" << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    // The second modulus keeps 11 apart from 21: 11 % 10 is 1, but 11 % 100 is 11, so it falls
    // through to form 2, while 21 gives form 0 and 22 form 1.
    QTest::newRow("Russian")
        << "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)"
        << QList<int>{2, 0, 1, 2, 2, 0, 1, 0};
    // Nested choices group to the right: 5 fails the first two tests, meets n > 2 && n < 7 and
    // takes form 2. 0 and 11 fail all four tests and take form 4.
    QTest::newRow("Irish") << "n==1 ? 0 : n==2 ? 1 : (n>2 && n<7) ? 2 :(n>6 && n<11) ? 3 : 4"
                           << QList<int>{4, 0, 1, 2, 4, 4, 4, 4};
    // Tests precedence and integer division from the left: for 22, !(21) is 0 and 22 / 5 * 2 is 4
    // * 2 = 8. For 0, n - 1 is not zero whether it wraps or goes negative, so the result is 0.
    QTest::newRow("not and arithmetic") << "!(n - 1) + n / 5 * 2" << QList<int>{0, 1, 0, 2, 4, 8, 8, 40};
}

void tst_svlocale::pluralRules()
{
    QFETCH(QString, rule);
    QFETCH(QList<int>, forms);
    std::string error;
    const PluralRule parsed = PluralRule::parse(rule.toStdString(), error);
    QVERIFY2(error.empty(), error.c_str());
    // Has to keep the order in which the data function lists the expected forms, as the two are
    // matched by index.
    const unsigned long counts[] = {0, 1, 2, 5, 11, 21, 22, 101};
    for (qsizetype i = 0; i < forms.size(); ++i)
        QVERIFY2(parsed(counts[i]) == static_cast<unsigned long>(forms[i]),
                 qPrintable(QStringLiteral("n = %1: %2").arg(counts[i]).arg(parsed(counts[i]))));
}

void tst_svlocale::malformedPluralRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::newRow("empty") << "";
    QTest::newRow("open parenthesis") << "(n != 1";
    QTest::newRow("choice without else") << "n == 1 ? 0";
    QTest::newRow("unknown name") << "m != 1";
    QTest::newRow("text after") << "n != 1 1";
    QTest::newRow("dangling operator") << "n !=";
}

void tst_svlocale::malformedPluralRules()
{
    QFETCH(QString, rule);
    std::string error;
    const PluralRule parsed = PluralRule::parse(rule.toStdString(), error);
    QVERIFY(!error.empty());
    QCOMPARE(parsed(5), 0ul);  // a broken rule picks the first form
}

void tst_svlocale::readsCatalogues()
{
    const std::string_view text = R"(# A comment
msgid ""
msgstr ""
"Language: fr\n"
"Plural-Forms: nplurals=2; plural=(n > 1);\n"

#: ui/tmain.cpp
msgid "Make Password"
msgstr "Générer"

msgctxt "character option"
msgid "Custom"
msgstr "Au choix"

msgid "Custom"
msgstr "Personnalisé"

msgid ""
"Two\n"
"lines \"quoted\""
msgstr "Deux\nlignes « citées »"

#, fuzzy
msgid "Unsure"
msgstr "Incertain"

msgid "%1 continue"
msgid_plural "%1 continues"
msgstr[0] "%1 continue"
msgstr[1] "%1 continues"

msgid "Unfinished"
msgstr ""

#~ msgid "Gone"
#~ msgstr "Parti"
)";
    std::string error;
    const Catalogue catalogue = Catalogue::parse(text, error);
    QVERIFY2(error.empty(), error.c_str());
    // The header, whose msgid is empty, is not counted as an entry, and neither is the obsolete
    // one marked #~. The fuzzy and the unfinished ones are, and so are both entries for Custom.
    QCOMPARE(catalogue.entries().size(), std::size_t(7));
    QCOMPARE(catalogue.pluralCount(), 2);
    QCOMPARE(catalogue.pluralIndex(0), std::size_t(0));
    QCOMPARE(catalogue.pluralIndex(2), std::size_t(1));
    QCOMPARE(q(catalogue.find("", "Make Password")->forms.at(0)), QStringLiteral("Générer"));
    // The context is part of the key: the same English word has two entries, and neither may
    // answer for the other.
    QCOMPARE(q(catalogue.find("character option", "Custom")->forms.at(0)), QStringLiteral("Au choix"));
    QCOMPARE(q(catalogue.find("", "Custom")->forms.at(0)), QStringLiteral("Personnalisé"));
    QCOMPARE(q(catalogue.find("", "Two\nlines \"quoted\"")->forms.at(0)), QStringLiteral("Deux\nlignes « citées »"));
    QVERIFY(catalogue.find("", "Unsure")->fuzzy);
    QVERIFY(!catalogue.find("", "Unsure")->translated());
    QVERIFY(!catalogue.find("", "Unfinished")->translated());
    QCOMPARE(catalogue.find("", "%1 continue")->forms.size(), std::size_t(2));
    QCOMPARE(q(catalogue.find("", "%1 continue")->plural), QStringLiteral("%1 continues"));
    QVERIFY(catalogue.find("", "Gone") == nullptr);
    QVERIFY(catalogue.find("", "Never there") == nullptr);
}

void tst_svlocale::malformedCatalogues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("no quotes") << "msgid Make\nmsgstr \"x\"\n" << "line 1: a string in double quotes expected";
    QTest::newRow("unknown escape") << "msgid \"a\\q\"\nmsgstr \"x\"\n" << "line 1: an unknown escape \\q";
    QTest::newRow("inner quote") << "msgid \"a\"b\"\nmsgstr \"x\"\n" << "line 1: an unescaped double quote";
    QTest::newRow("continuation first") << "\"x\"\n" << "line 1: a string that continues nothing";
    QTest::newRow("unknown keyword") << "msgid \"a\"\nmsgtext \"x\"\n" << "line 2: unexpected msgtext";
    QTest::newRow("forms out of order") << "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[1] \"x\"\n"
                                        << "line 3: unexpected msgstr[1]";
    QTest::newRow("no msgstr") << "msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"x\"\n" << "line 1: an entry without msgstr";
    // The rule read is the five characters before the semicolon. An operand is missing after them,
    // so the position, counted from 1, is 6. Errors in this header field carry no line number.
    QTest::newRow("bad plural rule") << "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=(n !=;\\n\"\n"
                                     << "Plural-Forms: a number, n, '!' or '(' expected at character 6";
    QTest::newRow("no plural count") << "msgid \"\"\nmsgstr \"Plural-Forms: plural=n;\\n\"\n"
                                     << "Plural-Forms without nplurals= or plural=";
}

void tst_svlocale::malformedCatalogues()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    std::string found;
    const Catalogue catalogue = Catalogue::parse(text.toStdString(), found);
    QCOMPARE(q(found), error);
    // After an error the catalogue has no entries, so a caller does not get part of one.
    QVERIFY(catalogue.entries().empty());
}

void tst_svlocale::pseudoLanguage()
{
    QCOMPARE(q(pseudoText("")), QString());
    const std::string text = pseudoText("Make Password");
    QVERIFY2(text.front() == '[' && text.back() == ']', text.c_str());
    QVERIFY(QString::fromStdString(text).startsWith(QStringLiteral("[Ṁáķé Þáššŵóŕð ")));
    // About 40 % longer, in characters.
    QVERIFY(q(text).size() >= qsizetype(1.4 * 13));
    // What a program fills in, and the access key, stay as they are.
    const QString kept = q(pseudoText("&Stage %1 of {total}, <b>%n</b> left"));
    QVERIFY2(kept.startsWith(QStringLiteral("[&Sţáĝé %1 óƒ {total}, <b>%n</b> ļéƒţ")), qPrintable(kept));
    QCOMPARE(placeholders(pseudoText("%2 of %1 at {stage}")), placeholders("%2 of %1 at {stage}"));

    // Made from the template: every entry has its pseudo-translation.
    QVERIFY(setLanguage("en-XA"));
    QCOMPARE(q(language()), QStringLiteral("en-XA"));
    QVERIFY(q(translated("Make Password")).startsWith(QStringLiteral("[Ṁáķé")));
    // Letters are changed for texts the template has, not for whatever is asked, so a text missing
    // there shows up plain.
    QCOMPARE(q(translated("Not in the catalogue")), QStringLiteral("Not in the catalogue"));
}

void tst_svlocale::lookups()
{
    QCOMPARE(q(translated("Make Password")), QStringLiteral("Make Password"));
    QCOMPARE(q(translatedPlural("one", "many", 1)), QStringLiteral("one"));
    QCOMPARE(q(translatedPlural("one", "many", 0)), QStringLiteral("many"));
    QVERIFY(!setLanguage("pt"));
    QCOMPARE(q(language()), QString());

    QVERIFY(setLanguage("de_AT.UTF-8"));
    QCOMPARE(q(language()), QStringLiteral("de"));
    QCOMPARE(q(translated("Make Password")), QStringLiteral("Passwort erzeugen"));
    QCOMPARE(q(translatedIn("character option", "Custom")), QStringLiteral("Eigene"));
    // Without a translation, the text asked for, itself.
    const std::string_view unknown = "Not in the catalogue";
    // Compares addresses, not text: the view handed in comes back uncopied, so the result lives no
    // longer than the caller's string.
    QCOMPARE(translated(unknown).data(), unknown.data());

    QVERIFY(setLanguage("ja"));
    QCOMPARE(q(translated("Make Password")), QStringLiteral("パスワード作成"));
    // English also answers false, just as an unknown language does, but the call still switches
    // Japanese off.
    QVERIFY(!setLanguage("en"));
    QCOMPARE(q(translated("Make Password")), QStringLiteral("Make Password"));
}

// A catalogue given at run time, as the web page gives the one it fetched,
// is read whole in place of the built-in one, also after that was read.
void tst_svlocale::givenCatalogue()
{
    QVERIFY(setLanguage("fr"));
    QCOMPARE(q(languageName("fr")), QStringLiteral("Français"));
    // Kept for the end of the test, which gives this text back. cleanup() calls nothing but
    // setLanguage(), so the test puts the catalogue back itself.
    const std::string_view builtIn = [] {
        for (const EmbeddedCatalogue &catalogue : embeddedCatalogues())
            if (catalogue.tag == "fr")
                return catalogue.text;
        return std::string_view();
    }();
    giveCatalogue("fr-CA", "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n\n"
                           "msgid \"Make Password\"\nmsgstr \"Faire\"\n");
    QVERIFY(setLanguage("fr"));
    QCOMPARE(q(translated("Make Password")), QStringLiteral("Faire"));
    QCOMPARE(q(languageName("fr")), QStringLiteral("English"));   // the given one has no name
    giveCatalogue("pt", "msgid \"Make Password\"\nmsgstr \"Gerar\"\n");   // no such language: nothing
    QVERIFY(!setLanguage("pt"));
    giveCatalogue("fr", std::string(builtIn));
    QVERIFY(setLanguage("fr"));
    QCOMPARE(q(languageName("fr")), QStringLiteral("Français"));
}

void tst_svlocale::catalogueCheck_data()
{
    QTest::addColumn<QString>("language");
    for (const EmbeddedCatalogue &catalogue : embeddedCatalogues())
        QTest::newRow(std::string(catalogue.tag).c_str()) << q(catalogue.tag);
    QVERIFY(embeddedCatalogues().size() >= 4);
}

void tst_svlocale::catalogueCheck()
{
    QFETCH(QString, language);
    std::string error;
    const Catalogue english = Catalogue::parse(embeddedTemplate(), error);
    QVERIFY2(error.empty(), ("svpass.pot: " + error).c_str());
    QVERIFY(english.entries().size() > 50);
    // begin() and end() come from two calls, which works as long as both refer to the same list.
    // The row's tag was taken from that list, so the search finds it.
    const auto embedded = std::find_if(embeddedCatalogues().begin(), embeddedCatalogues().end(),
                                       [&](const EmbeddedCatalogue &c) { return q(c.tag) == language; });
    const Catalogue catalogue = Catalogue::parse(embedded->text, error);
    QVERIFY2(error.empty(), error.c_str());

    // Problems are gathered instead of failing at the first, so that one run lists what is wrong
    // with a language.
    QStringList problems;
    const auto problem = [&](const CatalogueEntry &entry, const std::string &what) {
        problems << QString::fromStdString(where(entry) + ": " + what);
    };
    for (const CatalogueEntry &entry : english.entries()) {
        const CatalogueEntry *translation = catalogue.find(entry.context, entry.text);
        if (translation == nullptr) {
            problem(entry, "missing");
            continue;
        }
        if (translation->fuzzy)
            problem(*translation, "fuzzy");
        if (!translation->translated())
            problem(*translation, "not translated");
        // An entry without a plural has one form. One with a plural needs as many as the
        // catalogue's own plural count, which may differ from the two of English.
        const std::size_t forms = entry.plural.empty() ? 1 : std::size_t(catalogue.pluralCount());
        if (translation->forms.size() != forms)
            problem(*translation, "has " + std::to_string(translation->forms.size()) + " forms, not "
                                      + std::to_string(forms));
        for (const std::string &form : translation->forms) {
            // A form may leave the count out ("one continue" as "a continue"); the rest must match.
            std::vector<std::string> wanted = placeholders(entry.plural.empty() ? entry.text : entry.plural);
            std::vector<std::string> found = placeholders(form);
            // With two or more forms the count may be spelled out in one of them, so %n is struck
            // from both lists. A language with a single form uses it for every count and has to
            // keep %n.
            if (!entry.plural.empty() && forms > 1) {
                std::erase(wanted, "%n");
                std::erase(found, "%n");
            }
            if (found != wanted)
                problem(*translation, "placeholders differ in \"" + form + "\"");
            const bool englishKey = entry.text.find('&') != std::string::npos;
            if (englishKey != (form.find('&') != std::string::npos))
                problem(*translation, "an access key where English has none, or none where it has one");
            // Both emptiness tests guard back(), which is undefined on an empty string. An empty
            // form counts as having no line end.
            if (!entry.text.empty() && (entry.text.back() == '\n') != (!form.empty() && form.back() == '\n'))
                problem(*translation, "ends its lines otherwise");
        }
    }
    // Nothing the template no longer has (scripts/update-po marks those obsolete).
    for (const CatalogueEntry &entry : catalogue.entries())
        if (english.find(entry.context, entry.text) == nullptr)
            problem(entry, "not in the template");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_APPLESS_MAIN(tst_svlocale)
#include "tst_svlocale.moc"
