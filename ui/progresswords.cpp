/*
 * Puts a decoded password into English for display. A reading without fields gives an empty
 * string. Puzzle and Vs. sentences are worded from the fields alone, while a Stage Clear sentence
 * is worded from its fillings and falls back to the raw fields when there are none. FillingName
 * instead names a single filling, and takes the stage's wording from the same helper as the Stage
 * Clear sentence, so that the two agree.
 */
#include "progresswords.h"

#include <QStringList>

#include <algorithm>

namespace {

QString Name(std::string_view name)
{
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString Stage(int high, int low)
{
    return QString::fromStdString(svmodel::stageText(high, low));
}

QString TwoDigits(int n)
{
    // Pads but never cuts: 5 gives "05", and 123 would stay "123".
    return QString::number(n).rightJustified(2, u'0');
}

QString Counted(int count, const char *one, const char *many)
{
    return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : many);
}

QString PuzzleWords(const svmodel::PuzzleInputs &in)
{
    // One arg() call with all the values fills the markers in a single pass, so a "%" inside a
    // value is not taken for a marker. Hours are not padded: 1, 2 and 3 read "1:02:03".
    return QStringLiteral("Stage %1, clear time %2:%3:%4, %5 the extra puzzle set.")
        .arg(QString::fromStdString(svmodel::stageText(svmodel::puzzleStageParts(in.stage))), QString::number(in.hours),
             TwoDigits(in.minutes), TwoDigits(in.seconds),
             QLatin1String(in.extra ? "with" : "without"));
}

QString CharacterWords(const svmodel::VsInputs &in)
{
    // A code and bank that match no character are told as raw numbers, so an odd password can
    // still be described.
    if (const std::optional<int> character = svmodel::characterOf(in))
        return Name(svmodel::CharacterNames[std::size_t(*character)]);
    return QStringLiteral("character code %1 of bank %2")
        .arg(QString::number(in.character), QString::number(in.bank));
}

QString VsWords(const svmodel::VsInputs &in)
{
    // The stage is held from zero, so one past the name table is told with one added. An unknown
    // difficulty is told just as it is held.
    const QString stage = in.stage < svmodel::kVsStageCount
        ? Name(svmodel::VsStageNames[in.stage])
        : QStringLiteral("number ") + QString::number(in.stage + 1);
    const QString difficulty = in.difficulty < svmodel::DifficultyNames.size()
        ? Name(svmodel::DifficultyNames[in.difficulty])
        : QStringLiteral("difficulty ") + QString::number(in.difficulty);
    QStringList freed;
    for (std::size_t i = 0; i < svmodel::kFreeableCount; ++i)
        if (in.freed[i] != 0)
            freed << Name(svmodel::FreeableNames[i]);
    return QStringLiteral("Stage %1 at %2, %3, %4. Freed: %5. In use: %6.")
        .arg(stage, difficulty, Counted(in.continues, "continue", "continues"),
             QLatin1String(in.goodEnding ? "best ending" : "not the best ending"),
             freed.isEmpty() ? QStringLiteral("none") : freed.join(QStringLiteral(", ")),
             CharacterWords(in));
}

QString Score(const svmodel::StageClearInputs &in)
{
    // The high part counts in units of 65536: 1 and 34464 make 100000. It is widened to long
    // before the shift.
    return QStringLiteral("score ") + QString::number(long(in.scoreHigh) << 16 | in.scoreLow);
}

QString StageClearStage(const svmodel::StageClearProgress &progress)
{
    switch (progress.stageType) {
    case svmodel::ctSpecial:
        return QStringLiteral("the special stage");
    case svmodel::ctFinal:
        return QStringLiteral("the final stage");
    case svmodel::ctCustom:
        // Leaves the switch for the numbered wording below, which needs the stage's two parts.
        break;
    }
    return QStringLiteral("stage ") + Stage(progress.stageHigh, progress.stageLow);
}

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

QString PuzzleModeName()
{
    return QStringLiteral("Puzzle Mode");
}

QString VsModeName()
{
    return QStringLiteral("Vs. Mode");
}

QString StageClearModeName()
{
    return QStringLiteral("Stage Clear Mode");
}

QString ProgressWords(const svmodel::PuzzleReading &reading)
{
    return reading.fields ? PuzzleWords(*reading.fields) : QString();
}

QString ProgressWords(const svmodel::VsReading &reading)
{
    // Every filling differs only in the character option, which the
    // password does not hold.
    return reading.fields ? VsWords(*reading.fields) : QString();
}

QString ProgressWords(const svmodel::StageClearReading &reading)
{
    if (!reading.fields)
        return {};
    const svmodel::StageClearInputs &in = *reading.fields;
    // Fields that were read but match no filling are told as they stand, with no stage named for
    // them.
    if (reading.fillings.empty()) {
        return QStringLiteral("Stage fields %1, round %2, special flag %3, %4.")
            .arg(Stage(in.stageHigh, in.stageLow), QString::number(in.round),
                 QLatin1String(in.special ? "set" : "clear"), Score(in));
    }
    // The stages this password stands for, each told once: the final stage
    // comes twice when it does not carry "Special stage cleared".
    QStringList stages;
    for (const svmodel::StageClearProgress &filling : reading.fillings) {
        QString stage = StageClearStage(filling);
        // When more than one filling is the final stage, each gets the same suffix, so their
        // strings are equal and the contains check below keeps just one.
        const bool both = filling.stageType == svmodel::ctFinal
            && std::count_if(reading.fillings.begin(), reading.fillings.end(),
                             [](const auto &f) { return f.stageType == svmodel::ctFinal; })
                > 1;
        if (both)
            stage += QStringLiteral(" (with or without the special stage cleared)");
        else if (filling.specialCleared)
            stage += QStringLiteral(", special stage cleared");
        if (!stages.contains(stage))
            stages << stage;
    }
    // The list cannot be empty here, since the first filling is always added. Only this stage
    // opens the sentence and is capitalised; the others follow as equals, as in "The special
    // stage, the same password as the final stage, score 500."
    QString stage = Capitalised(stages.takeFirst());
    if (!stages.isEmpty())
        stage += QStringLiteral(", the same password as ") + stages.join(QStringLiteral(" and "));
    return QStringLiteral("%1, %2.").arg(stage, Score(in));
}

QString FillingName(const TPasswordLoad::Filling &filling)
{
    if (std::holds_alternative<svmodel::PuzzleProgress>(filling))
        return PuzzleModeName();
    if (const auto *vs = std::get_if<svmodel::VsProgress>(&filling))
        return VsModeName() + QStringLiteral(", ") + Name(svmodel::CharOptionNames[vs->option]);
    // Stage Clear is the one alternative left after the two tests above. A further alternative in
    // Filling would make this std::get throw.
    const auto &clear = std::get<svmodel::StageClearProgress>(filling);
    QString name = StageClearModeName() + QStringLiteral(", ") + StageClearStage(clear);
    if (clear.specialCleared)
        name += QStringLiteral(", special stage cleared");
    return name;
}
