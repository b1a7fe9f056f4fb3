// The WAV header reader on arbitrary bytes: it must never read outside them,
// and a header it accepts must describe a sound that lies inside the file
// with a byte rate that is not zero.

#include "platform/core/WavHeader.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<wav::Header> header = wav::readHeader(bytes);
    if (header && (header->byteRate == 0 || header->dataBytes > size || header->seconds() < 0))
        std::abort();
    return 0;
}
