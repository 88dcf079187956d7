/*
 * Pulls plain text out of PDF, zipped XML and RTF attachments, up to a limit in UTF-8 bytes.
 * extractText() chooses the reader by the attachment's name: zipXmlText() opens the path itself
 * and streams the members that hold text, while pdfText() and rtfText() work on bytes already in
 * memory. The readers push what they find into a Sink, which enforces the limit, merges breaks and
 * builds the final Result; they stop once it is full. Failures come back as a Result with an
 * outcome and a reason.
 */
#include "attachment_text.h"

#include "attachment_formats.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <archive.h>
#include <archive_entry.h>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <cctype>
#include <memory>
#include <optional>

namespace korvane::extract {

namespace {

// The largest file read into memory, and the most XML one archive member may
// unpack to (a small ZIP can unpack to gigabytes).
constexpr qint64 kLargestFile = 256 * 1024 * 1024;
constexpr qint64 kLargestMember = 128 * 1024 * 1024;

// Collects text up to the limit, cutting only between characters.
class Sink {
public:
    explicit Sink(qsizetype max) : m_max(max) {}

    bool full() const { return m_full; }
    void add(QStringView text)
    {
        if (m_full || text.isEmpty())
            return;
        // Any text ends a run of breaks, so the next separate() may write again.
        m_pendingBreak = false;
        QByteArray utf8 = text.toUtf8();
        // Text that fits exactly does not count as cut. With a limit of 10 and 8 bytes held, "a€"
        // (4 bytes) gives keep = 2, which points into the euro sign; stepping back to 1 keeps only
        // "a", and the sink is full at 9 bytes.
        if (m_out.size() + utf8.size() > m_max) {
            qsizetype keep = m_max - m_out.size();
            // Back to the start of a UTF-8 sequence.
            while (keep > 0 && (uchar(utf8[keep]) & 0xC0) == 0x80)
                --keep;
            utf8.truncate(std::max<qsizetype>(keep, 0));
            m_full = true;
        }
        m_out += utf8;
    }
    void add(const char *utf8, qsizetype size) { add(QString::fromUtf8(utf8, size)); }
    // Paragraphs, cells and pages keep apart, with one break however many end together.
    void separate(QChar separator = u'\n')
    {
        // No break opens the text, and of several in a row the first one wins, whatever its
        // character.
        if (m_out.isEmpty() || m_pendingBreak)
            return;
        add(QStringView(&separator, 1));
        // Set after add(), which clears the flag.
        m_pendingBreak = true;
    }
    Result result() const
    {
        Result r;
        // Text of nothing but white space counts as none. The sink itself stays unchanged, so
        // zipXmlText() can ask for an interim result between members.
        r.text = m_out.trimmed();
        r.cut = m_full;
        r.outcome = r.text.isEmpty() ? Outcome::NoText : Outcome::Text;
        if (r.text.isEmpty())
            r.reason = QStringLiteral("The file holds no text");
        return r;
    }

private:
    QByteArray m_out;
    qsizetype m_max;
    bool m_full = false;
    bool m_pendingBreak = false;
};

Result failure(Outcome outcome, QString reason)
{
    Result r;
    r.outcome = outcome;
    r.reason = std::move(reason);
    return r;
}

// What of an XML member is text, per format.
enum class Markup { Word, Sheet, SharedStrings, Slides, OpenDocument };

// Streams one archive member through the XML reader; the member is never
// held whole.
bool readXmlMember(archive *zip, Markup markup, Sink &sink)
{
    QXmlStreamReader xml;
    qint64 unpacked = 0;
    char buffer[64 * 1024];
    // These flags live outside the lambda because an element may begin in one chunk and end in a
    // later one.
    bool inText = false;     // inside an element whose characters are text
    bool inValue = false;    // a spreadsheet cell's value
    bool sharedCell = false; // its value is an index into the shared strings
    int odfBody = 0;         // inside office:body (OpenDocument)
    const auto handle = [&]() {
        // Takes all tokens the data so far allows. When it runs out in mid-document the reader
        // reports a premature end, and the next addData() lets it go on from there.
        while (!xml.atEnd() && !sink.full()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement: {
                // The name comes without its namespace prefix, so "w:t" and "a:t" both read as
                // "t".
                const QStringView name = xml.name();
                switch (markup) {
                case Markup::Word:
                    if (name == u"t")
                        inText = true;
                    else if (name == u"tab")
                        sink.add(u"\t");
                    else if (name == u"br" || name == u"cr")
                        sink.separate();
                    break;
                case Markup::Slides:
                case Markup::SharedStrings:
                    if (name == u"t")
                        inText = true;
                    break;
                case Markup::Sheet:
                    if (name == u"c") {
                        // In a cell with t="s", a value of 7 means the eighth shared string and is
                        // left out; that text is collected from the shared strings member instead.
                        // Without t="s", a value of 42 is added as it stands.
                        sharedCell = xml.attributes().value(QLatin1String("t")) == u"s";
                        sink.separate(u'\t');
                    } else if (name == u"v") {
                        inValue = !sharedCell;
                    } else if (name == u"t") {
                        inText = true; // an inline string
                    }
                    break;
                case Markup::OpenDocument:
                    if (name == u"body")
                        ++odfBody;
                    else if (odfBody && name == u"s")
                        sink.add(u" ");
                    else if (odfBody && name == u"tab")
                        sink.add(u"\t");
                    else if (odfBody && name == u"line-break")
                        sink.separate();
                    break;
                }
                break;
            }
            case QXmlStreamReader::EndElement: {
                const QStringView name = xml.name();
                if (name == u"t")
                    inText = false;
                if (name == u"v")
                    inValue = false;
                if (markup == Markup::OpenDocument) {
                    if (name == u"body")
                        --odfBody;
                    else if (name == u"p" || name == u"h")
                        sink.separate();
                } else if (name == u"p" || name == u"si" || name == u"row") {
                    // Ends a paragraph (p), a shared string (si) or a spreadsheet row (row).
                    sink.separate();
                }
                break;
            }
            case QXmlStreamReader::Characters:
                // OpenDocument has no element reserved for text, so all characters within the body
                // count; the other formats need an open "t" or "v".
                if (inText || inValue || (markup == Markup::OpenDocument && odfBody))
                    sink.add(xml.text());
                break;
            default:
                break;
            }
        }
    };
    for (;;) {
        const la_ssize_t n = archive_read_data(zip, buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        unpacked += n;
        if (unpacked > kLargestMember)
            return true; // what was read so far stands; the rest is not worth the memory
        xml.addData(QByteArray::fromRawData(buffer, n));
        handle();
        if (sink.full())
            return true;
        // A premature end only means that the next chunk is still to come; other errors are real
        // damage.
        if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return false;
    }
    // Takes what is left after the last chunk. A member that simply stops early still counts as
    // read, so its text is kept.
    handle();
    return !xml.hasError() || xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
}

std::optional<Markup> markupOf(Format format, const QString &member)
{
    // The patterns cover the whole member name: "word/header2.xml" matches, "word/comments.xml"
    // does not and is passed over.
    static const QRegularExpression word(QStringLiteral("^word/(document|footnotes|endnotes|header\\d*|footer\\d*)\\.xml$"));
    static const QRegularExpression sheet(QStringLiteral("^xl/worksheets/sheet\\d+\\.xml$"));
    static const QRegularExpression slide(QStringLiteral("^ppt/(slides/slide|notesSlides/notesSlide)\\d+\\.xml$"));
    switch (format) {
    case Format::WordXml:
        if (word.match(member).hasMatch())
            return Markup::Word;
        break;
    case Format::SheetXml:
        if (member == u"xl/sharedStrings.xml")
            return Markup::SharedStrings;
        if (sheet.match(member).hasMatch())
            return Markup::Sheet;
        break;
    case Format::SlidesXml:
        if (slide.match(member).hasMatch())
            return Markup::Slides;
        break;
    case Format::OpenDocument:
        if (member == u"content.xml")
            return Markup::OpenDocument;
        break;
    default:
        break;
    }
    return std::nullopt;
}

// One byte string in the document's code page.
QString decodeCodePage(const QByteArray &bytes, int codePage)
{
    if (bytes.isEmpty())
        return {};
    // Code page 1251 becomes "windows-1251". A name the decoder does not know falls back to
    // windows-1252, and to Latin-1 where that is lacking too.
    const QByteArray name = codePage == 65001 ? QByteArray("UTF-8") : "windows-" + QByteArray::number(codePage);
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

} // namespace

bool readsFormat(const QString &fileName)
{
    return formatOf(fileName) != Format::None;
}

Result pdfText(const QByteArray &bytes, qsizetype maxBytes)
{
    // Poppler's own messages say nothing the user needs.
    poppler::set_debug_error_function([](const std::string &, void *) {}, nullptr);
    // Poppler reads from this buffer without copying it, so it has to outlive the document; being
    // declared first, it is destroyed last.
    std::vector<char> data(bytes.begin(), bytes.end());
    std::unique_ptr<poppler::document> document(poppler::document::load_from_raw_data(data.data(), int(data.size())));
    if (!document)
        return failure(Outcome::Unreadable, QStringLiteral("The PDF is damaged or not a PDF"));
    if (document->is_locked())
        return failure(Outcome::Encrypted, QStringLiteral("The PDF is protected by a password"));
    Sink sink(maxBytes);
    for (int i = 0; i < document->pages() && !sink.full(); ++i) {
        std::unique_ptr<poppler::page> page(document->create_page(i));
        // One page that cannot be built does not cost the text of the others.
        if (!page)
            continue;
        const poppler::byte_array utf8 = page->text().to_utf8();
        sink.add(utf8.data(), qsizetype(utf8.size()));
        sink.separate();
    }
    Result r = sink.result();
    if (r.outcome == Outcome::NoText)
        r.reason = QStringLiteral("The PDF has no text layer (a scan)");
    return r;
}

Result zipXmlText(const QString &path, const QString &extension, qsizetype maxBytes)
{
    // formatOf() expects a file name, so "docx" is passed as "x.docx".
    const Format format = formatOf(QStringLiteral("x.") + extension);
    std::unique_ptr<archive, decltype(&archive_read_free)> zip(archive_read_new(), &archive_read_free);
    archive_read_support_format_zip(zip.get());
    const QByteArray nativePath = QFile::encodeName(path);
    if (archive_read_open_filename(zip.get(), nativePath.constData(), 64 * 1024) != ARCHIVE_OK)
        return failure(Outcome::Unreadable, QStringLiteral("The file is not a readable ZIP container"));
    Sink sink(maxBytes);
    bool sawMember = false;
    archive_entry *entry = nullptr;
    for (;;) {
        // Moving on skips whatever is unread of the current member, so neither an ignored member
        // nor one left halfway needs draining. Members come in the order the archive stores them,
        // not by number: slide10.xml may precede slide2.xml.
        const int status = archive_read_next_header(zip.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            // Leaving off the first letter finds both "Encrypted" and "encrypted".
            if (archive_errno(zip.get()) != 0 && QString::fromUtf8(archive_error_string(zip.get())).contains(u"ncrypt"))
                return failure(Outcome::Encrypted, QStringLiteral("The document is protected by a password"));
            // Damage behind a member already read ends the loop but keeps its text.
            if (!sawMember)
                return failure(Outcome::Unreadable, QStringLiteral("The document's container is damaged"));
            break;
        }
        const QString member = QString::fromUtf8(archive_entry_pathname(entry));
        const std::optional<Markup> markup = markupOf(format, member);
        if (!markup)
            continue;
        sawMember = true;
        // A damaged member is fatal only while nothing has been collected; otherwise the text so
        // far stands and the loop goes on.
        if (!readXmlMember(zip.get(), *markup, sink) && sink.result().outcome == Outcome::NoText)
            return failure(Outcome::Unreadable, QStringLiteral("The document's text is damaged"));
        sink.separate();
        if (sink.full())
            break;
    }
    if (!sawMember)
        return failure(Outcome::Unreadable, QStringLiteral("The file is not a document of its kind"));
    return sink.result();
}

Result rtfText(const QByteArray &bytes, qsizetype maxBytes)
{
    if (!bytes.startsWith("{\\rtf"))
        return failure(Outcome::Unreadable, QStringLiteral("The file is not RTF"));
    // Groups whose content is no text of the document.
    static const QSet<QByteArray> skipped = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "listtable", "listoverridetable", "rsidtbl",
        "generator", "xmlnstbl", "themedata", "colorschememapping", "datastore", "latentstyles", "fldinst",
        "filetbl", "revtbl", "bkmkstart", "bkmkend", "pgdsctbl", "mmathPr", "wgrffmtfilter", "nonshppict"};
    struct Group {
        bool skip = false;
        int unicodeSkip = 1;
    };
    // The outermost entry is never removed, so groups.last() stays valid even with surplus closing
    // braces.
    QList<Group> groups{Group{}};
    Sink sink(maxBytes);
    int codePage = 1252;
    QByteArray pending; // bytes of the code page, decoded together
    int toSkip = 0;     // fallback characters after \uN
    char16_t highHalf = 0;
    // Has to run before the group, its skip flag or the code page changes, because the pending
    // bytes belong to the state they were read under.
    const auto flush = [&] {
        if (!pending.isEmpty()) {
            if (!groups.last().skip)
                sink.add(decodeCodePage(pending, codePage));
            pending.clear();
        }
    };
    // Flushing first keeps the waiting bytes ahead of this text.
    const auto text = [&](QStringView s) {
        flush();
        if (!groups.last().skip)
            sink.add(s);
    };
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n && !sink.full()) {
        const char c = bytes[i];
        if (c == '{') {
            flush();
            // The new group starts as a copy, so one nested in a skipped group is skipped too.
            groups.append(groups.last());
            ++i;
        } else if (c == '}') {
            flush();
            if (groups.size() > 1)
                groups.removeLast();
            ++i;
        } else if (c == '\\' && i + 1 < n) {
            const char next = bytes[i + 1];
            if (next == '\'' && i + 3 < n) {
                bool ok = false;
                const int value = bytes.mid(i + 2, 2).toInt(&ok, 16);
                i += 4;
                if (toSkip > 0) {
                    --toSkip;
                } else if (ok) {
                    pending.append(char(value));
                }
            } else if (next == '\\' || next == '{' || next == '}') {
                if (toSkip > 0)
                    --toSkip;
                else
                    pending.append(next);
                i += 2;
            } else if (next == '*') {
                flush();
                // Drops the rest of the group, whatever control word follows the star.
                groups.last().skip = true;
                i += 2;
            } else if (next == '~') {
                text(u"\u00A0");
                i += 2;
            } else if (std::isalpha(uchar(next))) {
                // A control word is letters, an optional signed number and one optional space that
                // belongs to it. "\fs24 Hi" gives the word "fs" and the number 24, and reading
                // resumes at "H"; a second space would be text.
                qsizetype j = i + 1;
                while (j < n && std::isalpha(uchar(bytes[j])))
                    ++j;
                const QByteArray word = bytes.mid(i + 1, j - i - 1);
                qsizetype k = j;
                if (k < n && (bytes[k] == '-' || std::isdigit(uchar(bytes[k]))))
                    ++k;
                while (k < n && std::isdigit(uchar(bytes[k])))
                    ++k;
                bool hasParam = false;
                const int param = bytes.mid(j, k - j).toInt(&hasParam);
                if (k < n && bytes[k] == ' ')
                    ++k;
                i = k;
                if (skipped.contains(word)) {
                    flush();
                    groups.last().skip = true;
                } else if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row") {
                    flush();
                    if (!groups.last().skip)
                        sink.separate();
                } else if (word == "tab" || word == "cell") {
                    text(u"\t");
                } else if (word == "ansicpg" && hasParam) {
                    // Bytes gathered so far still need the previous code page.
                    flush();
                    codePage = param;
                } else if (word == "uc" && hasParam) {
                    groups.last().unicodeSkip = param;
                } else if (word == "u" && hasParam) {
                    // RTF writes the number as signed 16 bits, so larger units arrive negative:
                    // -10179 + 65536 = 55357 (0xD83D), a high half. With -8704, which gives
                    // 0xDE00, it forms U+1F600.
                    const char16_t unit = char16_t(param < 0 ? param + 65536 : param);
                    // A character beyond the first plane comes as two \u, one per half.
                    if (QChar::isHighSurrogate(unit)) {
                        flush();
                        highHalf = unit;
                    } else if (highHalf && QChar::isLowSurrogate(unit)) {
                        const char16_t pair[2] = {highHalf, unit};
                        text(QStringView(pair, 2));
                        highHalf = 0;
                    } else {
                        text(QStringView(&unit, 1));
                    }
                    // Set after a high half as well, so the fallback standing between the two
                    // halves is swallowed.
                    toSkip = groups.last().unicodeSkip;
                }
            } else {
                i += 2; // other control symbols (\-, \_, \|, \:) carry no text
            }
        } else if (c == '\r' || c == '\n') {
            // Line breaks in the source only wrap the file; paragraphs come from control words.
            ++i;
        } else {
            // Bytes gather even inside a skipped group; flush() discards them there.
            if (toSkip > 0)
                --toSkip;
            else
                pending.append(c);
            ++i;
        }
    }
    // Text at the very end has no brace or control word after it to flush it.
    flush();
    return sink.result();
}

Result extractText(const QString &path, const QString &fileName, qsizetype maxBytes)
{
    // The format follows from fileName, not from path, so the stored file may bear another name.
    const Format format = formatOf(fileName);
    if (format == Format::None)
        return failure(Outcome::Unsupported, QStringLiteral("No reader for this type of file"));
    if (format == Format::WordXml || format == Format::SheetXml || format == Format::SlidesXml
        || format == Format::OpenDocument)
        return zipXmlText(path, QFileInfo(fileName).suffix().toLower(), maxBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(Outcome::Unreadable, file.errorString());
    // Tested before readAll() takes the memory; it also keeps the size within the int that
    // pdfText() hands to Poppler. Zipped formats have left by now, since they are streamed.
    if (file.size() > kLargestFile)
        return failure(Outcome::Unreadable, QStringLiteral("The file is too large to read"));
    const QByteArray bytes = file.readAll();
    return format == Format::Pdf ? pdfText(bytes, maxBytes) : rtfText(bytes, maxBytes);
}

} // namespace korvane::extract
