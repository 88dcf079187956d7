/*
 * Sets up a browser sign-in and words its failures for the user. makeBrowserSignIn() gives the
 * sign-in its way to open a page, the text for the returning tab and a login check.
 * signInFailureNotice() later chooses between the OAuth texts and the caller's own.
 */
#include "oauth_support.h"

#include "app_environment.h"
#include "l10n/message_catalogue.h"
#include "mail/mail_service.h"
#include "settings/service_registry.h"

namespace korvane {

std::shared_ptr<OAuthSignIn> makeBrowserSignIn(AppEnvironment *environment, OAuthProvider provider, Account account)
{
    // Holds a plain pointer, so the environment must outlive the sign-in.
    auto signIn = std::make_shared<OAuthSignIn>(std::move(provider), [environment](const QUrl &url) {
        environment->openUrl(url.toString(QUrl::FullyEncoded));
    });
    // A translation containing < or & would otherwise be read as markup.
    signIn->setBrowserPageText(qtTrId("oauthBrowserDone").toHtmlEscaped());
    // Works on its own copy of the account, whatever the form does with its fields meanwhile.
    signIn->setAccountCheck([mail = environment->registry()->mailService(), account](QString, QString token) {
        return mail->checkOAuthLogin(account, std::move(token));
    });
    return signIn;
}

QString oauthFailureText(const OAuthError &error)
{
    switch (error.kind()) {
    case OAuthError::Kind::Cancelled: return qtTrId("oauthCancelled");
    case OAuthError::Kind::TimedOut: return qtTrId("oauthTimedOut");
    case OAuthError::Kind::WrongAccount:
        return MessageCatalogue::compose(qtTrId("oauthWrongAccount"), {error.reason()});
    case OAuthError::Kind::Denied: return MessageCatalogue::compose(qtTrId("oauthDenied"), {error.reason()});
    case OAuthError::Kind::Refused:
    case OAuthError::Kind::Network: break;
    }
    return MessageCatalogue::compose(qtTrId("oauthFailed"), {error.message()});
}

std::pair<QString, bool> signInFailureNotice(const Error &error, const char *otherKey)
{
    // Needs the error by reference, as a copy made as Error would lose its kind. A cancel returns
    // false beside its text, a timeout true.
    if (const auto *oauth = dynamic_cast<const OAuthError *>(&error))
        return {oauthFailureText(*oauth), oauth->kind() != OAuthError::Kind::Cancelled};
    return {MessageCatalogue::compose(qtTrId(otherKey), {error.message()}), true};
}

} // namespace korvane
