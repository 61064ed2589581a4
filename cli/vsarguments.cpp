// SPDX-License-Identifier: MIT
// svpass-cli vs: the Vs. page, under the same rules as the window's (the
// stages the difficulty offers, the characters each option frees and offers
// for use).

#include "cli/commandparser.h"
#include "cli/modeoptions.h"
#include "cli/translation_p.h"
#include "cli/valueparsing.h"
#include "engine/svreader.h"

#include <algorithm>

namespace svcli {

namespace {

// Turns command-line arguments into a request for a Vs. password, or stops with a message that
// lists the values that would be taken. The options are declared, the line is parsed and the
// edition is checked; then come the difficulty, the stage and the remaining fields. Later steps
// lean on earlier ones: the difficulty limits the stage, and the stage and option together settle
// which characters are freed and which may be used. The field functions outside the unnamed
// namespace work on a parser passed in, with switches for an optional difficulty or an open stage.
const QString kStage = QStringLiteral("stage");
const QString kDifficulty = QStringLiteral("difficulty");
const QString kContinues = QStringLiteral("continues");
const QString kBestEnding = QStringLiteral("best-ending");
const QString kOption = QStringLiteral("option");
const QString kFreed = QStringLiteral("freed");
const QString kUse = QStringLiteral("use");

// Difficulties and options are shown in this key form, while stages and characters keep their full
// names through namesOf.
QString key(std::string_view name)
{
    return qtext(svmodel::nameKey(name));
}

// Needs only a range of string views, so name tables of different sizes all fit. The table's order
// is kept, which lets addVsFieldOptions index the result by option number.
template <class Names>
QStringList keysOf(const Names &names)
{
    QStringList keys;
    for (const std::string_view name : names)
        keys << key(name);
    return keys;
}

QStringList namesOf(std::span<const std::string_view> names)
{
    QStringList list;
    for (const std::string_view name : names)
        list << qtext(name);
    return list;
}

// The stages a higher difficulty adds, each from the difficulty that first
// offers it: "Zintar from normal on, Gorvath from hard on" ("Zintar comes
// from ..." with comes).
QString laterStages(bool comes)
{
    // The number of stages offered at Easy is also the index of the first stage Easy lacks: with 5
    // offered, 0 to 4 are skipped and the loop starts at 5. If Easy offered them all, the text
    // would be empty.
    QStringList later;
    for (int stage = svmodel::vsStagesOffered(svmodel::dfEasy); stage < int(svmodel::kVsStageCount); ++stage) {
        // Only the first part carries the verb, since the others continue its sentence. Both names
        // go into one arg call, so a percent sign in the first cannot be taken for the second's
        // place.
        later << (comes && later.isEmpty() ? tr("%1 comes from %2 on") : tr("%1 from %2 on"))
                     .arg(qtext(svmodel::VsStageNames[std::size_t(stage)]),
                          key(svmodel::DifficultyNames[std::size_t(svmodel::vsStageDifficulty(stage))]));
    }
    return later.join(tr(", "));
}

// Must run before the line is parsed. The stage is added here and not in addVsFieldOptions, whose
// returned list leaves it out.
void addOptions(CommandParser &parser)
{
    // At least one stage must be offered at Easy, or atEasy - 1 below would wrap round to a huge
    // index.
    const std::size_t atEasy = std::size_t(svmodel::vsStagesOffered(svmodel::dfEasy));
    parser.addOption(QCommandLineOption(kStage,
                                        tr("The stage reached, by name (%1 to %2; %3).")
                                            .arg(qtext(svmodel::VsStageNames.front()),
                                                 qtext(svmodel::VsStageNames[atEasy - 1]), laterStages(false)),
                                        QStringLiteral("NAME")));
    addVsFieldOptions(parser);
    parser.addEditionOption();
    parser.addFormatOptions();
}

// Gives an index into DifficultyNames. The dereference at the end relies on failValue not
// returning, as do those in readStage, readOption, readFreed and readCharacter.
int readDifficulty(const CommandParser &parser)
{
    const std::optional<int> found = findName(parser.value(kDifficulty), svmodel::DifficultyNames);
    if (!found)
        parser.failValue(kDifficulty, tr("the difficulties are %1").arg(listOf(keysOf(svmodel::DifficultyNames))));
    return *found;
}

// The difficulty must already be valid, because it indexes DifficultyNames and sets how many
// stages are open. A missing stage, an unknown name and a stage of a harder level each get a
// message of their own.
int readStage(const CommandParser &parser, int difficulty)
{
    const int offered = svmodel::vsStagesOffered(difficulty);
    // The stages open at a level are the first ones in the table, so a count is enough to describe
    // them. It must not exceed the table's size.
    const QStringList atThisLevel = namesOf(std::span(svmodel::VsStageNames).first(std::size_t(offered)));
    const QString later = laterStages(true);
    parser.require(kStage, tr("at %1 the stages are %2")
                               .arg(key(svmodel::DifficultyNames[std::size_t(difficulty)]), listOf(atThisLevel)));
    // Searched in the whole table rather than in atThisLevel, so that a stage of a harder level
    // can be told from a misspelt name.
    const std::optional<int> found = findName(parser.value(kStage), svmodel::VsStageNames);
    if (!found)
        parser.failValue(kStage, tr("the stages are %1; %2")
                                     .arg(listOf(namesOf(svmodel::VsStageNames).mid(0, svmodel::vsStagesOffered(svmodel::dfEasy))),
                                          later));
    // Indexes start at 0: with 6 stages offered, 5 is the last one accepted and 6 is refused.
    if (*found >= offered)
        parser.failValue(kStage, tr("at %1 the stages are %2; %3")
                                     .arg(key(svmodel::DifficultyNames[std::size_t(difficulty)]),
                                          listOf(atThisLevel), later));
    return *found;
}

svmodel::CharOption readOption(const CommandParser &parser)
{
    // Must agree with the option of a default-built VsProgress, which the help text marks as the
    // default.
    if (!parser.isSet(kOption))
        return svmodel::coStageSync;
    const std::optional<int> found = findName(parser.value(kOption), svmodel::CharOptionNames);
    if (!found)
        parser.failValue(kOption, tr("the options are %1").arg(listOf(keysOf(svmodel::CharOptionNames))));
    return svmodel::CharOption(*found);
}

// The checks --freed gives under Custom.
std::array<bool, svmodel::kFreeableCount> readFreed(const CommandParser &parser, svmodel::CharOption option)
{
    // All false at first, so --option custom without --freed frees no one.
    std::array<bool, svmodel::kFreeableCount> freed{};
    if (!parser.isSet(kFreed))
        return freed;
    // The other options settle the freed characters themselves, so a list given with them is
    // refused instead of being silently dropped.
    if (option != svmodel::coCustom)
        parser.fail(tr("--freed is taken only with --option custom: stage-sync frees the "
                       "characters of the stages before the chosen one, all-freed frees all "
                       "of them and none-freed none"));
    const QString freeable = listOf(namesOf(svmodel::FreeableNames));
    // Empty parts are dropped here and blank ones just below, so "a,,b" and a trailing comma are
    // accepted. A name given twice merely sets its flag again.
    for (const QString &name : parser.value(kFreed).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (name.trimmed().isEmpty())
            continue;
        const std::optional<int> found = findName(name, svmodel::FreeableNames);
        if (!found) {
            // An empty optional does not equal 0, so only the character at index 0 gets the
            // message about never being freed; other wrong names get the general one.
            const bool isDefault = findName(name, svmodel::CharacterNames) == 0;
            parser.failValue(kFreed, (isDefault ? tr("%1 is always there and is never freed; the freeable "
                                                     "characters are %2")
                                                  : tr("%1 is not a freeable character; the freeable characters are %2"))
                                         .arg(shownValue(name.trimmed()), freeable));
        }
        // The index is the place in FreeableNames, not the character's number in CharacterNames.
        freed[std::size_t(*found)] = true;
    }
    return freed;
}

QString offeredText(const svmodel::VsProgress &progress, const std::vector<int> &offered)
{
    QStringList names;
    for (const int character : offered)
        names << qtext(svmodel::CharacterNames[std::size_t(character)]);
    const QString option = key(svmodel::CharOptionNames[std::size_t(progress.option)]);
    // The stage affects the offer only under Stage Sync, so it is named only there. When
    // readVsFields is called with anyStage, this is the last stage, not the one in the caller's
    // progress.
    const QString where = progress.option == svmodel::coStageSync
        ? tr("%1 at %2").arg(option, qtext(svmodel::VsStageNames[std::size_t(progress.stage)]))
        : option;
    return names.size() == 1 ? tr("with %1 the use list offers %2 alone").arg(where, names.first())
                             : tr("with %1 the use list offers %2").arg(where, listOf(names));
}

// Returns an index into CharacterNames. The freed flags in progress must be worked out beforehand,
// since the offer is built from them.
int readCharacter(const CommandParser &parser, const svmodel::VsProgress &progress)
{
    const std::vector<int> offered = svmodel::offeredCharacters(progress.option, progress.freed);
    if (!parser.isSet(kUse))
        return 0;   // the window starts with Tobbin, who is always offered
    // Either list's spelling: findName ignores the space in "Vash Tor".
    const std::optional<int> found = findName(parser.value(kUse), svmodel::CharacterNames);
    if (!found)
        parser.failValue(kUse, tr("the characters are %1").arg(listOf(namesOf(svmodel::CharacterNames))));
    // A known character can still be refused: under none-freed, each name but Tobbin ends here.
    if (std::find(offered.begin(), offered.end(), *found) == offered.end())
        parser.failValue(kUse, offeredText(progress, offered));
    return *found;
}

} // namespace

// Declares the fields that readVsDifficulty and readVsFields read, and returns the option names in
// the order they were added.
QStringList addVsFieldOptions(CommandParser &parser)
{
    // TRANSLATORS: a list of the difficulties' keys, closed as a sentence.
    parser.addOption(QCommandLineOption(kDifficulty, tr("%1.").arg(listOf(keysOf(svmodel::DifficultyNames), ListEnd::Or)),
                                        QStringLiteral("LEVEL")));
    parser.addOption(QCommandLineOption(kContinues,
                                        tr("The continues used, %1.").arg(rangeFromDefaultWords(svmodel::pfVsContinues)),
                                        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(kBestEnding, tr("The best ending was reached.")));
    QStringList options = keysOf(svmodel::CharOptionNames);
    // The default is taken from a default-built VsProgress, whose option serves as the index into
    // the list of keys.
    options[svmodel::VsProgress{}.option] = tr("%1 (the default)").arg(options[svmodel::VsProgress{}.option]);
    parser.addOption(QCommandLineOption(kOption, tr("How the freed characters are chosen: %1.")
                                                     .arg(listOf(options, ListEnd::Or)),
                                        QStringLiteral("OPTION")));
    parser.addOption(QCommandLineOption(kFreed, tr("With --option custom: the freed characters, "
                                                   "separated by commas."),
                                        QStringLiteral("NAME,...")));
    parser.addOption(QCommandLineOption(kUse, tr("The character in use: %1 (the default) or "
                                                 "one the option offers.")
                                                  .arg(qtext(svmodel::CharacterNames[std::size_t(
                                                      svmodel::VsProgress{}.character.value_or(0))])),
                                        QStringLiteral("NAME")));
    parser.addHelpNote(tr("Stage Sync frees the characters of the stages before the chosen "
                          "one and offers them for use; All Freed frees and offers all eight; "
                          "None Freed frees none and offers Tobbin alone; Custom frees those "
                          "given with --freed and offers everyone. Names match without regard "
                          "to case."));
    return {kDifficulty, kContinues, kBestEnding, kOption, kFreed, kUse};
}

void requireVsMode(const CommandParser &parser, svmodel::Edition edition)
{
    if (!svmodel::hasVsMode(edition))
        parser.failValue(QStringLiteral("edition"), tr("the Vs. mode exists only in the Skelvane edition"));
}

// With required set, the result holds a value, which is why parseVsArguments can dereference it
// unchecked. Otherwise a missing option gives nullopt, but a wrong name still fails.
std::optional<int> readVsDifficulty(const CommandParser &parser, bool required)
{
    if (required)
        parser.require(kDifficulty, listOf(keysOf(svmodel::DifficultyNames), ListEnd::Or));
    if (!parser.isSet(kDifficulty))
        return std::nullopt;
    return readDifficulty(parser);
}

// Set progress.stage before the call, because the freed flags are worked out from it. The
// difficulty is neither read nor changed here.
void readVsFields(const CommandParser &parser, svmodel::VsProgress &progress, bool anyStage)
{
    const svmodel::FieldRange continues = svmodel::PageFieldRanges[svmodel::pfVsContinues];
    progress.continues = parser.number(kContinues, continues.low, continues.high, 0, tr("the continues"));
    progress.bestEnding = parser.isSet(kBestEnding);
    progress.option = readOption(parser);
    const std::array<bool, svmodel::kFreeableCount> custom = readFreed(parser, progress.option);
    // The last stage of all frees the most characters under Stage Sync.
    svmodel::VsProgress checked = progress;
    // Only the copy moves to the last stage. The character is then checked against the widest
    // offer, while progress.freed still follows the caller's own stage.
    if (anyStage)
        checked.stage = int(svmodel::kVsStageCount) - 1;
    checked.freed = svmodel::optionFreed(checked.option, checked.stage, custom);
    progress.freed = svmodel::optionFreed(progress.option, progress.stage, custom);
    progress.character = readCharacter(parser, checked);
}

ParsedArguments parseVsArguments(const QStringList &arguments)
{
    return parseCommand([&]() -> ParsedArguments {
        CommandParser parser(qtext(svreader::modeShortKey(svreader::ReadMode::Vs)),
                             tr("--stage NAME --difficulty LEVEL [options]"),
                             tr("Prints the password of the Vs. mode (Skelvane only) for a stage, "
                                "difficulty, continues, ending and characters, under the "
                                "rules of the window's Vs. page."));
        addOptions(parser);
        // A result here replaces the request, so it is returned before any check for missing or
        // wrong options.
        if (auto information = parser.parse(arguments))
            return *information;

        VsRequest request;
        request.format = parser.format();
        request.edition = parser.edition();
        // Comes before the Vs. fields so that an edition without the mode is reported ahead of a
        // missing difficulty or stage.
        requireVsMode(parser, request.edition);
        svmodel::VsProgress &progress = request.progress;
        progress.difficulty = *readVsDifficulty(parser, true);
        // Needs the difficulty from the line above, and must itself precede readVsFields, which
        // derives the freed characters from the stage.
        progress.stage = readStage(parser, progress.difficulty);
        readVsFields(parser, progress);
        return request;
    });
}

} // namespace svcli
