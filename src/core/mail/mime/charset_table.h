#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvane {

// The character sets mail bodies and headers are decoded with, looked up by
// their lower-case names as mail writes them (utf-8, latin-1, iso-8859-x,
// windows-125x and cp125x, the Chinese GB and Big5 families, koi8, ascii).
class CharsetTable {
public:
    // Whether the table knows this name (trimmed, any letter case).
    static bool knows(const QString &name);
    // The bytes as text in the named character set; none for a name the table
    // does not know or a decoder that fails. UTF-8 replaces malformed sequences
    // with U+FFFD; Latin-1 maps every byte to the character of the same number.
    static std::optional<QString> decode(const QByteArray &bytes, const QString &name);
    // The bytes as UTF-8, or none when any sequence is malformed.
    static std::optional<QString> decodeStrictUtf8(const QByteArray &bytes);
};

} // namespace korvane
