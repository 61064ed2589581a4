// SPDX-License-Identifier: MIT
// JSON Lines: one object a line, for scripts, in the core's schema (svjson.h).

#include "cli/formatter.h"
#include "cli/outputstream.h"
#include "engine/svjson.h"

namespace svcli {

namespace {

// Writes each result as one JSON object on its own line. The svjson functions append the object to
// a shared line buffer, which is cleared before each record, and writeLine then sends it out and
// ends the record.
class JsonFormatter : public Formatter
{
public:
    explicit JsonFormatter(OutputStream &out) : m_out(out) {}

    // The table flag is ignored: a table of passwords is simply one line for each.
    void writeMade(const std::vector<MadePassword> &made, bool) override
    {
        for (const MadePassword &one : made) {
            m_line.clear();
            svjson::appendMade(m_line, one);
            writeLine();
        }
    }

    void writeReading(std::string_view input, const svreader::Reading &reading) override
    {
        m_line.clear();
        svjson::appendReading(m_line, input, reading);
        writeLine();
    }

private:
    void writeLine()
    {
        // The line feed joins the buffer first, so object and line end go out in a single write.
        m_line += '\n';
        m_out << m_line;
        m_out.endRecord();
    }

    OutputStream &m_out;
    std::string m_line;
};

} // namespace

std::unique_ptr<Formatter> makeJsonFormatter(OutputStream &out)
{
    return std::make_unique<JsonFormatter>(out);
}

} // namespace svcli
