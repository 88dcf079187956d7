#pragma once

#include "attachment_text_extractor.h"

#include <QString>

namespace korvane {

// Attachments whose text the application reads itself: text files (read
// as mail bodies are, with their character set guessed the same way) and
// attached messages (with the parser every mail goes through already).
// Neither needs a parser of a foreign format, so no helper process.
enum class InProcessFormat { None, PlainText, Markup, Message };

InProcessFormat inProcessFormatOf(const QString &fileName, const QString &mimeType);

// Reads at most maxFileBytes of the file and returns at most maxTextBytes of
// text (UTF-8 bytes, cut between characters). Blocks: call off the GUI thread.
AttachmentText readInProcess(const QString &path, InProcessFormat format, qint64 maxTextBytes,
                             qint64 maxFileBytes = 64LL * 1024 * 1024);

} // namespace korvane
