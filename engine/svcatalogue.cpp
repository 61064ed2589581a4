// SPDX-License-Identifier: MIT
#include "engine/svcatalogue_p.h"

#include <algorithm>
#include <cctype>

namespace svlocale {

namespace {

// Turns a .po text into a searchable list of messages, picks the plural form for a count, and
// makes a pseudo-translated copy of a template. Catalogue::parse collects one entry at a time,
// line by line, and files it under key(context, text), which find builds again for its lookup. The
// header's plural expression goes through PluralParser, which appends nodes to the rule's flat
// vector, operands before their operator, so evaluation starts at the last node. The first error
// ends a parse, and an empty catalogue comes back with the message. pseudoText and placeholders
// share keptLength, so they agree on what a placeholder is.
constexpr char kContextSeparator = '\x04';  // as gettext joins msgctxt and msgid

// The separator is added even when the context is empty, so "Open" without one is filed as
// "\x04Open". Lookups must therefore come through here too.
std::string key(std::string_view context, std::string_view text)
{
    std::string joined(context);
    joined += kContextSeparator;
    joined += text;
    return joined;
}

bool startsWith(std::string_view text, std::string_view start)
{
    // substr clamps to the text's end, so a text shorter than `start` compares unequal instead of
    // reading past it.
    return text.substr(0, start.size()) == start;
}

std::string_view trimmed(std::string_view text)
{
    // Dropping '\r' lets files with CRLF line ends parse like those with LF, as the caller splits
    // at '\n' only.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A quoted po string ("a\"b\n") without its quotes and escapes.
bool unquoted(std::string_view quoted, std::string &out, std::string &error)
{
    // The size test matters for a lone quote, which is both the front and the back of its string.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        error = "a string in double quotes expected";
        return false;
    }
    quoted = quoted.substr(1, quoted.size() - 2);
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        const char c = quoted[i];
        if (c == '"') {
            error = "an unescaped double quote";
            return false;
        }
        if (c != '\\') {
            // Text is appended, never cleared first: this is how a string continued over several
            // lines grows in one target. After a failure `out` may hold the part read so far.
            out += c;
            continue;
        }
        // Reached for "abc\" where the backslash stands before the closing quote already cut off.
        // The test must come before quoted[i] is read.
        if (++i == quoted.size()) {
            error = "a backslash at the end of a string";
            return false;
        }
        switch (quoted[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default:
            error = std::string("an unknown escape \\") + quoted[i];
            return false;
        }
    }
    return true;
}

} // namespace

bool CatalogueEntry::translated() const
{
    // none_of is true for an empty list, so an entry without forms needs its own test.
    return !fuzzy && !forms.empty()
        && std::none_of(forms.begin(), forms.end(), [](const std::string &form) { return form.empty(); });
}

// ---- Plural rule ----

class PluralParser
{
public:
    PluralParser(std::string_view text, PluralRule &rule) : m_text(text), m_rule(rule) {}

    // Parses a whole expression and returns the index of its root node. Both branches recurse into
    // expression(), so choices nest to the right: in "n==1 ? 0 : n==2 ? 1 : 2" the second choice
    // becomes the third child of the first.
    int expression()
    {
        const int condition = binary(0);
        if (!skip("?"))
            return condition;
        const int yes = expression();
        if (!skip(":"))
            fail("':' expected");
        const int no = expression();
        return add({PluralRule::Node::Choice, {}, 0, condition, yes, no});
    }

    bool atEnd()
    {
        space();
        return m_position == m_text.size();
    }
    std::string error;

private:
    // Operators by binding, loosest first, as C has them.
    static constexpr std::string_view kLevels[][4] = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

