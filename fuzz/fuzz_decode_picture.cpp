// The picture decoder on arbitrary bytes, in every format Qt reads here: it
// must never crash, whatever a damaged header reports, and a picture it
// returns must hold no more than it was granted.  The bound is small, so that
// a run spends its time on headers rather than on large pictures.

#include "FuzzGui.h"
#include "platform/PictureBox.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qint64 Granted = 4 * 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startGuiForFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QPixmap picture = decodePicture(bytes, Granted);
    if (!picture.isNull() && (pictureBytes(picture) > Granted || picture.width() <= 0))
        std::abort();
    return 0;
}
