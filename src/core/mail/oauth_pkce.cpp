/*
 * Draws random bytes and writes them, and the SHA-256 of the verifier made from them, as base64url
 * text without padding.
 */
#include "oauth_pkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <vector>

namespace korvane {

namespace {
constexpr auto kUrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
} // namespace

QByteArray pkceChallenge(const QByteArray &verifier)
{
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256).toBase64(kUrlSafe);
}

QByteArray randomUrlSafe(int bytes)
{
    // Rounded up to whole 32-bit words: 32 bytes take 8 words, 33 take 9, and the surplus is cut
    // off below.
    std::vector<quint32> words(std::size_t(bytes + 3) / 4);
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char *>(words.data()), bytes).toBase64(kUrlSafe);
}

PkcePair makePkcePair()
{
    PkcePair pair;
    pair.verifier = randomUrlSafe(32);
    pair.challenge = pkceChallenge(pair.verifier);
    return pair;
}

} // namespace korvane
