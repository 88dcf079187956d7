/*
 * Turns connection errors into user texts and asks whether a refused certificate should be
 * trusted. describeError() sends failures with a known cause to describeConnectionFailure(), which
 * reads the certificate only for the two certificate causes. askToTrustCertificate() stores
 * nothing itself: it returns the pin, and the caller has to act on it.
 */
#include "certificate_trust.h"

#include "dialog_service.h"
#include "l10n/message_catalogue.h"

#include <QLocale>

namespace korvane {

namespace {
// SHA-256 gives 32 bytes, shown as upper-case hex pairs with colons between them, 95 characters in
// all.
QString fingerprint(const QSslCertificate &certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString orUnknown(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("?") : text;
}
} // namespace

QString describeConnectionFailure(MailProtocolError::Cause cause, const QSslCertificate &certificate)
{
    using Cause = MailProtocolError::Cause;
    switch (cause) {
    case Cause::Credentials: return qtTrId("accountsFailureCredentials");
    case Cause::Unreachable: return qtTrId("accountsFailureUnreachable");
    case Cause::NoTls: return qtTrId("accountsFailureNoTls");
    case Cause::TimedOut: return qtTrId("accountsFailureTimedOut");
    case Cause::Certificate:
        return MessageCatalogue::compose(qtTrId("accountsFailureCertificate"),
                                         {orUnknown(certificate.issuerDisplayName()), fingerprint(certificate)});
    case Cause::CertificateChanged:
        return MessageCatalogue::compose(qtTrId("accountsFailureCertificateChanged"),
                                         {orUnknown(certificate.issuerDisplayName()), fingerprint(certificate)});
    case Cause::Other: break;
    }
    return qtTrId("accountsFailureOther");
}

QString describeError(const Error &error)
{
    // A ServerRefusal keeps its own message even when its cause is known, and so does a failure
    // whose cause is Other, for which only a general text exists.
    if (const auto *failure = dynamic_cast<const MailProtocolError *>(&error);
        failure && !dynamic_cast<const ServerRefusal *>(&error) && failure->cause() != MailProtocolError::Cause::Other)
        return describeConnectionFailure(failure->cause(), failure->certificate());
    return error.message();
}

// The arguments are taken by value because the coroutine outlives the call while the question is
// open; the dialog service must live until the answer arrives.
QCoro::Task<std::optional<CertificatePin>> askToTrustCertificate(DialogService *dialogs, QString host, int port,
                                                                 QSslCertificate certificate)
{
    const CertificatePin pin = CertificatePin::of(host, port, certificate);
    // Without a usable pin there is nothing to agree to, so the user is not asked.
    if (pin.isNull())
        co_return std::nullopt;
    Question question;
    question.title = qtTrId("accountsTrustCertificateTitle");
    question.body = MessageCatalogue::compose(qtTrId("accountsTrustCertificateBody"), {pin.host, QString::number(port)});
    question.note = MessageCatalogue::compose(
        qtTrId("accountsTrustCertificateDetails"),
        {orUnknown(certificate.subjectDisplayName()), orUnknown(certificate.issuerDisplayName()),
         QLocale().toString(certificate.expiryDate().toLocalTime().date(), QLocale::ShortFormat), fingerprint(certificate)});
    question.buttons = {{qtTrId("commonCancel"), Question::Style::Text},
                        {qtTrId("accountsTrustCertificate"), Question::Style::Filled}};
    // Trusting takes a deliberate press: no tap outside or Escape counts.
    question.modal = true;
    const std::optional<int> answer = co_await dialogs->ask(question);
    // The answer is the button's position: 0 is Cancel, 1 is trust. An empty answer also differs
    // from 1, so a dialog that ended without a choice gives no pin.
    if (answer != 1)
        co_return std::nullopt;
    co_return pin;
}

} // namespace korvane
