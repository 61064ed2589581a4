// SPDX-License-Identifier: MIT
#include "engine/svguidelayout.h"

#include "engine/utf8.h"

#include <algorithm>

namespace svguide {

namespace {

// The sizes in points every form shares.
constexpr double kTitleSize = 16;
constexpr double kHeadingSize = 13;
constexpr double kTextSize = 11;
constexpr double kPasswordSize = 13;

std::string points(double value)
{
    std::string text = std::to_string(int(value * 10 + 0.5));
    // A small value can have a single digit: 0.5 gives "5", padded to "05" so that putting in the
    // point leaves "0.5".
    if (text.size() < 2)
        text.insert(0, 1, '0');
    text.insert(text.size() - 1, 1, '.');
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

// Text for HTML and SVG alike, quotes included for attribute values.
std::string escaped(std::string_view text)
{
    std::string out;
    // One pass over the characters, so the ampersand of an added entity is not escaped again. An
    // apostrophe goes through as it is, so attributes that hold this text must stand in double
    // quotes.
    for (const char c : svtext::validUtf8(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The columns text takes: one a character, whatever its bytes, so that the
// words of any language line up.
std::size_t width(std::string_view text)
{
    return std::size_t(svtext::characterCount(text));
}

} // namespace

std::string guideStyle()
{
    const std::string text = points(kTextSize), heading = points(kHeadingSize), title = points(kTitleSize),
                      password = points(kPasswordSize);
    // Every cell's line is as high as the others: Qt's text engine moves the
    // lines of each cell to the next page one by one, so a row stays whole
    // only if its cells' lines end together. A browser keeps the row whole
    // by break-inside. Lengths in px are a 96th of an inch in both.
    return ".guide-sheet { color: #000; background: #fff; font-family: \"DejaVu Sans\", sans-serif; font-size: "
        + text + "pt; }\n"
        ".guide-sheet h1 { font-size: " + title + "pt; margin-top: 0; margin-bottom: 8px; }\n"
        ".guide-sheet h2 { font-size: " + heading + "pt; margin-top: 18px; margin-bottom: 4px; break-after: avoid; page-break-after: avoid; }\n"
        ".guide-sheet h2.next-mode { break-before: page; page-break-before: always; }\n"
        ".guide-sheet p { margin-top: 0; margin-bottom: 2px; break-after: avoid; page-break-after: avoid; }\n"
        ".guide-sheet table { border-collapse: collapse; margin-top: 6px; }\n"
        ".guide-sheet th, .guide-sheet td { text-align: left; white-space: nowrap; line-height: 22px; padding: 2px 18px 2px 4px; "
        "border-bottom: 0.5pt solid #888; }\n"
        ".guide-sheet th { font-weight: bold; border-bottom: 1pt solid #000; }\n"
        ".guide-sheet tr { break-inside: avoid; page-break-inside: avoid; }\n"
        ".guide-sheet td.password { font-family: \"DejaVu Sans Mono\", monospace; font-size: " + password
        + "pt; letter-spacing: 0.08em; white-space: pre; }\n";
}

std::string guideHtmlElement(const GuideSheet &sheet)
{
    std::string out = "<div class=\"guide-sheet\" data-edition=\"" + escaped(svmodel::editionKey(sheet.edition))
        + "\">\n<h1>" + escaped(sheet.title) + "</h1>\n";
    for (const GuideTable &table : sheet.tables) {
        // On paper each mode begins a page of its own, its heading never
        // left alone at the foot of the page before.
        const bool first = &table == &sheet.tables.front();
        // The first table is known by its address, so the loop variable must stay a reference.
        // Only later tables get next-mode, whose page break would otherwise part the title from
        // the first table.
        out += "<div class=\"guide-mode\" data-mode=\"" + escaped(svreader::modeKey(table.mode)) + "\">\n"
            + (first ? "<h2>" : "<h2 class=\"next-mode\">") + escaped(table.heading) + "</h2>\n";
        for (const std::string &sentence : table.fixedFields)
            out += "<p>" + escaped(sentence) + "</p>\n";
        out += "<table cellspacing=\"0\">\n<thead><tr>";
        for (const std::string &column : table.columns)
            out += "<th>" + escaped(column) + "</th>";
        out += "</tr></thead>\n<tbody>\n";
        for (const GuideRow &row : table.rows) {
            out += "<tr data-password=\"" + escaped(row.password) + "\" data-stage=\"" + escaped(row.stageKey) + '"';
            // Puzzle and Stage Clear rows have no difficultyKey and get no attribute at all,
            // rather than an empty one.
            if (!row.difficultyKey.empty())
                out += " data-difficulty=\"" + escaped(row.difficultyKey) + '"';
            out += '>';
            // The password's style goes by position: row in engine/svguide.cpp puts it last.
            for (std::size_t i = 0; i < row.cells.size(); ++i)
                out += (i + 1 == row.cells.size() ? "<td class=\"password\">" : "<td>") + escaped(row.cells[i])
                    + "</td>";
            out += "</tr>\n";
        }
        out += "</tbody>\n</table>\n</div>\n";
    }
    out += "</div>\n";
    return out;
}

// Print takes its margin from the @page rule and the screen from the body's padding, so neither
// gets both.
std::string guideHtmlDocument(const GuideSheet &sheet)
{
    return "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + escaped(sheet.title)
        + "</title>\n<style>\n@page { margin: 15mm; }\nhtml, body { margin: 0; background: #fff; }\n"
        "body { padding: 0; }\n@media screen { body { padding: 15mm; } }\n"
        + guideStyle() + "</style>\n</head>\n<body>\n" + guideHtmlElement(sheet) + "</body>\n</html>\n";
}

// Lays the sheet out from top to bottom, with y as the running position and right as the furthest
// edge so far. The drawing is gathered in body first, because the svg element at the head needs
// the final width and height.
std::string guideSvg(const GuideSheet &sheet)
{
    // Widths reckoned from the characters: DejaVu Sans is at most about
    // 0.65 em wide on average in these words, DejaVu Sans Mono 0.602 em.
    constexpr double margin = 36, gap = 16, sansEm = 0.65, monoEm = 0.602, spacing = 0.08;
    constexpr double rowHeight = 20;
    std::string body;
    // SVG places text by its baseline, so the first one lies a title's height below the margin: 36
    // + 16 = 52.
    double y = margin + kTitleSize;
    // A title of 20 characters reckons to 20 * 0.65 * 16 = 208, which puts right at 244.
    double right = margin + double(width(sheet.title)) * sansEm * kTitleSize;
    // extra is written as it stands, so it must be ready-made attributes with a leading space;
    // only words is escaped.
    const auto text = [&](double x, double at, double size, std::string_view words, std::string_view extra) {
        body += "<text x=\"" + points(x) + "\" y=\"" + points(at) + "\" font-size=\"" + points(size) + '"'
            + std::string(extra) + '>' + escaped(words) + "</text>\n";
    };
    text(margin, y, kTitleSize, sheet.title, " font-weight=\"bold\"");
    for (const GuideTable &table : sheet.tables) {
        y += 14 + kHeadingSize + 6;
        text(margin, y, kHeadingSize, table.heading, " font-weight=\"bold\"");
        for (const std::string &sentence : table.fixedFields) {
            y += kTextSize + 5;
            text(margin, y, kTextSize, sentence, "");
            right = std::max(right, margin + double(width(sentence)) * sansEm * kTextSize);
        }
        // Each column as wide as its widest cell.
        std::vector<double> x{margin};
        // x gets one entry more than there are columns: x[c] is a column's left edge, and the last
        // entry is where a further column would begin. Every row needs a cell for each column, as
        // row.cells[c] is read without a check.
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const bool password = c + 1 == table.columns.size();
            double widest = double(width(table.columns[c])) * sansEm * kTextSize;
            for (const GuideRow &row : table.rows) {
                // An eight-character password reckons to 8 * (0.602 + 0.08) * 13, about 70.9
                // points; the letter spacing counts once for each character.
                const double w = password ? double(width(row.cells[c])) * (monoEm + spacing) * kPasswordSize
                                          : double(width(row.cells[c])) * sansEm * kTextSize;
                widest = std::max(widest, w);
            }
            x.push_back(x.back() + widest + gap);
        }
        right = std::max(right, x.back());
        // From here y is the rule under a line of the table, and the words sit 5 above it.
        y += 10 + rowHeight;
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            text(x[c], y - 5, kTextSize, table.columns[c], " font-weight=\"bold\"");
        // The last x includes a gap after the final column, which the rule leaves off.
        body += "<line x1=\"" + points(margin) + "\" y1=\"" + points(y) + "\" x2=\"" + points(x.back() - gap)
            + "\" y2=\"" + points(y) + "\" stroke=\"#000\" stroke-width=\"1\"/>\n";
        for (const GuideRow &row : table.rows) {
            y += rowHeight;
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                if (c + 1 == row.cells.size())
                    text(x[c], y - 5, kPasswordSize, row.cells[c],
                         " class=\"password\" font-family=\"'DejaVu Sans Mono', monospace\" letter-spacing=\""
                             + points(spacing * kPasswordSize) + '"');
                else
                    text(x[c], y - 5, kTextSize, row.cells[c], "");
            }
            body += "<line x1=\"" + points(margin) + "\" y1=\"" + points(y) + "\" x2=\"" + points(x.back() - gap)
                + "\" y2=\"" + points(y) + "\" stroke=\"#888\" stroke-width=\"0.5\"/>\n";
        }
    }
    // The viewBox repeats the size in points, so one unit of the drawing is one point and the
    // numbers above need no scaling.
    const std::string w = points(right + margin), h = points(y + margin);
    // Preserving space keeps runs of spaces in the words at their full width, which the reckoned
    // column widths count on.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w
        + "pt\" height=\"" + h + "pt\" viewBox=\"0 0 " + w + ' ' + h + "\">\n<title>" + escaped(sheet.title)
        + "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
        + "<g fill=\"#000\" font-family=\"'DejaVu Sans', sans-serif\" xml:space=\"preserve\">\n" + body
        + "</g>\n</svg>\n";
}

std::string guideText(const GuideSheet &sheet)
{
    std::string out = sheet.title + '\n';
    for (const GuideTable &table : sheet.tables) {
        out += '\n' + table.heading + '\n';
        for (const std::string &sentence : table.fixedFields)
            out += sentence + '\n';
        out += '\n';
        std::vector<std::size_t> widths;
        // Headings set the starting widths, so a column of short cells is still as wide as its
        // heading.
        for (const std::string &column : table.columns)
            widths.push_back(width(column));
        for (const GuideRow &row : table.rows)
            for (std::size_t c = 0; c < row.cells.size(); ++c)
                widths[c] = std::max(widths[c], width(row.cells[c]));
        const auto line = [&](const std::vector<std::string> &cells) {
            std::string text;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                // The subtraction cannot go below zero, as widths holds the greatest width in the
                // column. In a column 5 wide, "1-1" gets 5 - 3 + 2 = 4 spaces. The last cell gets
                // no padding, so no line ends in added spaces.
                text += cells[c];
                if (c + 1 < cells.size())
                    text.append(widths[c] - width(cells[c]) + 2, ' ');
            }
            out += text + '\n';
        };
        line(table.columns);
        for (const GuideRow &row : table.rows)
            line(row.cells);
    }
    return out;
}

} // namespace svguide
