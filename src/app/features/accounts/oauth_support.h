#pragma once

#include "mail/oauth_sign_in.h"

#include <memory>
#include <utility>

namespace korvane {

class AppEnvironment;

// A browser sign-in for the window: the page opens in the system browser and
// the tab, once back, says so in the user's language. Should the browser sign
// in another account than the address, a login to the account's server with
// the token decides whether it serves the address.
std::shared_ptr<OAuthSignIn> makeBrowserSignIn(AppEnvironment *environment, OAuthProvider provider, Account account);

// What the user reads when a sign-in gave no tokens.
QString oauthFailureText(const OAuthError &error);

// The notice for a sign-in that ended without tokens (a cancel is no error),
// or for another failure on the way, with the catalogue key otherKey.
std::pair<QString, bool> signInFailureNotice(const Error &error, const char *otherKey);

// The one browser sign-in a form runs at a time; a form that goes away
// ends the wait, so a browser that comes back later finds nobody listening.
class PendingSignIn {
public:
    PendingSignIn() = default;
    PendingSignIn(const PendingSignIn &) = delete;
    PendingSignIn &operator=(const PendingSignIn &) = delete;
    ~PendingSignIn() { cancel(); }

    std::shared_ptr<OAuthSignIn> start(AppEnvironment *environment, OAuthProvider provider, Account account)
    {
        m_signIn = makeBrowserSignIn(environment, std::move(provider), std::move(account));
        return m_signIn;
    }
    void cancel()
    {
        if (m_signIn)
            m_signIn->cancel();
    }
    void end() { m_signIn.reset(); }
    bool active() const { return m_signIn != nullptr; }

private:
    std::shared_ptr<OAuthSignIn> m_signIn;
};

} // namespace korvane
