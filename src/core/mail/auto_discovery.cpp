#include "auto_discovery.h"

#include "async/error.h"
#include "async/signal_once.h"
#include "mail_socket.h"

#include <QDnsLookup>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QXmlStreamReader>

namespace korvane {

QCoro::Task<QStringList> DnsMxResolver::lookupMx(QString domain)
{
    QDnsLookup lookup(QDnsLookup::MX, domain);
    auto done = signalOnce(&lookup, &QDnsLookup::finished);
    lookup.lookup();
    co_await done;
    if (lookup.error() != QDnsLookup::NoError)
        throw Error(QStringLiteral("MX lookup for %1 failed: %2").arg(domain, lookup.errorString()));
    QList<QDnsMailExchangeRecord> records = lookup.mailExchangeRecords();
    std::stable_sort(records.begin(), records.end(),
                     [](const auto &a, const auto &b) { return a.preference() < b.preference(); });
    QStringList hosts;
    for (const auto &r : records)
        hosts << r.exchange();
    co_return hosts;
}

AutoDiscovery::AutoDiscovery(DiscoveryOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_network(std::make_unique<QNetworkAccessManager>())
{
    if (!m_options.resolver)
        m_options.resolver = std::make_shared<DnsMxResolver>();
}

AutoDiscovery::~AutoDiscovery() = default;

QString AutoDiscovery::mxDomain(const QString &mxHost)
{
    QString host = mxHost;
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    const qsizetype dot = host.indexOf(QLatin1Char('.'));
    return dot < 0 ? host : host.mid(dot + 1);
}

std::optional<ServerSettings> AutoDiscovery::parseAutoconfig(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    bool inProvider = false, inIncoming = false;
    bool seenProvider = false;
    IncomingServer server;
    QString type;
    QString element;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == u"emailProvider" && !seenProvider) {
                inProvider = true;
            } else if (inProvider && name == u"incomingServer") {
                inIncoming = true;
                server = {};
                type = reader.attributes().value(QStringLiteral("type")).toString().toLower();
            } else if (inIncoming) {
                element = name.toString();
            }
        } else if (reader.isCharacters() && inIncoming && !reader.isWhitespace()) {
            const QString text = reader.text().toString().trimmed();
            if (element == u"hostname")
                server.host = text;
            else if (element == u"port")
                server.port = quint16(text.toUInt());
            else if (element == u"socketType")
                server.security = text.compare(u"SSL", Qt::CaseInsensitive) == 0 ? SocketSecurity::Tls
                    : text.compare(u"STARTTLS", Qt::CaseInsensitive) == 0          ? SocketSecurity::StartTls
                                                                                   : SocketSecurity::None;
        } else if (reader.isEndElement()) {
            if (reader.name() == u"incomingServer" && inIncoming) {
                inIncoming = false;
                if ((type == u"imap" || type == u"pop3") && !server.host.isEmpty() && server.port != 0) {
                    server.imap = type == u"imap";
                    return ServerSettings{server};
                }
            } else if (reader.name() == u"emailProvider") {
                inProvider = false;
                seenProvider = true;
            }
            element.clear();
        }
    }
    return std::nullopt;
}

QUrl AutoDiscovery::routed(const QString &scheme, const QString &host, quint16 port, const QString &pathAndQuery) const
{
    QString targetHost = host;
    quint16 targetPort = port;
    if (m_options.route)
        std::tie(targetHost, targetPort) = m_options.route(host, port);
    QUrl url(QStringLiteral("%1://%2:%3%4").arg(scheme, targetHost).arg(targetPort).arg(pathAndQuery));
    return url;
}

