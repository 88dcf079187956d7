/*
 * Fills a PlatformServices by running a list of registrations over it. Each entry pairs a name for
 * the log line with a function that sets one field. In the default list a function throws before
 * it sets its field, so a missing service shows as an empty, null or false value. The checks run
 * with the registrations, not when the list is built, so the application's names and version must
 * be set before registerPlatformServices() is called.
 */
#include "platform_services.h"

#include "async/error.h"
#include "standard_folders.h"

#include <QCoreApplication>
#include <QDebug>

namespace korvane {

PlatformServices registerPlatformServices(const std::vector<PlatformRegistration> &registrations)
{
    PlatformServices services;
    for (const auto &registration : registrations) {
        try {
            registration.registerService(services);
        } catch (const std::exception &e) {
            qWarning().noquote() << QStringLiteral("Failed to register platform service \"%1\": %2")
                                        .arg(registration.service, QString::fromUtf8(e.what()));
        }
    }
    return services;
}

std::vector<PlatformRegistration> defaultPlatformRegistrations(std::function<std::shared_ptr<UrlOpener>()> urlOpener)
{
    return {
        {QStringLiteral("file and folder picker"), [](PlatformServices &s) { s.filePickers = true; }},
        {QStringLiteral("application version"),
         [](PlatformServices &s) {
             const QString version = QCoreApplication::applicationVersion();
             if (version.isEmpty())
                 throw Error(QStringLiteral("no application version is set"));
             s.applicationVersion = version;
         }},
        {QStringLiteral("standard folders"),
         [](PlatformServices &s) {
             auto folders = std::make_shared<StandardFolders>();
             folders->documentsPath(); // fails now rather than at the first set-up
             s.standardFolders = folders;
         }},
        {QStringLiteral("key/value preference store"),
         [](PlatformServices &s) {
             // One of the two names is enough; only with both empty is the store left out.
             if (QCoreApplication::organizationName().isEmpty() && QCoreApplication::applicationName().isEmpty())
                 throw Error(QStringLiteral("no application name to store preferences under"));
             s.preferenceStore = true;
         }},
        {QStringLiteral("URL opener"),
         [urlOpener](PlatformServices &s) {
             // Tests for an empty function; the opener itself is built here, during registration.
             if (!urlOpener)
                 throw Error(QStringLiteral("no URL opener available"));
             s.urlOpener = urlOpener();
         }},
        {QStringLiteral("keep-awake lock"), [](PlatformServices &s) { s.wakeLock = true; }},
    };
}

} // namespace korvane
