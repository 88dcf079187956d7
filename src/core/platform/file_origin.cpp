/*
 * Deals with two separate matters about files that came from outside: tagging a stored file with
 * its origin, and judging by name whether opening one could start code. The two functions share no
 * mutable state and don't call each other. Tagging writes to the disk and has an effect on Windows
 * alone, while the judgement looks just at the text of the name, so that file need not exist.
 */
#include "file_origin.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace korvane {

bool markAsFromInternet(const QString &path)
{
#ifdef Q_OS_WIN
    // The stream is addressed by adding its name to the path, as in C:\mail\a.pdf:Zone.Identifier.
    // Store the file first: on NTFS, creating a stream on a missing path also creates an empty
    // file.
    const std::wstring stream = QDir::toNativeSeparators(path).toStdWString() + L":Zone.Identifier";
    // CREATE_ALWAYS replaces an earlier mark, so marking twice is harmless. It acts on the stream,
    // and the file's own content stays as it is.
    HANDLE file = CreateFileW(stream.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    static const char kMark[] = "[ZoneTransfer]\r\nZoneId=3\r\n";
    DWORD written = 0;
    // sizeof counts the closing NUL, which must stay out of the stream: 27 - 1 = 26 bytes. A short
    // write counts as a failure too.
    const bool ok = WriteFile(file, kMark, DWORD(sizeof kMark - 1), &written, nullptr) && written == sizeof kMark - 1;
    CloseHandle(file);
    return ok;
#else
    Q_UNUSED(path);
    return false;
#endif
}

// New entries in the set must be lower case and without a dot, since the extension is cut after
// its dot and lowered before the lookup.
bool opensAsProgram(const QString &fileName)
{
    // Windows' own list of dangerous types (the attachment manager's high-risk
    // set) with Office's macro formats, and what other desktops would start.
    static const QSet<QString> kPrograms = {
        // Windows programs, installers and system files
        QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("scr"), QStringLiteral("pif"),
        QStringLiteral("cpl"), QStringLiteral("dll"), QStringLiteral("ocx"), QStringLiteral("sys"),
        QStringLiteral("msi"), QStringLiteral("msp"), QStringLiteral("mst"), QStringLiteral("msc"),
        QStringLiteral("msix"), QStringLiteral("msixbundle"), QStringLiteral("appx"), QStringLiteral("appxbundle"),
        QStringLiteral("appinstaller"), QStringLiteral("application"), QStringLiteral("gadget"), QStringLiteral("xbap"),
        QStringLiteral("hta"), QStringLiteral("chm"), QStringLiteral("hlp"), QStringLiteral("inf"), QStringLiteral("reg"),
        QStringLiteral("iso"), QStringLiteral("img"), QStringLiteral("vhd"), QStringLiteral("vhdx"),
        // scripts
        QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("js"), QStringLiteral("jse"),
        QStringLiteral("vb"), QStringLiteral("vbs"), QStringLiteral("vbe"), QStringLiteral("wsf"), QStringLiteral("wsh"),
        QStringLiteral("wsc"), QStringLiteral("ws"), QStringLiteral("sct"), QStringLiteral("ps1"),
        QStringLiteral("ps1xml"), QStringLiteral("ps2"), QStringLiteral("ps2xml"), QStringLiteral("psc1"),
        QStringLiteral("psc2"), QStringLiteral("psd1"), QStringLiteral("psm1"), QStringLiteral("msh"),
        QStringLiteral("msh1"), QStringLiteral("msh2"), QStringLiteral("mshxml"), QStringLiteral("jar"),
        QStringLiteral("jnlp"), QStringLiteral("py"), QStringLiteral("pyw"), QStringLiteral("pl"),
        // shortcuts and shell files that point at programs
        QStringLiteral("lnk"), QStringLiteral("url"), QStringLiteral("scf"), QStringLiteral("shb"), QStringLiteral("shs"),
        QStringLiteral("settingcontent-ms"), QStringLiteral("library-ms"), QStringLiteral("search-ms"),
        QStringLiteral("searchconnector-ms"),
        // Office files that carry macros or add-ins
        QStringLiteral("docm"), QStringLiteral("dotm"), QStringLiteral("xlsm"), QStringLiteral("xltm"),
        QStringLiteral("xlsb"), QStringLiteral("xlam"), QStringLiteral("xla"), QStringLiteral("xll"),
        QStringLiteral("pptm"), QStringLiteral("potm"), QStringLiteral("ppam"), QStringLiteral("ppsm"),
        QStringLiteral("sldm"), QStringLiteral("mde"), QStringLiteral("mda"), QStringLiteral("accde"),
        QStringLiteral("ade"), QStringLiteral("adp"),
        // other desktops
        QStringLiteral("desktop"), QStringLiteral("sh"), QStringLiteral("run"), QStringLiteral("appimage"),
        QStringLiteral("deb"), QStringLiteral("rpm"), QStringLiteral("app"), QStringLiteral("command"),
        QStringLiteral("pkg"), QStringLiteral("dmg"),
    };
    // Windows ignores trailing dots and spaces: "a.exe. " runs as "a.exe".
    QString name = QFileInfo(fileName).fileName();
    // A loop, because dots and spaces can be mixed: "a.exe. " loses the space, then the dot.
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    // The last dot decides: "Invoice.pdf.EXE" gives "exe" and true, "run.sh.txt" gives "txt" and
    // false. A name without a dot gives -1 and false.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && kPrograms.contains(name.mid(dot + 1).toLower());
}

} // namespace korvane
