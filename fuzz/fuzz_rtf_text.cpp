// libFuzzer target for the RTF reader of korvane-extract, the one attachment
// parser of our own: the text it gives stays valid UTF-8 within its limit.
//   scripts/build fuzz && build-fuzz/fuzz/fuzz_rtf_text -max_total_time=600 fuzz/corpus/rtf
#include "attachment_text.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    constexpr qsizetype limit = 4096;
    const extract::Result result = extract::rtfText(bytes, limit);
    if (result.text.size() > limit)
        std::abort();
    QStringDecoder utf8(QStringConverter::Utf8);
    (void)utf8.decode(result.text);
    if (utf8.hasError())
        std::abort();
    return 0;
}
