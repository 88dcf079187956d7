#pragma once

#include "mail/mail_socket.h"

#include <QCoroTask>
#include <QSslCertificate>
#include <QString>

#include <optional>

namespace korvane {

class DialogService;

// Why a connection or sign-in failed, in the words the user is told.
QString describeConnectionFailure(MailProtocolError::Cause cause, const QSslCertificate &certificate);

// An error's text for the user: the reason in their words when a connection
// failed for a known one, else the error's own message.
QString describeError(const Error &error);

// Shows the refused certificate with its fingerprint and asks whether to
// trust exactly it for host and port; the pin when the user agreed.
QCoro::Task<std::optional<CertificatePin>> askToTrustCertificate(DialogService *dialogs, QString host, int port,
                                                                 QSslCertificate certificate);

} // namespace korvane
