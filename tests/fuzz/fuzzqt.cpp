// SPDX-License-Identifier: MIT
#include "tests/fuzz/fuzzqt.h"

#include <QApplication>

#include <array>

namespace {

// Starts an offscreen Qt application and turns fuzzer bytes into locales and texts. Both pickers
// consume the caller's input as they read, so the order of a target's calls, and the order of the
// entries in these tables, decide what a kept input means.
constexpr std::array FixedLocales{
    "en_US", "de_DE", "es_PA", "ar_AE", "ar_SA", "ar_EG", "fa_IR", "he_IL", "bg_BG",
    "hu_HU", "ko_KR", "ja_JP", "zh_CN", "ru_RU", "sv_SE", "fr_FR", "fr_CH", "de_CH",
    "hi_IN", "ur_PK", "ps_AF", "ckb_IQ", "ar_MA", "pt_BR", "en_GB", "nl_NL", "tr_TR",
    "th_TH", "my_MM", "bn_BD", "mr_IN", "ne_NP", "km_KH", "am_ET", "el_GR", "es_ES",
    "it_IT", "pl_PL", "fi_FI", "C"};

const std::u16string ExtraCharacters =
    u"\u00E9\u00DF\u20AC\u00A3\u00A5\u066B\u066C\u0660\u0661\u0669\u06F1\u200F\u200E\u061C"
    u"\u2212\uFF08\uFF09\uFF10\uFF11\uFF19\u00A0\u202F\u2009\u0130\u0131\u00C4\u00E4"
    u"\u0915\u0E01\u3000\u5E74\u6708\u65E5\u0434\u0414\u05D0\uFFFD\t:;/.,-+()%$Ee ";

} // namespace

void StartApplication(int *argc, char ***argv)
{
    // Qt chooses its platform plugin while the application is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps the reference to argc.
    static int count = 1;
    static char name[] = "fuzz";
    static char *args[] = {name, nullptr};
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    static QApplication *application = new QApplication(count, args);
    Q_UNUSED(application);
}

QLocale PickLocale(TFuzzInput &input)
{
    const std::uint8_t pick = input.Byte();
    // The list has 40 entries: byte 2 gives es_PA, 40 or more goes on to the full list, and
    // exhausted input reads as 0, en_US.
    if (pick < FixedLocales.size())
        return QLocale(QString::fromLatin1(FixedLocales[pick]));
    static const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return all.at(input.Word() % all.size());
}

QString PickText(TFuzzInput &input, std::size_t maxLength)
{
    return QString::fromStdU16String(input.Text(maxLength, ExtraCharacters));
}
