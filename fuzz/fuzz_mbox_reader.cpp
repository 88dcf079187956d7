// libFuzzer target for splitting mbox files into messages: any file named
// .mbox (or a ZIP entry) reaches the scanner and the unquoting.
//   scripts/build fuzz && build-fuzz/fuzz/fuzz_mbox_reader -max_total_time=600 fuzz/corpus/mbox
#include "import/mbox_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    qint64 read = 0;
    qint64 end = 0;
    // Small reads so that lines cross buffer refills.
    const auto source = [&](char *buffer, qint64 max) -> qint64 {
        const qint64 n = std::min<qint64>({max, 7, bytes.size() - read});
        std::memcpy(buffer, bytes.constData() + read, size_t(n));
        read += n;
        return n;
    };
    (void)mbox::scan(source, [&](const mbox::MessageSpan &span) {
        // Messages come in order, never overlap and lie within the input.
        if (span.offset < end || span.length <= 0 || span.offset + span.length > bytes.size())
            std::abort();
        end = span.offset + span.length;
        std::optional<QDateTime> date;
        const QByteArray message = mbox::messageBytes(bytes.mid(span.offset, span.length), &date);
        if (message.size() >= span.length)
            std::abort();
    });
    return 0;
}
