#pragma once

#include <QString>

// What typeflags leaves behind when a signal ends it: the registry editor it
// started and the files of its job.  Once install() has run, a signal that
// ends the program (hang-up, interrupt, quit, terminate) kills the editor
// and removes the files noted here, then ends the program by that signal.
// The editor also dies with the program when the program is killed outright
// (see ProcessRegistryEditor).
namespace typeflags::signalguard {

void install();

// The editor running now; 0 for none.
void setChild(qint64 pid);

// The job's files, removed by such a signal while noted: the registry text
// and the new file that is about to take its name.  An empty path forgets
// the file.
enum class File { RegText, NewRegText };
void setFile(File which, const QString& path);

} // namespace typeflags::signalguard
