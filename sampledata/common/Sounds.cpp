#include "sampledata/common/Sounds.h"

#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Tools.h"

#include <QFile>
#include <QTemporaryDir>

namespace sampledata {

void writeSound(DataFolder& folder, const Sound& sound) {
    QTemporaryDir tmp;
    if (!tmp.isValid())
        throw Failure(QStringLiteral("no temporary folder"));
    const QStringList format{"-r", "22050", "-c", "1", "-b", "16"};
    QStringList parts;
    for (const QStringList& note : sound.notes) {
        const QString part = tmp.filePath(QStringLiteral("%1.wav").arg(parts.size()));
        runTool(QStringLiteral("sox"),
                QStringList{"-R", "-n"} + format + QStringList{part, "synth"} + note);
        parts << part;
    }
    const QString out = tmp.filePath(QStringLiteral("sound.wav"));
    if (parts.size() == 1)
        QFile::rename(parts.first(), out);
    else
        runTool(QStringLiteral("sox"), QStringList{"-R"} + parts + format + QStringList{out});
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("sox made no %1").arg(QString::fromLatin1(sound.literal)));
    folder.writeBytes(QString::fromLatin1(sound.literal), f.readAll());
}

} // namespace sampledata