QCoro::Task<std::optional<QByteArray>> AutoDiscovery::get(QUrl url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(int(m_options.httpTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (url.scheme() == u"https") {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        if (!m_options.caCertificates.isEmpty())
            config.addCaCertificates(m_options.caCertificates);
        request.setSslConfiguration(config);
    }
    std::unique_ptr<QNetworkReply> reply(m_network->get(request));
    auto done = signalOnce(reply.get(), &QNetworkReply::finished);
    co_await done;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError || status != 200 || !body.trimmed().startsWith('<'))
        co_return std::nullopt;
    co_return body;
}

QCoro::Task<std::optional<ServerSettings>> AutoDiscovery::fromAutoconfig(QString domain, QString address)
{
    // Percent-encoded by hand: QUrlQuery would leave "+" as it is, which servers read as a space.
    const QString path = QStringLiteral("/mail/config-v1.1.xml?emailaddress=")
        + QString::fromLatin1(QUrl::toPercentEncoding(address));
    const QString host = QStringLiteral("autoconfig.") + domain;
    for (const auto &[scheme, port] : {std::pair{QStringLiteral("https"), quint16(443)}, std::pair{QStringLiteral("http"), quint16(80)}}) {
        if (const auto body = co_await get(routed(scheme, host, port, path))) {
            if (auto settings = parseAutoconfig(*body))
                co_return settings;
        }
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<ServerSettings>> AutoDiscovery::fromProviderDatabase(QString domain)
{
    QUrl url(QString(m_options.providerDatabase).replace(QStringLiteral("{domain}"), domain));
    if (m_options.route) {
        const auto [host, port] = m_options.route(url.host(), quint16(url.port(443)));
        url.setHost(host);
        url.setPort(port);
    }
    if (const auto body = co_await get(url))
        co_return parseAutoconfig(*body);
    co_return std::nullopt;
}

namespace {
struct Probe {
    QString host;
    quint16 port;
    bool tls;
    bool incoming;
    bool imap;
};
} // namespace

QCoro::Task<std::optional<ServerSettings>> AutoDiscovery::fromProbes(QStringList domains)
{
    QList<Probe> probes;
    for (const QString &domain : domains) {
        for (const char *prefix : {"imap.", "mail.", "in."}) {
            probes.append({QLatin1String(prefix) + domain, 993, true, true, true});
            probes.append({QLatin1String(prefix) + domain, 143, false, true, true});
        }
        probes.append({QStringLiteral("pop.") + domain, 995, true, true, false});
        probes.append({QStringLiteral("pop.") + domain, 110, false, true, false});
        for (const char *prefix : {"smtp.", "out."}) {
            probes.append({QLatin1String(prefix) + domain, 465, true, false, false});
            probes.append({QLatin1String(prefix) + domain, 587, false, false, false});
            probes.append({QLatin1String(prefix) + domain, 25, false, false, false});
        }
    }
    // All at once, each within its own time limit: the tasks start when made,
    // so awaiting them in turn takes as long as the slowest one.
    const auto attempt = [](std::shared_ptr<MailSocket> socket, QString host, quint16 port, bool tls,
                            std::chrono::milliseconds limit) -> QCoro::Task<bool> {
        try {
            co_await socket->open(host, port, tls, MailSocket::Clock::now() + limit);
            socket->abort();
            co_return true;
        } catch (const Error &) {
            co_return false;
        }
    };
    std::vector<QCoro::Task<bool>> attempts;
    for (const Probe &probe : probes) {
        QString host = probe.host;
        quint16 port = probe.port;
        if (m_options.route)
            std::tie(host, port) = m_options.route(host, port);
        attempts.push_back(attempt(std::make_shared<MailSocket>(m_options.caCertificates), host, port, probe.tls,
                                   m_options.probeTimeout));
    }
    QList<bool> answered;
    for (auto &task : attempts)
        answered.append(co_await std::move(task));
    const auto ok = [&](qsizetype i) { return answered[i]; };
    bool anyOutgoing = false;
    for (qsizetype i = 0; i < probes.size(); ++i)
        anyOutgoing |= !probes[i].incoming && ok(i);
    if (!anyOutgoing)
        co_return std::nullopt;
    // The first IMAP host on a TLS port, else POP3 on TLS, else any IMAP, else any POP3.
    const std::function<bool(const Probe &)> preferences[] = {
        [](const Probe &p) { return p.incoming && p.imap && p.tls; },
        [](const Probe &p) { return p.incoming && !p.imap && p.tls; },
        [](const Probe &p) { return p.incoming && p.imap; },
        [](const Probe &p) { return p.incoming && !p.imap; },
    };
    for (const auto &prefer : preferences) {
        for (qsizetype i = 0; i < probes.size(); ++i) {
            if (ok(i) && prefer(probes[i])) {
                IncomingServer server{probes[i].host, probes[i].port, probes[i].imap,
                                      probes[i].tls ? SocketSecurity::Tls : SocketSecurity::StartTls};
                co_return ServerSettings{server};
            }
        }
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<ServerSettings>> AutoDiscovery::discover(QString address)
{
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    const QString domain = address.mid(at + 1).trimmed().toLower();
    if (at < 0 || domain.isEmpty())
        throw Error(QStringLiteral("\"%1\" is not an e-mail address").arg(address));

    if (auto settings = co_await fromAutoconfig(domain, address))
        co_return settings;

    QString exchangeDomain;
    try {
        const QStringList mx = co_await m_options.resolver->lookupMx(domain);
        if (!mx.isEmpty())
            exchangeDomain = mxDomain(mx.first()).toLower();
    } catch (const Error &) {
        // No mail exchanger: the sources below still have the domain itself.
    }
    const bool otherExchange = !exchangeDomain.isEmpty() && exchangeDomain != domain;
    if (otherExchange) {
        if (auto settings = co_await fromAutoconfig(exchangeDomain, address))
            co_return settings;
    }
    if (auto settings = co_await fromProviderDatabase(domain))
        co_return settings;
    if (otherExchange) {
        if (auto settings = co_await fromProviderDatabase(exchangeDomain))
            co_return settings;
    }
    QStringList domains{domain};
    if (otherExchange)
        domains << exchangeDomain;
    co_return co_await fromProbes(domains);
}

} // namespace korvane
