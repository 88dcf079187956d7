// libFuzzer target for the IMAP response framing and parser:
//   scripts/build fuzz && build-fuzz/fuzz/fuzz_imap_response -max_total_time=600 fuzz/corpus/imap
// The input is split into chunks at varying sizes, as a socket would deliver it.
#include "mail/imap/imap_response.h"

#include <cstddef>
#include <cstdint>

using namespace korvane::imap;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int chunk = 1 + data[0] % 64;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    ResponseFramer framer(1 << 20);
    try {
        for (qsizetype i = 0; i < stream.size(); i += chunk) {
            framer.append(stream.mid(i, chunk));
            while (auto raw = framer.next()) {
                try {
                    const Response r = parseResponse(*raw);
                    for (const Value &v : r.values)
                        (void)v.asNumber();
                } catch (const ParseError &) {
                }
            }
        }
    } catch (const ParseError &) {
    }
    try {
        (void)parseValues(stream);
    } catch (const ParseError &) {
    }
    return 0;
}
