#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvane {

// The character sets mail bodies are decoded with, looked up by the names
// mail writes (any letter case). Names of our own table map mail's aliases
// (ks_c_5601-1987, x-sjis, iso-8859-8-i, …) to a converter; any other name the
// system's converter knows is used as it stands.
class CharsetTable {
public:
    // Whether the name can be decoded in.
    static bool knows(const QString &name);
    // The bytes as text in the named character set; none for a name no
    // converter knows or bytes that are not valid in it. UTF-8 replaces
    // malformed sequences with U+FFFD; Latin-1 maps every byte to the
    // character of the same number.
    static std::optional<QString> decode(const QByteArray &bytes, const QString &name);
    // Always text: the named set where the bytes fit it, else the set mail in
    // that name is really written in (windows-1252 for Latin-1, GB18030 for
    // the GB sets, CP949 for EUC-KR, …), and U+FFFD only for bytes no such
    // set holds. UTF-8, us-ascii and a name no converter knows (or none) read
    // as UTF-8, with each byte outside a UTF-8 sequence as windows-1252.
    static QString decodeLenient(const QByteArray &bytes, const QString &name);
    // The bytes as UTF-8, or none when any sequence is malformed.
    static std::optional<QString> decodeStrictUtf8(const QByteArray &bytes);
};

} // namespace korvane
