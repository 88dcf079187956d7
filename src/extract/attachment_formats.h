#pragma once

#include <QFileInfo>
#include <QString>

namespace korvane::extract {

// The attachment formats the helper reads, by the extension of the
// attachment's name. Shared by the helper and the application, which asks
// the helper only about these.
enum class Format { None, Pdf, WordXml, SheetXml, SlidesXml, OpenDocument, Rtf };

inline Format formatOf(const QString &fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == u"pdf")
        return Format::Pdf;
    if (ext == u"docx" || ext == u"docm" || ext == u"dotx" || ext == u"dotm")
        return Format::WordXml;
    if (ext == u"xlsx" || ext == u"xlsm" || ext == u"xltx" || ext == u"xltm")
        return Format::SheetXml;
    if (ext == u"pptx" || ext == u"pptm" || ext == u"ppsx" || ext == u"potx")
        return Format::SlidesXml;
    if (ext == u"odt" || ext == u"ods" || ext == u"odp" || ext == u"ott" || ext == u"ots" || ext == u"otp")
        return Format::OpenDocument;
    if (ext == u"rtf")
        return Format::Rtf;
    return Format::None;
}

} // namespace korvane::extract
