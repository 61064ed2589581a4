// SPDX-License-Identifier: MIT
#include "ui/language.h"

#include "ui/widgets/fonts.h"
#include "engine/svlocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// tr() as the core's catalogue answers it. Qt's context (the class) does
// not choose: a text is translated once wherever it shows, and a
// disambiguation is the catalogue's context.
class TCatalogueTranslator final : public QTranslator
{
public:
    bool isEmpty() const override { return svlocale::language().empty(); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        static_cast<void>(context);
        static_cast<void>(n);
        if (sourceText == nullptr)
            return {};
        const std::string_view text = disambiguation != nullptr && *disambiguation != '\0'
            ? svlocale::translatedIn(disambiguation, sourceText)
            : svlocale::translated(sourceText);
        // Without a translation the text is the one asked for, and the
        // translators installed before this one (Qt's own) have their say.
        if (text.data() == sourceText)
            return {};
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
};

} // namespace

void UseLanguage(std::string_view tag)
{
    static std::unique_ptr<TCatalogueTranslator> catalogue;
    static std::unique_ptr<QTranslator> qt;
    if (qt)
        QCoreApplication::removeTranslator(qt.get());
    qt.reset();
    svlocale::setLanguage(tag);
    const std::string_view chosen = svlocale::language();
    // A translation may need characters the window's fonts lack (Japanese
    // ones); without a font that has them Qt shows its placeholder boxes.
    SetFontFallback(!chosen.empty());
    if (!catalogue) {
        catalogue = std::make_unique<TCatalogueTranslator>();
        QCoreApplication::installTranslator(catalogue.get());
    }
    // The pseudo-language has no Qt translation; its Qt texts stay English.
    if (!chosen.empty() && chosen != "en-XA") {
        auto translations = std::make_unique<QTranslator>();
        if (translations->load(QLocale(QString::fromUtf8(chosen.data(), qsizetype(chosen.size()))),
                               QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translations.get());
            qt = std::move(translations);
        }
    }
    // The catalogue asked first, then Qt's: installed last, it is asked first.
    QCoreApplication::removeTranslator(catalogue.get());
    QCoreApplication::installTranslator(catalogue.get());
}
