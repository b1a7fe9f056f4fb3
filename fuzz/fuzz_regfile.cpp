// Registry text from anywhere: the parser must neither crash nor read out
// of bounds, and whatever it accepts must be written back to a text that
// it reads to the same keys and values.

#include "typeflags/RegFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const regfile::ParseResult first =
        regfile::parse(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!first.ok()) {
        if (first.line < 1)
            std::abort();
        return 0;
    }
    const regfile::ParseResult again = regfile::parse(regfile::write(first.file));
    if (!again.ok() || !(again.file == first.file))
        std::abort();
    return 0;
}
