#include "WavHeader.h"

#include <QtEndian>

namespace wav {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;
// The fields of a format chunk up to the bits per sample.
constexpr quint32 FormatFieldsBytes = 16;
// No sound device plays slower than telephone sound; a header that claims a
// few samples a second would hold a synchronous sound for hours.
constexpr quint32 MinSampleRate = 4000;

quint16 u16(QByteArrayView b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.data() + at);
}
quint32 u32(QByteArrayView b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.data() + at);
}

// The byte rate of a format chunk that holds together; 0 otherwise.
quint32 byteRateOf(QByteArrayView fmt) {
    const quint16 tag = u16(fmt, 0);
    const quint16 channels = u16(fmt, 2);
    const quint32 sampleRate = u32(fmt, 4);
    const quint32 byteRate = u32(fmt, 8);
    const quint16 blockAlign = u16(fmt, 12);
    const quint16 bits = u16(fmt, 14);
    if (tag != FormatPcm && tag != FormatFloat && tag != FormatExtensible)
        return 0;
    if (channels == 0 || sampleRate < MinSampleRate || bits == 0)
        return 0;
    if (blockAlign != quint32(channels) * ((bits + 7u) / 8u))
        return 0;
    if (quint64(sampleRate) * blockAlign != byteRate)
        return 0;
    return byteRate;
}

} // namespace

std::optional<Header> readHeader(QByteArrayView file) {
    if (file.size() < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE")
        return std::nullopt;
    quint32 byteRate = 0;
    qsizetype at = 12;
    // Every chunk must lie inside the file; the data chunk ends the walk.
    while (file.size() - at >= 8) {
        const QByteArrayView id = file.sliced(at, 4);
        const quint32 size = u32(file, at + 4);
        at += 8;
        if (size > quint64(file.size() - at))
            return std::nullopt;
        if (id == "fmt ") {
            if (size < FormatFieldsBytes)
                return std::nullopt;
            byteRate = byteRateOf(file.sliced(at, FormatFieldsBytes));
            if (byteRate == 0)
                return std::nullopt;
        } else if (id == "data") {
            if (byteRate == 0)
                return std::nullopt; // no format before the sound
            return Header{byteRate, size};
        }
        // Chunks are padded to an even length; the pad byte of the last
        // chunk may be missing.
        at += qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

} // namespace wav
