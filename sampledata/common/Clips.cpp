#include "sampledata/common/Clips.h"

#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"
#include "sampledata/common/Tools.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace sampledata {

namespace {
constexpr double Hold = 0.8;   // still before and after the throw
constexpr double Moving = 2.4; // the throw itself
} // namespace

double throwSeconds() {
    return Hold + Moving + Hold;
}

QImage throwFrame(bool toMinus, double seconds) {
    const double progress = std::clamp((seconds - Hold) / Moving, 0.0, 1.0);
    // Smooth start and stop of the blades.
    const double eased = 0.5 - 0.5 * std::cos(M_PI * progress);
    const double blades = toMinus ? eased : 1.0 - eased;

    QImage img = draw::canvas(QSize(ClipWidth, ClipHeight), QColor(245, 245, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QColor(0, 0, 110));
    p.setFont(draw::font(15, true));
    p.drawText(QRectF(0, 4, ClipWidth, 20), Qt::AlignCenter, QStringLiteral("Перевод стрелки"));
    p.setFont(draw::font(13));
    p.drawText(QRectF(0, 24, ClipWidth, 18), Qt::AlignCenter,
               toMinus ? QStringLiteral("из «+» в «−»") : QStringLiteral("из «−» в «+»"));

    draw::pointMachine(p, QRectF(6, 46, ClipWidth - 12, 250), blades);

    // Position lamps: the one the blades rest at is lit, both dark while
    // the switch is moving.
    const bool inPlus = blades == 0.0;
    const bool inMinus = blades == 1.0;
    auto lamp = [&](qreal x, const QString& sign, bool lit, QColor colour) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(lit ? colour : QColor(90, 90, 90));
        p.drawEllipse(QPointF(x, 318), 11, 11);
        p.setPen(lit ? Qt::black : QColor(220, 220, 220));
        p.setFont(draw::font(15, true));
        p.drawText(QRectF(x - 11, 307, 22, 22), Qt::AlignCenter, sign);
    };
    lamp(70, QStringLiteral("+"), inPlus, QColor(80, 220, 80));
    lamp(170, QStringLiteral("−"), inMinus, QColor(250, 210, 60));
    if (!inPlus && !inMinus) {
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.setBrush(QColor(200, 0, 0));
        p.drawRect(QRectF(20, 342, (ClipWidth - 40) * progress, 8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(20, 342, ClipWidth - 40, 8));
    }
    return img;
}

void writeThrowClip(DataFolder& folder, const QString& literal, bool toMinus) {
    QTemporaryDir tmp;
    if (!tmp.isValid())
        throw Failure(QStringLiteral("no temporary folder"));
    const int frames = int(std::lround(throwSeconds() * ClipFps));
    for (int i = 0; i < frames; ++i) {
        const QString name =
            tmp.filePath(QStringLiteral("f%1.png").arg(i, 3, 10, QLatin1Char('0')));
        if (!throwFrame(toMinus, double(i) / ClipFps).save(name, "PNG"))
            throw Failure(QStringLiteral("cannot write frame %1").arg(name));
    }
    const QString out = tmp.filePath(QStringLiteral("clip.avi"));
    runTool(QStringLiteral("ffmpeg"),
            {"-v", "error", "-y", "-framerate", QString::number(ClipFps), "-i",
             tmp.filePath("f%03d.png"), "-c:v", "mjpeg", "-q:v", "5", "-pix_fmt", "yuvj420p",
             "-fflags", "+bitexact", "-flags:v", "+bitexact", "-an", out});
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("ffmpeg made no %1").arg(literal));
    folder.writeBytes(literal, f.readAll());
}

} // namespace sampledata
