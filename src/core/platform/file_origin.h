#pragma once

#include <QString>

namespace korvane {

// Marks a stored attachment as come from the internet, as browsers and mail
// programs mark what they save: on Windows the Mark of the Web (a
// Zone.Identifier stream with ZoneId=3), so that SmartScreen, Office's
// Protected View and the system's warning before running a program apply to
// it. Elsewhere, and on file systems without alternate streams (FAT, some
// network shares), nothing is written. Returns whether the mark is there.
bool markAsFromInternet(const QString &path);

// Whether opening the file with the program the system has for it can run
// code: programs, installers, scripts, shortcuts, disk images, Office files
// with macros. Judged by the name the system judges by, its extension.
bool opensAsProgram(const QString &fileName);

} // namespace korvane
