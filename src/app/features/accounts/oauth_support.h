#pragma once

#include "mail/oauth_sign_in.h"

#include <memory>

namespace korvane {

class AppEnvironment;

// A browser sign-in for the window: the page opens in the system browser and
// the tab, once back, says so in the user's language.
std::shared_ptr<OAuthSignIn> makeBrowserSignIn(AppEnvironment *environment, OAuthProvider provider);

// What the user reads when a sign-in gave no tokens.
QString oauthFailureText(const OAuthError &error);

} // namespace korvane
