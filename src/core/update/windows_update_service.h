#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace korvane {

// A newer build announced by the update document; any text may be empty.
struct UpdateInfo {
    QString version;
    QString downloadUrl;
    QString releaseNotes;

    bool operator==(const UpdateInfo &) const = default;
};

// Asks the maker's update host whether a newer build than the running one
// exists. Holds no state; the check runs on the thread that awaits it.
class WindowsUpdateService {
public:
    explicit WindowsUpdateService(QUrl documentUrl, QString runningBuild,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // The build's own update address and build number.
    static WindowsUpdateService &instance();

    // None unless the document's "build" is greater than the running build.
    // Never throws: every failure other than a status other than 200 is
    // logged as "Update check failed: ..." and gives none.
    QCoro::Task<std::optional<UpdateInfo>> checkForUpdate() const;

    // The download address arrives over the network, so only a well-formed
    // absolute https address with a host may be handed to the browser.
    static bool isOpenableDownloadUrl(const QString &url);

    const QUrl &documentUrl() const { return m_documentUrl; }
    const QString &runningBuild() const { return m_runningBuild; }

private:
    QUrl m_documentUrl;
    QString m_runningBuild;
    std::chrono::milliseconds m_timeout;
};

} // namespace korvane
