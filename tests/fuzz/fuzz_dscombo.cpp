// SPDX-License-Identifier: MIT
// The code combo box's string and code-list functions: taking entries apart,
// loading rows from code entries (sorted, with codes shown, in any locale),
// selecting and looking up by code, and the checked descriptions. Rows and
// entries stay aligned, and a selection by code selects the row of the first
// entry with that code.

#include "tests/fuzz/fuzzqt.h"

#include "controls/combo/dscombo.h"

#include <QCollator>
#include <QStringList>

#include <memory>

namespace {

// Builds a combo box and its code entries from the input and holds its results against simple
// models written here. Each entry first goes through the string functions alone; then the box is
// set up, loaded and, for the two code styles, checked for alignment, order, selection, lookup and
// checked descriptions, and at last loaded a second time. An entry is a code, a TAB and a
// description, and the row shows the description, except that a bare ": " shows as an empty row.
QString Row(const QString &entry)
{
    const QString description = TdsComboBox::DescriptionOf(entry);
    return description == u": " ? QString() : description;
}

// Rejoining the two parts must give the entry back, and without a TAB both are empty. Expanding
// puts the code into the description as well: "A", TAB, "B" becomes "A", TAB, "A: B". An entry
// with neither part expands to TAB and ": ", the case Row shows as empty.
void CheckStringFunctions(const QString &entry, int n)
{
    const QString code = TdsComboBox::CodeOf(entry);
    const QString description = TdsComboBox::DescriptionOf(entry);
    if (entry.contains(u'\t')) {
        FUZZ_CHECK(code + u'\t' + description == entry, "code and description of \"%s\"",
                   qPrintable(entry));
    } else {
        FUZZ_CHECK(code.isEmpty() && description.isEmpty(), "entry without TAB \"%s\"",
                   qPrintable(entry));
    }
    FUZZ_CHECK(TdsComboBox::ExpandWithCode(entry) == code + u'\t' + code + QStringLiteral(": ") + description,
               "expanding \"%s\"", qPrintable(entry));
    const QString field = TdsComboBox::GetField(entry, n);
    // QStringList::value gives an empty string for an index outside the list, so a field number of
    // -1 or past the last field must read as empty.
    FUZZ_CHECK(field == entry.split(u'\t').value(n), "field %d of \"%s\" is \"%s\"", n,
               qPrintable(entry), qPrintable(field));
}

void CheckAligned(const TdsComboBox &combo, const char *when)
{
    // The counts are compared first because the loop uses one index for both lists.
    FUZZ_CHECK(combo.count() == combo.Codes().Count(), "%s: %d rows, %d entries", when,
               combo.count(), combo.Codes().Count());
    for (int i = 0; i < combo.count(); ++i) {
        FUZZ_CHECK(combo.itemText(i) == Row(combo.Codes().Strings(i)),
                   "%s: row %d shows \"%s\", its entry is \"%s\"", when, i,
                   qPrintable(combo.itemText(i)), qPrintable(combo.Codes().Strings(i)));
    }
}

// Folds A to Z only, so "É" and "é" stay different, where QString::toLower would make them equal.
QString FoldAsciiCase(QString text)
{
    for (QChar &c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return text;
}

// Compares exactly, case included, and gives -1 when nothing matches. An entry without a TAB has
// an empty code, so an empty code finds it.
int FirstEntryWithCode(const TdsComboBox &combo, const QString &code)
{
    for (int i = 0; i < combo.Codes().Count(); ++i) {
        if (TdsComboBox::CodeOf(combo.Codes().Strings(i)) == code)
            return i;
    }
    return -1;
}

// An unknown code falls back to row 0, and only an empty box gives -1. With the codes A, B, B,
// selecting "B" gives row 1 and "X" gives row 0.
void CheckSelectCode(TdsComboBox &combo, const QString &code)
{
    combo.SelectCode(code);
    const int expected = combo.count() == 0 || combo.Codes().IsEmpty()
        ? -1
        : std::max(FirstEntryWithCode(combo, code), 0);
    FUZZ_CHECK(combo.ItemIndex() == expected, "code \"%s\" selects row %d, not %d",
               qPrintable(code), combo.ItemIndex(), expected);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TFuzzInput input(data, size);
    QLocale::setDefault(PickLocale(input));
    const auto comboStyle = TdsComboStyle(input.Byte() % 4);
    const bool editField = input.Bool();
    const bool sorted = input.Bool();
    const bool showCodes = input.Bool();
    const int maxMulti = input.Byte() % 5;

    TCodeStringList codes;
    for (int entries = input.Byte() % 12; entries > 0 && !input.AtEnd(); --entries) {
        const QString entry = PickText(input, 20);
        CheckStringFunctions(entry, input.Range(-1, 4));
        codes.Add(entry);
    }

    auto combo = std::make_unique<TdsComboBox>(editField ? csDropDown : csDropDownList);
    combo->SetComboStyle(comboStyle);
    combo->SetSorted(sorted);
    combo->SetShowCodes(showCodes);
    combo->SetMaxMulti(maxMulti);
    combo->SetCodes(codes);
    combo->Loaded();

    const bool codeStyle = comboStyle == rcsCodeList || comboStyle == rcsMultiCode;
    // The other two styles are only taken through setup and loading.
    if (!codeStyle)
        return 0;
    CheckAligned(*combo, "loaded");
    if (sorted) {
        const QCollator collator = [] {
            // QLocale() is the default set from the input above, so the order is checked by that
            // locale's rules.
            QCollator c{QLocale()};
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        for (int i = 1; i < combo->Codes().Count(); ++i) {
            const QString a = TdsComboBox::GetField(combo->Codes().Strings(i - 1), 1);
            const QString b = TdsComboBox::GetField(combo->Codes().Strings(i), 1);
            // Equal neighbours are allowed, since descriptions may repeat or differ only in case.
            FUZZ_CHECK(collator.compare(a, b) <= 0, "entries %d and %d out of order", i - 1, i);
        }
    }
    // Loading selects as an empty code would: the first entry without a code, or else row 0.
    if (comboStyle == rcsCodeList)
        FUZZ_CHECK(combo->ItemIndex() == (combo->count() == 0 ? -1 : std::max(FirstEntryWithCode(*combo, {}), 0)),
                   "loading selected row %d", combo->ItemIndex());

    // Every entry's code, and codes that may or may not be there.
    for (int i = 0; i < combo->Codes().Count(); ++i)
        CheckSelectCode(*combo, TdsComboBox::CodeOf(combo->Codes().Strings(i)));
    const QString other = PickText(input, 8);
    CheckSelectCode(*combo, other);
    QString found;
    // An empty code must find no description; without this condition it would match an entry that
    // has no code.
    for (int i = 0; i < combo->Codes().Count() && !other.isEmpty(); ++i) {
        const QString &entry = combo->Codes().Strings(i);
        // The lookup of a description ignores ASCII case, unlike selection by code, and the first
        // match wins.
        if (FoldAsciiCase(TdsComboBox::CodeOf(entry)) == FoldAsciiCase(other)) {
            found = TdsComboBox::DescriptionOf(entry);
            break;
        }
    }
    FUZZ_CHECK(combo->DescriptionForCode(other) == found, "description for \"%s\"",
               qPrintable(other));

    // Checked rows and the face text.
    QString expected;
    for (int i = 0; i < combo->count(); ++i) {
        const int tag = input.Bool() ? 1 : 0;
        combo->SetItemTag(i, tag);
        if (tag != 0) {
            // The comma depends on the text so far, not on the row: checked descriptions "", "B"
            // and "" give "B,", with no comma in front but one at the end.
            if (!expected.isEmpty())
                expected += u',';
            expected += TdsComboBox::DescriptionOf(combo->Codes().Strings(i));
        }
    }
    FUZZ_CHECK(combo->CheckedDescriptions() == expected, "checked descriptions \"%s\", not \"%s\"",
               qPrintable(combo->CheckedDescriptions()), qPrintable(expected));

    // A second load sorts again, and equal keys may trade places. (Whether it
    // expands depends on the entry then first, so codes shown are left out.)
    QStringList before = combo->Codes().ToStringList();
    combo->LoadCodes();
    CheckAligned(*combo, "loaded again");
    if (!showCodes) {
        QStringList after = combo->Codes().ToStringList();
        // Sorting both lists leaves the order out of the comparison but still notices an entry
        // lost, added or doubled.
        before.sort();
        after.sort();
        FUZZ_CHECK(after == before, "a second load changed the entries");
    }
    return 0;
}
