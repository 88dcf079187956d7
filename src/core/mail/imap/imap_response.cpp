/*
 * Turns the bytes an IMAP server sends into structured responses, in two stages.
 * ResponseFramer::next() finds where a response ends, stepping over literals by their announced
 * size, and hands it out as one byte array. parseResponse() then runs a recursive descent Parser
 * over that array and sorts it into continuation, tagged or untagged, with a status or a name and
 * values. Input that breaks the grammar or a size limit throws ParseError. Large literals are
 * handed on by reusing the buffer where possible, so a big message is seldom copied.
 */
#include "imap_response.h"

#include <algorithm>

namespace korvane::imap {

// Only an unquoted atom counts as a number. The largest quint64 has 20 digits, and toULongLong()
// still rejects 20-digit values beyond it.
std::optional<quint64> Value::asNumber() const
{
    if (kind != Kind::Atom || text.isEmpty() || text.size() > 20)
        return std::nullopt;
    bool ok = false;
    const quint64 n = text.toULongLong(&ok);
    return ok ? std::optional<quint64>(n) : std::nullopt;
}

namespace {

// How much room a literal gets before its bytes arrive.
constexpr qint64 kLiteralRoomStep = qint64(4) << 20;

// A literal announcement {123} or {123+} right before the line end at lineEnd.
std::optional<qint64> literalBefore(const QByteArray &buffer, qsizetype lineStart, qsizetype lineEnd)
{
    // Reads backwards from the line end: for {123+} it steps over } and +, collects 123 and must
    // then meet {. Braces without digits are no announcement.
    if (lineEnd - 1 < lineStart || buffer[lineEnd - 1] != '}')
        return std::nullopt;
    qsizetype i = lineEnd - 2;
    if (i >= lineStart && buffer[i] == '+')
        --i;
    const qsizetype digitsEnd = i + 1;
    while (i >= lineStart && buffer[i] >= '0' && buffer[i] <= '9')
        --i;
    if (i < lineStart || buffer[i] != '{' || digitsEnd == i + 1)
        return std::nullopt;
    // Twelve digits fit a qint64 easily, so the conversion below cannot overflow.
    if (digitsEnd - (i + 1) > 12)
        throw ParseError("literal size too large");
    return buffer.mid(i + 1, digitsEnd - (i + 1)).toLongLong();
}

} // namespace

// Returns the next response with its literals and final line end, or nothing while bytes are
// missing. m_offset marks where the response starts, m_segment where the text after its latest
// literal starts, and m_scan where the search for a line feed resumes. Line feeds inside a literal
// are jumped over, so they do not end the response.
std::optional<QByteArray> ResponseFramer::next()
{
    for (;;) {
        const qsizetype lf = m_buffer.indexOf('\n', m_scan);
        if (lf < 0) {
            if (m_buffer.size() - m_offset > m_max)
                throw ParseError("response too long");
            // The bytes searched so far hold no line feed, so the next call starts after them.
            m_scan = m_buffer.size();
            m_pendingLiteral = 0;
            return std::nullopt;
        }
        const qsizetype lineEnd = (lf > m_offset && m_buffer[lf - 1] == '\r') ? lf - 1 : lf;
        // Only the text after the previous literal can announce the next one.
        const std::optional<qint64> literal = literalBefore(m_buffer, m_segment, lineEnd);
        if (literal) {
            const qsizetype dataStart = lf + 1;
            if (*literal > m_max || dataStart - m_offset + *literal > m_max)
                throw ParseError("literal too large");
            if (m_buffer.size() - dataStart < *literal) {
                // Room ahead of the bytes, doubling as they arrive: growing
                // line by line would copy a big message many times over, and
                // all the announcement asks for at once would let a server
                // claim 2 GiB of memory for every message it merely announces.
                const qint64 received = m_buffer.size() - dataStart;
                // With 1 MiB received of a 100 MiB literal the room is 4 MiB, with 10 MiB received
                // it is 20 MiB, and it never exceeds the literal.
                const qint64 room = std::min<qint64>(*literal, std::max<qint64>(kLiteralRoomStep, received * 2));
                if (m_buffer.capacity() < dataStart + room + 4096)
                    m_buffer.reserve(dataStart + qsizetype(room) + 4096);
                m_pendingLiteral = *literal - (m_buffer.size() - dataStart);
                m_scan = lf; // re-examine this line end once more bytes are there
                return std::nullopt;
            }
            m_pendingLiteral = 0;
            m_scan = dataStart + qsizetype(*literal);
            // Moves along with m_scan so that a literal whose own bytes end in {5} cannot pass for
            // a new announcement.
            m_segment = m_scan;
            continue;
        }
        m_pendingLiteral = 0;
        if (m_offset == 0 && lf + 1 == m_buffer.size()) {
            // The usual case for a big message: the buffer is the response, no copy.
            m_scan = m_segment = 0;
            return std::exchange(m_buffer, QByteArray());
        }
        const qsizetype length = lf + 1 - m_offset;
        // A response of 1000 bytes takes this path when fewer than 250 bytes follow it.
        if (m_offset == 0 && m_buffer.size() - length < length / 4) {
            // A big response followed by the start of the next one, as
            // pipelined messages arrive: the buffer becomes the response and
            // only the few bytes after it are copied.
            QByteArray next = m_buffer.sliced(length);
            QByteArray response = std::exchange(m_buffer, std::move(next));
            response.truncate(length);
            m_scan = m_segment = 0;
            return response;
        }
        QByteArray response = m_buffer.mid(m_offset, length);
        m_offset = lf + 1;
        m_scan = m_offset;
        m_segment = m_offset;
        m_pendingLiteral = 0;
        // Drop consumed bytes now and then so the buffer does not keep them all.
        if (m_offset > (1 << 20) || m_offset == m_buffer.size()) {
            // Removal shifts the rest of the buffer, so it waits until more than 1 MiB is consumed
            // or nothing is left to shift. m_offset is zeroed last because the other two positions
            // subtract it.
            m_buffer.remove(0, m_offset);
            m_scan -= m_offset;
            m_segment -= m_offset;
            m_offset = 0;
        }
        return response;
    }
}

namespace {

// A cursor over one framed response: s holds the bytes and pos the next one to read. The reading
// methods leave pos just behind what they took, so they can be called one after another.
class Parser {
public:
    explicit Parser(QByteArray raw) : s(std::move(raw)) {}

