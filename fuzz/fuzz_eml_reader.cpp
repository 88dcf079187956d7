// libFuzzer target for reading .eml files as the import does: the tolerant
// reader, GMime's parse with every part decoded, the address and body
// fallbacks. Any file on disk can reach these.
//   scripts/build fuzz && build-fuzz/fuzz/fuzz_eml_reader -max_total_time=600 fuzz/corpus/eml
#include "import/eml_import_service.h"
#include "mail/mime/mime_message.h"

#include <cstddef>
#include <cstdint>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const _ParsedRawEml parsed = EmlImportService::_parseRawEml(bytes);
    const mime::MimeMessage message = mime::MimeMessage::parse(bytes);
    for (const mime::MimePart &part : message.parts()) {
        try {
            (void)mime::partText(part);
        } catch (const Error &) {
        }
    }
    (void)EmlImportService::_parseAddressHeader(parsed.header(QStringLiteral("from")));
    (void)EmlImportService::_joinAddresses(EmlImportService::_parseAddressHeader(parsed.header(QStringLiteral("to"))));
    (void)EmlImportService::_decodeBodies(message, parsed);
    (void)EmlImportService::_extractCharset(parsed.header(QStringLiteral("content-type")));
    return 0;
}
