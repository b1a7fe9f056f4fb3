#include "sampledata/common/Tools.h"

#include "sampledata/common/DataFolder.h"

#include <QProcess>
#include <QStandardPaths>

namespace sampledata {

void runTool(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty())
        throw Failure(QStringLiteral("%1 is not installed (the sample data needs it)").arg(tool));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(exe, args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw Failure(QStringLiteral("%1 %2 failed: %3")
                          .arg(tool, args.join(QLatin1Char(' ')),
                               QString::fromLocal8Bit(p.readAll()).trimmed()));
}

} // namespace sampledata
