#pragma once

#include <QString>
#include <QStringList>

namespace sampledata {

// Runs one of the outside tools (sox, ffmpeg) and waits for it; a missing
// tool, a crash or a non-zero exit stops the generator with the tool's own
// message.
void runTool(const QString& tool, const QStringList& args);

} // namespace sampledata
