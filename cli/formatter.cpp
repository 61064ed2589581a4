// SPDX-License-Identifier: MIT
#include "cli/formatter.h"

#include "engine/svlocale.h"

namespace svcli {

namespace {

// Scripts read JSON and CSV: not a word of them changes with the language.
class EnglishFormatter final : public Formatter
{
public:
    // Takes over the wrapped formatter, which must not be null: every method calls it unchecked.
    explicit EnglishFormatter(std::unique_ptr<Formatter> formatter) : m_formatter(std::move(formatter)) {}

    void writeMade(const std::vector<MadePassword> &made, bool table) override
    {
        // Named so that it lasts until the wrapped call has returned; an unnamed temporary would
        // be gone before the writing starts.
        const svlocale::EnglishScope english;
        m_formatter->writeMade(made, table);
    }
    void writeReading(std::string_view input, const svreader::Reading &reading) override
    {
        const svlocale::EnglishScope english;
        m_formatter->writeReading(input, reading);
    }
    // Passed on because the base class answers true, which would hide the false of the CSV
    // formatter.
    bool showsCorrections() const override { return m_formatter->showsCorrections(); }

private:
    std::unique_ptr<Formatter> m_formatter;
};

} // namespace

std::unique_ptr<Formatter> makeFormatter(OutputFormat format, OutputStream &out)
{
    switch (format) {
    case OutputFormat::JsonLines:
        return std::make_unique<EnglishFormatter>(makeJsonFormatter(out));
    case OutputFormat::Csv:
        return std::make_unique<EnglishFormatter>(makeCsvFormatter(out));
    case OutputFormat::Text:
    case OutputFormat::Html:
    case OutputFormat::Svg:
        break;
    }
    // Returned without the English wrapper, so text output is not held to English. Html and Svg
    // also get this formatter here.
    return makeTextFormatter(out);
}

} // namespace svcli
