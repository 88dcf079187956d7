// korvane-extract FILE NAME MAX-BYTES: writes the text of the attachment FILE
// (whose own name NAME tells its format) to standard output as UTF-8, at most
// MAX-BYTES. The application runs it under time and memory limits, one file
// at a time, so that a parser that crashes or hangs takes only this process.
// Exit status: 0 text, 1 no text, 2 password, 3 unreadable, 4 no reader;
// the reason goes to standard error.

#include "attachment_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: korvane-extract FILE NAME MAX-BYTES\n");
        return 64;
    }
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    using korvane::extract::Outcome;
    const korvane::extract::Result result = korvane::extract::extractText(args[1], args[2], args[3].toLongLong());
    std::fwrite(result.text.constData(), 1, size_t(result.text.size()), stdout);
    std::fflush(stdout);
    if (!result.reason.isEmpty())
        std::fprintf(stderr, "%s\n", result.reason.toUtf8().constData());
    switch (result.outcome) {
    case Outcome::Text: return 0;
    case Outcome::NoText: return 1;
    case Outcome::Encrypted: return 2;
    case Outcome::Unreadable: return 3;
    case Outcome::Unsupported: return 4;
    }
    return 3;
}
