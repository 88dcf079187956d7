#pragma once

#include <QByteArray>

namespace korvane {

// The proof key of an authorization code request (RFC 7636): a random
// verifier kept by the app and its S256 challenge sent with the request.
struct PkcePair {
    QByteArray verifier;
    QByteArray challenge;
};

// base64url without padding of SHA-256 over the verifier.
QByteArray pkceChallenge(const QByteArray &verifier);

// A fresh verifier of 43 characters from the system's secure random source.
PkcePair makePkcePair();

// A value nobody can guess, for the request's state: `bytes` random bytes
// as base64url without padding.
QByteArray randomUrlSafe(int bytes = 32);

} // namespace korvane
