#pragma once

#include "mail_types.h"

#include <QCoroTask>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace korvane {

// Looks up a domain's mail exchangers, best first.
class MxResolver {
public:
    virtual ~MxResolver() = default;
    virtual QCoro::Task<QStringList> lookupMx(QString domain) = 0;
};

// MX records through the system's resolver (QDnsLookup).
class DnsMxResolver : public MxResolver {
public:
    QCoro::Task<QStringList> lookupMx(QString domain) override;
};

struct DiscoveryOptions {
    // The public provider database: "{domain}" is replaced by the domain.
    QString providerDatabase = QStringLiteral(KORVANE_PROVIDER_DATABASE_URL);
    // Where a logical host and port are reached; tests point them at loopback.
    std::function<std::pair<QString, quint16>(const QString &host, quint16 port)> route;
    QList<QSslCertificate> caCertificates;
    std::shared_ptr<MxResolver> resolver;
    std::chrono::milliseconds probeTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds httpTimeout = std::chrono::seconds(10);
};

// Finds the mail server settings of an address: the domain's autoconfiguration
// document (HTTPS, then HTTP), the same for the mail exchanger's domain, the
// public provider database, and finally connection probes.
class AutoDiscovery : public QObject {
    Q_OBJECT

public:
    explicit AutoDiscovery(DiscoveryOptions options = {}, QObject *parent = nullptr);
    ~AutoDiscovery() override;

    // None when no source yields settings; throws only on a malformed address.
    QCoro::Task<std::optional<ServerSettings>> discover(QString address);

    // The first incoming server of the first provider of an autoconfiguration document.
    static std::optional<ServerSettings> parseAutoconfig(const QByteArray &xml);
    // "a.b.c.d." gives "b.c.d": the mail exchanger's first label and trailing dot dropped.
    static QString mxDomain(const QString &mxHost);

private:
    QCoro::Task<std::optional<QByteArray>> get(QUrl url);
    QCoro::Task<std::optional<ServerSettings>> fromAutoconfig(QString domain, QString address);
    QCoro::Task<std::optional<ServerSettings>> fromProviderDatabase(QString domain);
    QCoro::Task<std::optional<ServerSettings>> fromProbes(QStringList domains);
    QUrl routed(const QString &scheme, const QString &host, quint16 port, const QString &pathAndQuery) const;

    DiscoveryOptions m_options;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace korvane