    // Precedence climbing: each level takes its operands from the next tighter one, and past the
    // last level come the unary terms. The loop makes operators group to the left, so "n-1-1"
    // becomes (n-1)-1.
    int binary(std::size_t level)
    {
        if (level == std::size(kLevels))
            return unary();
        int left = binary(level + 1);
        for (;;) {
            // Longer operators come first in their level ("<=" before "<").
            std::string_view found;
            for (const std::string_view op : kLevels[level]) {
                // Rows with fewer than four operators are filled up with empty views. peek would
                // match those anywhere, so they have to be passed over.
                if (!op.empty() && peek(op)) {
                    found = op;
                    break;
                }
            }
            if (found.empty())
                return left;
            skip(found);
            const int right = binary(level + 1);
            PluralRule::Node node{PluralRule::Node::Binary, {}, 0, left, right, -1};
            // Operators have at most two characters and op has three zeroed ones, so a terminating
            // zero remains for evaluate, which reads op as a C string.
            std::copy(found.begin(), found.end(), node.op);
            left = add(node);
        }
    }

    int unary()
    {
        space();
        // unary() runs before add stores the Not node, which keeps the operand in front of it.
        // Only the next term is negated: "!n==0" means (!n)==0.
        if (skip("!"))
            return add({PluralRule::Node::Not, {}, 0, unary(), -1, -1});
        if (skip("(")) {
            const int inner = expression();
            if (!skip(")"))
                fail("')' expected");
            return inner;
        }
        if (skip("n"))
            return add({PluralRule::Node::N, {}, 0, -1, -1, -1});
        if (m_position < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_position]))) {
            unsigned long value = 0;
            while (m_position < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_position])))
                value = value * 10 + static_cast<unsigned long>(m_text[m_position++] - '0');
            return add({PluralRule::Node::Number, {}, value, -1, -1, -1});
        }
        fail("a number, n, '!' or '(' expected");
        // Callers need a valid index even after a failure, so a dummy number stands in;
        // PluralRule::parse discards the nodes afterwards.
        return add({PluralRule::Node::Number, {}, 0, -1, -1, -1});
    }

    void space()
    {
        while (m_position < m_text.size() && (m_text[m_position] == ' ' || m_text[m_position] == '\t'))
            ++m_position;
    }
    bool peek(std::string_view token)
    {
        space();
        return m_text.substr(m_position, token.size()) == token;
    }
    bool skip(std::string_view token)
    {
        if (!peek(token))
            return false;
        m_position += token.size();
        return true;
    }
    // Keeps the first message only, since later ones merely follow from it. Moving to the end of
    // the text makes every further token test fail, so the recursion unwinds without consuming
    // more. The position is counted from 1 and taken before that move: "n +" fails at character 4.
    void fail(std::string message)
    {
        if (error.empty())
            error = std::move(message) + " at character " + std::to_string(m_position + 1);
        m_position = m_text.size();
    }
    // Nodes refer to each other by index, not by pointer, so the vector may reallocate as it
    // grows.
    int add(const PluralRule::Node &node)
    {
        m_rule.m_nodes.push_back(node);
        return int(m_rule.m_nodes.size()) - 1;
    }

    std::string_view m_text;
    std::size_t m_position = 0;
    PluralRule &m_rule;
};

// Nodes 0 and 1 are n and the number 1; node 2, the root, compares them. The root has to stay
// last.
PluralRule::PluralRule()
    : m_nodes{{Node::N, {}, 0, -1, -1, -1}, {Node::Number, {}, 1, -1, -1, -1}, {Node::Binary, {'!', '='}, 0, 0, 1, -1}}
{
}

PluralRule PluralRule::parse(std::string_view expression, std::string &error)
{
    PluralRule rule;
    // The default constructor has already put in the English rule, whose nodes would otherwise lie
    // in front of the parsed ones.
    rule.m_nodes.clear();
    PluralParser parser(expression, rule);
    parser.expression();
    // A valid start is not enough: "n 1" parses as n and leaves the 1 over. After a failure this
    // test is skipped, so the parser's own message survives.
    if (parser.error.empty() && !parser.atEnd())
        parser.error = "unexpected text after the expression";
    error = parser.error;
    if (!error.empty())
        rule.m_nodes.clear();
    return rule;
}

unsigned long PluralRule::operator()(unsigned long n) const
{
    // A rule whose parse failed has no nodes and gives form 0 for every n.
    return m_nodes.empty() ? 0 : evaluate(int(m_nodes.size()) - 1, n);
}

