#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <variant>

namespace korvane::imap {

// One value of an IMAP response: an atom (also numbers and flags), a string
// (quoted or literal), NIL, or a parenthesised list.
struct Value {
    enum class Kind { Atom, String, Nil, List };
    Kind kind = Kind::Nil;
    QByteArray text;     // Atom and String
    QList<Value> items;  // List

    static Value atom(QByteArray t) { return {Kind::Atom, std::move(t), {}}; }
    static Value string(QByteArray t) { return {Kind::String, std::move(t), {}}; }
    static Value nil() { return {Kind::Nil, {}, {}}; }
    static Value list(QList<Value> v) { return {Kind::List, {}, std::move(v)}; }

    bool isAtom() const { return kind == Kind::Atom; }
    bool isString() const { return kind == Kind::String; }
    bool isNil() const { return kind == Kind::Nil; }
    bool isList() const { return kind == Kind::List; }
    // Atom or string text; empty for NIL.
    QByteArray asText() const { return kind == Kind::Atom || kind == Kind::String ? text : QByteArray(); }
    std::optional<quint64> asNumber() const;

    bool operator==(const Value &) const = default;
};

struct Response {
    enum class Kind { Tagged, Untagged, Continuation };
    Kind kind = Kind::Untagged;
    QByteArray tag;          // Tagged only
    // Status responses (OK, NO, BAD, BYE, PREAUTH): the status, the response
    // code in brackets split into its atom and arguments, and the human text.
    QByteArray status;
    QByteArray code;
    QByteArray codeArguments;
    QByteArray text;
    // Data responses: "* 12 FETCH (...)" gives number 12, name FETCH and the values.
    std::optional<quint64> number;
    QByteArray name;
    QList<Value> values;

    bool isStatus() const { return !status.isEmpty(); }
};

class ParseError : public std::exception {
public:
    explicit ParseError(QByteArray why) : m_why(std::move(why)) {}
    const char *what() const noexcept override { return m_why.constData(); }

private:
    QByteArray m_why;
};

// Splits the byte stream of a connection into whole responses: a line up to
// CRLF, with every literal {n} it announces and the rest of the line after it.
class ResponseFramer {
public:
    // Bytes beyond this in one response fail the connection instead of
    // growing without bound.
    explicit ResponseFramer(qint64 maxResponseBytes = qint64(1) << 31) : m_max(maxResponseBytes) {}

    void append(const QByteArray &bytes) { m_buffer.append(bytes); }
    // The buffer bytes are appended to; next() must follow before anything else.
    QByteArray &input() { return m_buffer; }
    // The next complete response, or none while more bytes are needed.
    // Throws ParseError for a response over the limit or a malformed literal.
    std::optional<QByteArray> next();
    qsizetype buffered() const { return m_buffer.size() - m_offset; }
    // How many bytes of the literal being received are still missing (progress).
    qint64 pendingLiteral() const { return m_pendingLiteral; }

private:
    QByteArray m_buffer;
    qsizetype m_offset = 0;
    qsizetype m_scan = 0;    // where to continue looking for the line end
    qsizetype m_segment = 0; // start of the text after the last literal
    qint64 m_pendingLiteral = 0;
    qint64 m_max;
};

// Parses one complete response as the framer delivered it (with its CRLF).
Response parseResponse(QByteArray raw);

// Parses a parenthesised or bare value list, for tests and response codes.
QList<Value> parseValues(QByteArray raw);

} // namespace korvane::imap
