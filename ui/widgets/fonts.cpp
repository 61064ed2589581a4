// SPDX-License-Identifier: MIT
#include "ui/widgets/fonts.h"

#include <QStringList>

namespace {

bool fallbackAllowed = false;

QFont FontOf(const QStringList &families, QFont::StyleHint hint, int pixelSize)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint, QFont::PreferMatch);
    font.setPixelSize(pixelSize);
    // Only the typewriter faces ask for a pitch. A sans-serif font asking
    // for a proportional one was looked up twice for the same face: text
    // measured kept the request, text painted did not.
    if (hint == QFont::TypeWriter)
        font.setFixedPitch(true);
    if (!fallbackAllowed)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

void SetFontFallback(bool allowed)
{
    fallbackAllowed = allowed;
}

QFont SansSerifFont(int pixelSize)
{
    return FontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("DejaVu Sans")},
                  QFont::SansSerif, pixelSize);
}

QFont CourierFont(int pixelSize, bool bold)
{
    QFont font = FontOf({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                         QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")},
                        QFont::TypeWriter, pixelSize);
    font.setBold(bold);
    return font;
}

QFont FixedSystemFont(int pixelSize)
{
    return FontOf({QStringLiteral("Fixedsys"), QStringLiteral("Fixedsys Excelsior"),
                   QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")},
                  QFont::TypeWriter, pixelSize);
}
