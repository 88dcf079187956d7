#pragma once

#include <QFlags>
#include <QMetaType>

namespace korvane {

enum class Table : quint8 {
    Accounts = 1,
    Folders = 2,
    Emails = 4,
    Attachments = 8,
    // What the attachment indexer found in the attachments' files.
    AttachmentTexts = 16,
};
Q_DECLARE_FLAGS(Tables, Table)
Q_DECLARE_OPERATORS_FOR_FLAGS(Tables)

// A deletion in one table also empties the tables that reference it (the
// foreign keys cascade), so its notice reaches those tables too.
inline Tables withDeletionCascade(Tables tables)
{
    if (tables & Table::Accounts)
        tables |= Tables(Table::Folders) | Table::Emails;
    if (tables & Table::Folders)
        tables |= Table::Emails;
    if (tables & Table::Emails)
        tables |= Table::Attachments;
    if (tables & Table::Attachments)
        tables |= Table::AttachmentTexts;
    return tables;
}

} // namespace korvane

Q_DECLARE_METATYPE(korvane::Tables)
