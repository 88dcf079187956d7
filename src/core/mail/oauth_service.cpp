/*
 * Finds a provider's ready-made IMAP settings by looking up an address's domain in a fixed table.
 * The table is built on the first lookup and shared, unchanged, by later ones; the caller gets a
 * copy of the matching entry.
 */
#include "oauth_service.h"

namespace korvane {

namespace {
struct PresetEntry {
    ImapPreset preset;
    // Must be written in lower case, because the address is lowered before a case-sensitive
    // comparison.
    QStringList domains;
};

// Tested in this order; the providers' published consumer domains and IMAP hosts.
const QList<PresetEntry> &presets()
{
    static const QList<PresetEntry> table{
        {{QStringLiteral("Gmail"), QStringLiteral("imap.gmail.com"), 993, true, ImapPresetType::gmail},
         {QStringLiteral("gmail.com"), QStringLiteral("googlemail.com")}},
        {{QStringLiteral("iCloud"), QStringLiteral("imap.mail.me.com"), 993, true, ImapPresetType::iCloud},
         {QStringLiteral("icloud.com"), QStringLiteral("me.com"), QStringLiteral("mac.com")}},
        {{QStringLiteral("Yahoo"), QStringLiteral("imap.mail.yahoo.com"), 993, true, ImapPresetType::yahoo},
         {QStringLiteral("yahoo.com"), QStringLiteral("yahoo.de"), QStringLiteral("yahoo.co.uk"),
          QStringLiteral("yahoo.co.jp"), QStringLiteral("yahoo.fr"), QStringLiteral("yahoo.es"),
          QStringLiteral("yahoo.it"), QStringLiteral("yahoo.com.au"), QStringLiteral("yahoo.ca"),
          QStringLiteral("ymail.com"), QStringLiteral("rocketmail.com"), QStringLiteral("myyahoo.com")}},
        {{QStringLiteral("Microsoft"), QStringLiteral("outlook.office365.com"), 993, true, ImapPresetType::microsoft},
         {QStringLiteral("outlook.com"), QStringLiteral("hotmail.com"), QStringLiteral("live.com"),
          QStringLiteral("outlook.de"), QStringLiteral("hotmail.de"), QStringLiteral("live.de"),
          QStringLiteral("msn.com")}},
    };
    return table;
}
} // namespace

std::optional<ImapPreset> detectImapPreset(const QString &address)
{
    const QString domain = address.trimmed().toLower().split(QLatin1Char('@')).last();
    for (const PresetEntry &entry : presets()) {
        if (entry.domains.contains(domain))
            return entry.preset;
    }
    return std::nullopt;
}

} // namespace korvane