// Walks the tree recursively from the node at `index`. With "n%10==1 && n%100!=11 ? 0 : 1", 21
// passes both tests and gives 0, while 11 fails the second and gives 1.
unsigned long PluralRule::evaluate(int index, unsigned long n) const
{
    const Node &node = m_nodes[std::size_t(index)];
    switch (node.kind) {
    case Node::Number:
        return node.value;
    case Node::N:
        return n;
    case Node::Not:
        return evaluate(node.first, n) == 0;
    case Node::Choice:
        return evaluate(node.first, n) ? evaluate(node.second, n) : evaluate(node.third, n);
    case Node::Binary:
        break;
    }
    const std::string_view op(node.op);
    const unsigned long a = evaluate(node.first, n);
    // The logical operators are settled before the right operand is evaluated, so they
    // short-circuit as in C and yield 0 or 1.
    if (op == "||")
        return a || evaluate(node.second, n);
    if (op == "&&")
        return a && evaluate(node.second, n);
    const unsigned long b = evaluate(node.second, n);
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    if (op == "+") return a + b;
    // The arithmetic is unsigned, so a result below zero wraps to a very large number.
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    // A division by zero makes no form; the first is as good as any.
    if (op == "/") return b ? a / b : 0;
    return b ? a % b : 0;
}

// ---- Catalogue ----