    bool atEnd() const { return pos >= s.size() || atLineEnd(); }
    bool atLineEnd() const { return pos < s.size() && (s.at(pos) == '\r' || s.at(pos) == '\n'); }

    // The NUL returned past the end lets callers test for a character without a bounds check of
    // their own.
    char peek() const { return pos < s.size() ? s.at(pos) : '\0'; }

    void skipSpaces()
    {
        while (pos < s.size() && s.at(pos) == ' ')
            ++pos;
    }

    void expect(char c)
    {
        if (peek() != c)
            fail(QByteArray("expected '") + c + "'");
        ++pos;
    }

    [[noreturn]] void fail(const QByteArray &why) const
    {
        throw ParseError("malformed response: " + why + " at offset " + QByteArray::number(pos));
    }

    QByteArray word()
    {
        const qsizetype start = pos;
        while (pos < s.size() && s[pos] != ' ' && s[pos] != '\r' && s[pos] != '\n')
            ++pos;
        return s.mid(start, pos - start);
    }

    QByteArray restOfLine()
    {
        const qsizetype start = pos;
        while (pos < s.size() && s[pos] != '\r' && s[pos] != '\n')
            ++pos;
        return s.mid(start, pos - start);
    }

    // The first character decides the form, and lists recurse. The depth limit bounds the stack
    // that a deeply nested answer can use.
    Value value(int depth = 0)
    {
        if (depth > 64)
            fail("lists nested too deeply");
        const char c = peek();
        if (c == '(') {
            ++pos;
            QList<Value> items;
            for (;;) {
                skipSpaces();
                if (pos >= s.size())
                    fail("unterminated list");
                if (peek() == ')') {
                    ++pos;
                    return Value::list(std::move(items));
                }
                if (atLineEnd())
                    fail("unterminated list");
                items.append(value(depth + 1));
            }
        }
        if (c == '"')
            return Value::string(quoted());
        if (c == '{' || (c == '~' && pos + 1 < s.size() && s[pos + 1] == '{'))
            return Value::string(literal());
        if (c == ')' || c == '\0' || c == '\r' || c == '\n')
            fail("value expected");
        QByteArray a = atom();
        // Only the bare word is NIL; a quoted "NIL" has already been returned as a string.
        if (a.size() == 3 && a.toUpper() == "NIL")
            return Value::nil();
        return Value::atom(std::move(a));
    }

    QByteArray quoted()
    {
        expect('"');
        // Most strings hold no escape: taken in one piece.
        const char *data = s.constData();
        // pos stays put while this loop looks ahead, so after meeting a backslash the slower loop
        // below starts again at the first character.
        for (qsizetype end = pos; end < s.size(); ++end) {
            const char c = data[end];
            if (c == '"') {
                QByteArray out(data + pos, end - pos);
                pos = end + 1;
                return out;
            }
            if (c == '\\' || c == '\r' || c == '\n')
                break;
        }
        QByteArray out;
        for (;;) {
            if (pos >= s.size() || s[pos] == '\r' || s[pos] == '\n')
                fail("unterminated quoted string");
            const char c = s[pos++];
            if (c == '"')
                return out;
            if (c == '\\') {
                if (pos >= s.size())
                    fail("unterminated quoted string");
                out.append(s[pos++]);
            } else {
                out.append(c);
            }
        }
    }

