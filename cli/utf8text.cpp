/*
 * Turns arbitrary bytes into valid UTF-8. Plain ASCII is copied unchanged; other input goes
 * through QString, whose decoder replaces bad sequences.
 */
#include "utf8text.h"

#include <QString>

#include <algorithm>

namespace svcli {

namespace {

bool isPlainAscii(std::string_view bytes, bool controlsAllowed)
{
    return std::all_of(bytes.begin(), bytes.end(), [controlsAllowed](char c) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass the test below
        // 0x80.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x80 && (controlsAllowed || (u >= 0x20 && u != 0x7F));
    });
}

QString decoded(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

std::string validUtf8(std::string_view bytes)
{
    if (isPlainAscii(bytes, true))
        return std::string(bytes);
    return decoded(bytes).toStdString();
}

std::string printableText(std::string_view bytes)
{
    if (isPlainAscii(bytes, false))
        return std::string(bytes);
    QString text = decoded(bytes);
    // This category also holds U+0080 to U+009F, which the byte test cannot recognise.
    std::replace_if(text.begin(), text.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; },
                    QChar(QChar::ReplacementCharacter));
    return text.toStdString();
}

} // namespace svcli
