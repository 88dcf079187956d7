/*
 * Answers folder queries through QStandardPaths; an empty documents path becomes an Error, while
 * the temporary path is passed on as Qt gives it.
 */
#include "standard_folders.h"

#include "async/error.h"

#include <QStandardPaths>

namespace korvane {

QString StandardFolders::documentsPath() const
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        throw Error(QStringLiteral("The platform reports no documents folder"));
    return path;
}

QString StandardFolders::temporaryPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

} // namespace korvane
