#pragma once

#include <QString>

namespace korvane {

// The longest name, in UTF-16 code units, that portableFileName returns.
inline constexpr qsizetype kMaxFileNameLength = 200;

// A name that Windows, macOS and Linux all accept as it is: control
// characters become "_", trailing dots and spaces go, a Windows device name
// (CON, PRN, AUX, NUL, COM1-9, LPT1-9, also with an extension) gets "_" in
// front, and a longer name is cut to kMaxFileNameLength, keeping a short
// extension. suffix goes before the extension and survives the cut, so
// "name (2).eml" stays apart from "name.eml". May return an empty name; the
// caller picks its own fallback.
QString portableFileName(const QString &name, const QString &suffix = {});

} // namespace korvane