Catalogue Catalogue::parse(std::string_view text, std::string &error)
{
    Catalogue catalogue;
    error.clear();
    CatalogueEntry entry;
    bool fuzzy = false;
    bool haveId = false;   // an entry is open
    bool sawText = false;  // and has its msgid
    std::string *current = nullptr;  // what a continued string adds to
    std::string header;
    bool haveHeader = false;

    // Closes the open entry and resets the state for the next. With no entry open it returns early
    // and leaves `fuzzy` alone, because the "#, fuzzy" line comes before the keywords it applies
    // to.
    const auto finish = [&] {
        if (!haveId)
            return;
        // An entry with neither msgid nor context is the header: its msgstr is kept for the plural
        // rule and it never reaches m_entries.
        if (entry.text.empty() && entry.context.empty()) {
            header = entry.forms.empty() ? std::string() : entry.forms.front();
            haveHeader = true;
        } else {
            entry.fuzzy = fuzzy;
            // The index must be stored before the push and the key built before the move. emplace
            // ignores a key already there, so of duplicate entries find returns the first, though
            // all stay in the list.
            catalogue.m_index.emplace(key(entry.context, entry.text), catalogue.m_entries.size());
            catalogue.m_entries.push_back(std::move(entry));
        }
        entry = {};
        fuzzy = false;
        haveId = false;
        sawText = false;
        current = nullptr;
    };

    int lineNumber = 0;
    std::size_t position = 0;
    // `<=` together with end + 1 lets the last line be read without a final newline; position then
    // passes text.size() and the loop ends.
    while (position <= text.size() && error.empty()) {
        const std::size_t end = std::min(text.find('\n', position), text.size());
        const std::string_view line = trimmed(text.substr(position, end - position));
        position = end + 1;
        ++lineNumber;
        std::string problem;

        if (line.empty()) {
            finish();
            continue;
        }
        if (line.front() == '#') {
            if (startsWith(line, "#~"))
                continue;  // an obsolete entry
            // A comment after a msgstr belongs to the next entry. Closing the current one first
            // keeps a fuzzy mark from landing on it.
            if (haveId && current != nullptr && !entry.forms.empty())
                finish();
            if (startsWith(line, "#,") && line.find("fuzzy") != std::string_view::npos)
                fuzzy = true;
            continue;
        }
        if (line.front() == '"') {
            // `current` is null before the first keyword and after finish(), so a blank line also
            // ends a continued string.
            if (current == nullptr)
                problem = "a string that continues nothing";
            else
                unquoted(line, *current, problem);
        } else {
            const std::size_t space = line.find_first_of(" \t");
            const std::string_view keyword = line.substr(0, space);
            const std::string_view value = space == std::string_view::npos ? std::string_view()
                                                                             : trimmed(line.substr(space));
            if (keyword == "msgctxt") {
                // A context always opens a new entry. sawText stays false until its msgid arrives,
                // which tells that msgid to join this entry.
                finish();
                haveId = true;
                entry.line = lineNumber;
                current = &entry.context;
            } else if (keyword == "msgid") {
                if (sawText)
                    finish();
                haveId = true;
                sawText = true;
                entry.line = lineNumber;
                current = &entry.text;
            } else if (keyword == "msgid_plural" && sawText) {
                current = &entry.plural;
            } else if (keyword == "msgstr" && sawText && entry.forms.empty()) {
                current = &entry.forms.emplace_back();
            } else if (startsWith(keyword, "msgstr[") && sawText && keyword.back() == ']'
                       && keyword.substr(7, keyword.size() - 8) == std::to_string(entry.forms.size())) {
                // The number in brackets must equal the count of forms so far, so forms come as 0,
                // 1, 2 without gaps or repeats. In "msgstr[1]" substr(7, 1) cuts out the "1".
                current = &entry.forms.emplace_back();
            } else {
                problem = "unexpected " + std::string(keyword);
            }
            // A keyword without a value passes an empty view, which unquoted rejects.
            if (problem.empty())
                unquoted(value, *current, problem);
        }
        if (!problem.empty())
            error = "line " + std::to_string(lineNumber) + ": " + problem;
    }
    if (!error.empty())
        return {};
    // Text that does not end in a blank line leaves its last entry open.
    finish();

    for (const CatalogueEntry &e : catalogue.m_entries) {
        if (e.forms.empty()) {
            error = "line " + std::to_string(e.line) + ": an entry without msgstr";
            return {};
        }
    }

    // "Plural-Forms: nplurals=2; plural=(n != 1);"
    if (haveHeader) {
        const std::size_t start = header.find("Plural-Forms:");
        if (start != std::string::npos) {
            // The header's "\n" escapes were decoded by unquoted, so its fields are real lines
            // here. A missing line end makes substr run to the end of the header.
            const std::string_view forms = std::string_view(header).substr(start, header.find('\n', start) - start);
            const std::size_t count = forms.find("nplurals=");
            const std::size_t rule = forms.find("plural=", count == std::string_view::npos ? 0 : count + 9);
            if (count == std::string_view::npos || rule == std::string_view::npos) {
                error = "Plural-Forms without nplurals= or plural=";
                return {};
            }
            // A template's header ("nplurals=INTEGER; plural=EXPRESSION;") sets no rule.
            if (forms.substr(count + 9, 7) == "INTEGER")
                return catalogue;
            // atoi stops at the first character that is no digit, so "2; plural=..." gives 2. Text
            // without a number gives 0, which is refused below.
            catalogue.m_pluralCount = std::atoi(std::string(forms.substr(count + 9)).c_str());
            std::string_view expression = forms.substr(rule + 7);
            expression = expression.substr(0, expression.find(';'));
            catalogue.m_plural = PluralRule::parse(expression, error);
            if (!error.empty()) {
                error = "Plural-Forms: " + error;
                return {};
            }
            if (catalogue.m_pluralCount < 1) {
                error = "Plural-Forms: nplurals is not a positive number";
                return {};
            }
        }
    }
    return catalogue;
}

Catalogue Catalogue::pseudo(const Catalogue &templateCatalogue)
{
    // The copied m_index stays right because neither the order of the entries nor their context
    // and text change below.
    Catalogue catalogue = templateCatalogue;
    catalogue.m_plural = PluralRule();
    catalogue.m_pluralCount = 2;
    for (CatalogueEntry &entry : catalogue.m_entries) {
        entry.forms = {pseudoText(entry.text)};
        if (!entry.plural.empty())
            entry.forms.push_back(pseudoText(entry.plural));
        entry.fuzzy = false;
    }
    return catalogue;
}

const CatalogueEntry *Catalogue::find(std::string_view context, std::string_view text) const
{
    const auto found = m_index.find(key(context, text));
    // The pointer leads into m_entries and must not outlive this catalogue.
    return found == m_index.end() ? nullptr : &m_entries[found->second];
}