    // Takes exactly the announced number of bytes after the line end, whatever they contain. The
    // size is checked against what is left, because parseValues() can be given bytes that did not
    // come from the framer.
    QByteArray literal()
    {
        if (peek() == '~')
            ++pos;
        expect('{');
        const qsizetype start = pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
            ++pos;
        if (pos == start || pos - start > 12)
            fail("bad literal size");
        const qint64 n = s.mid(start, pos - start).toLongLong();
        if (peek() == '+')
            ++pos;
        expect('}');
        if (peek() == '\r')
            ++pos;
        expect('\n');
        if (s.size() - pos < n)
            fail("literal cut short");
        if (n >= (1 << 20)) {
            // A whole message: the buffer becomes the literal in place
            // instead of holding a second copy of it.
            QByteArray tail = s.mid(pos + qsizetype(n));
            // The tail is copied before s is given up. pos returns to 0 because s then holds only
            // the tail.
            QByteArray out = std::exchange(s, std::move(tail));
            out.remove(0, pos);
            out.truncate(qsizetype(n));
            pos = 0;
            return out;
        }
        QByteArray out = s.mid(pos, qsizetype(n));
        pos += qsizetype(n);
        return out;
    }

    // An atom, including section brackets with spaces as in BODY[HEADER.FIELDS (DATE)]<0>.
    QByteArray atom()
    {
        const qsizetype start = pos;
        int brackets = 0;
        const char *data = s.constData();
        while (pos < s.size()) {
            const char c = data[pos];
            if (c == '\r' || c == '\n')
                break;
            if (brackets == 0 && (c == ' ' || c == '(' || c == ')' || c == '"' || c == '{'))
                break;
            if (c == '[')
                ++brackets;
            else if (c == ']' && brackets > 0)
                --brackets;
            ++pos;
        }
        if (pos == start)
            fail("atom expected");
        return s.mid(start, pos - start);
    }

    QByteArray s;
    qsizetype pos = 0;
};

bool isStatusWord(const QByteArray &w)
{
    const QByteArray u = w.toUpper();
    return u == "OK" || u == "NO" || u == "BAD" || u == "BYE" || u == "PREAUTH";
}

// [UIDNEXT 42] Next UID gives the code UIDNEXT, the arguments 42 and the text Next UID. Counting
// depth lets a code contain bracket pairs of its own; a line end before the closing bracket is an
// error.
void parseStatusRest(Parser &p, Response &r)
{
    p.skipSpaces();
    if (p.peek() == '[') {
        ++p.pos;
        const qsizetype start = p.pos;
        int depth = 1;
        while (p.pos < p.s.size() && p.s[p.pos] != '\r' && p.s[p.pos] != '\n') {
            if (p.s[p.pos] == '[')
                ++depth;
            else if (p.s[p.pos] == ']' && --depth == 0)
                break;
            ++p.pos;
        }
        if (depth != 0)
            p.fail("unterminated response code");
        const QByteArray inside = p.s.mid(start, p.pos - start);
        ++p.pos;
        const qsizetype space = inside.indexOf(' ');
        r.code = (space < 0 ? inside : inside.left(space)).toUpper();
        r.codeArguments = space < 0 ? QByteArray() : inside.mid(space + 1);
        p.skipSpaces();
    }
    r.text = p.restOfLine();
}

} // namespace

// The start decides the kind: + is a continuation, * is untagged, and anything else is taken as a
// tag. A status word is followed by an optional code and free text; other untagged responses are
// read as values to the line end.
Response parseResponse(QByteArray raw)
{
    Parser p(std::move(raw));
    Response r;
    if (p.peek() == '+') {
        r.kind = Response::Kind::Continuation;
        ++p.pos;
        p.skipSpaces();
        r.text = p.restOfLine();
        return r;
    }
    const QByteArray first = p.word();
    if (first.isEmpty())
        p.fail("empty response");
    if (first == "*") {
        r.kind = Response::Kind::Untagged;
    } else {
        r.kind = Response::Kind::Tagged;
        r.tag = first;
    }
    if (p.peek() != ' ')
        p.fail("missing space after tag");
    p.skipSpaces();
    QByteArray second = p.atom();
    bool ok = false;
    const quint64 number = second.toULongLong(&ok);
    // In * 12 FETCH (...) the 12 becomes r.number and FETCH the name. In * SEARCH 2 84 the numbers
    // follow the name and become values.
    if (ok && r.kind == Response::Kind::Untagged) {
        r.number = number;
        p.skipSpaces();
        second = p.atom();
    }
    if (isStatusWord(second) && !r.number) {
        r.status = second.toUpper();
        parseStatusRest(p, r);
        return r;
    }
    if (r.kind == Response::Kind::Tagged)
        p.fail("tagged response without a status");
    r.name = second.toUpper();
    for (;;) {
        p.skipSpaces();
        if (p.atEnd())
            break;
        r.values.append(p.value());
    }
    return r;
}

// Parses a bare run of values with no tag or name in front. Empty input gives an empty list, and
// reading stops at the first line end outside a literal.
QList<Value> parseValues(QByteArray raw)
{
    Parser p(std::move(raw));
    QList<Value> out;
    for (;;) {
        p.skipSpaces();
        if (p.pos >= p.s.size() || p.atLineEnd())
            break;
        out.append(p.value());
    }
    return out;
}

} // namespace korvane::imap
