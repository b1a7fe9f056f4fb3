#pragma once

#include <QByteArrayView>
#include <optional>

// The header of a WAV sound file, read only as far as the bytes at hand
// reach.  A sound is played only when its header holds together: PCM or
// floating-point samples (the kinds the sound device plays), a byte rate that
// is the sample rate times the size of a sample frame, and a data chunk that
// lies wholly inside the file.  A header that claims more than the file has
// (a format or data chunk of gigabytes, a byte rate of a few bytes a second)
// is damaged.
namespace wav {

// The largest sound file that is played: far above the course's short
// effects and the pause tune.
inline constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

struct Header {
    quint32 byteRate = 0;  // bytes of sound per second
    quint32 dataBytes = 0; // the length of the data chunk
    // The length of the sound in seconds.
    double seconds() const { return double(dataBytes) / byteRate; }
};

// The header of a whole WAV file; nothing when the bytes are not a WAV file
// of a kind that plays or its header does not hold together.
std::optional<Header> readHeader(QByteArrayView file);

} // namespace wav