std::size_t Catalogue::pluralIndex(long count) const
{
    // The sign is dropped, so -1 takes the same form as 1.
    const unsigned long index = m_plural(static_cast<unsigned long>(count < 0 ? -count : count));
    // A rule may yield more than nplurals allows; such an index falls back to form 0.
    return index < static_cast<unsigned long>(m_pluralCount) ? std::size_t(index) : 0;
}

// ---- Pseudo-language ----

namespace {

// Each ASCII letter's accented form, 'A' to 'Z' then 'a' to 'z'.
constexpr std::string_view kAccented[52] = {
    "Á", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Í", "Ĵ", "Ķ", "Ĺ", "Ṁ", "Ñ", "Ó", "Þ", "Ǫ", "Ŕ", "Š", "Ţ",
    "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž", "á", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "í", "ĵ", "ķ", "ļ", "ɱ", "ñ",
    "ó", "þ", "ǫ", "ŕ", "š", "ţ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};
// What the pseudo-language adds, a word list as long as needed.
constexpr std::string_view kFiller[] = {"ŀōřēm", "ĩƥšũm", "đōŀōř", "šĩţ", "ąmēţ", "çōñšē", "ţĕţũř"};

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The length of a placeholder or tag at the start of `text`, 0 if none.
std::size_t keptLength(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '%') {
        std::size_t length = 1;
        if (text[length] == 'L' && text.size() > 2)
            ++length;
        if (text[length] == 'n')
            return length + 1;
        while (length < text.size() && std::isdigit(static_cast<unsigned char>(text[length])))
            ++length;
        // The last character is tested as well because "%Lx" reaches length 2 without any digit.
        return length > 1 && std::isdigit(static_cast<unsigned char>(text[length - 1])) ? length : 0;
    }
    if (text[0] == '{' || text[0] == '<') {
        const char close = text[0] == '{' ? '}' : '>';
        std::size_t length = 1;
        while (length < text.size()
               && (isAsciiLetter(text[length]) || text[length] == '_' || text[length] == '/'
                   || std::isdigit(static_cast<unsigned char>(text[length]))))
            ++length;
        return length > 1 && length < text.size() && text[length] == close ? length + 1 : 0;
    }
    return 0;
}

} // namespace

std::string pseudoText(std::string_view text)
{
    if (text.empty())
        return {};
    std::string out = "[";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t kept = keptLength(text.substr(i))) {
            out += text.substr(i, kept);
            i += kept;
            continue;
        }
        const char c = text[i];
        if (c == '&' && i + 1 < text.size() && text[i + 1] != ' ') {
            // Both characters are copied as they are, but only one is counted, since the & marks
            // the key.
            out += text.substr(i, 2);  // the access key stays typable
            i += 2;
            ++characters;
            continue;
        }
        if (isAsciiLetter(c))
            out += kAccented[c <= 'Z' ? c - 'A' : 26 + c - 'a'];
        else
            out += c;
        // UTF-8 continuation bytes are copied but not counted, so a character of several bytes
        // counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
        ++i;
    }
    // About 40 % more, in words, but at least one so short texts grow too.
    const std::size_t more = std::max<std::size_t>(1, (characters * 4 + 5) / 10);
    std::size_t added = 0;
    for (std::size_t word = 0; added < more; ++word) {
        out += ' ';
        const std::string_view filler = kFiller[word % std::size(kFiller)];
        out += filler;
        // Each word counts as a space and five characters, whatever its real length.
        added += 1 + 5;
    }
    out += ']';
    return out;
}

// Repeats are kept, so "%1 %1" gives two. Sorting makes texts that use the same placeholders in
// another order give equal lists.
std::vector<std::string> placeholders(std::string_view text)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<')
            continue;  // tags are not placeholders
        if (const std::size_t kept = keptLength(text.substr(i))) {
            found.emplace_back(text.substr(i, kept));
            // One less than the length, as the loop's own ++i adds the last step.
            i += kept - 1;
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace svlocale
