#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {

enum class ImapPresetType { gmail, microsoft, yahoo, iCloud };

// A large provider's IMAP settings, offered while an address is typed.
struct ImapPreset {
    QString label;
    QString host;
    int port = 993;
    bool useSsl = true;
    ImapPresetType type = ImapPresetType::gmail;

    bool operator==(const ImapPreset &) const = default;
};

// The preset whose consumer domains include the address's domain exactly;
// the text after the last "@", or the whole text when it has none.
std::optional<ImapPreset> detectImapPreset(const QString &address);

} // namespace korvane
