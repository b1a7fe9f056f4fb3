#pragma once

#include <QString>

// What typeflags leaves behind when a signal ends it: the registry editor it
// started and the file of its job.  Once install() has run, a signal that
// ends the program (hang-up, interrupt, quit, terminate) kills the editor
// and removes the file noted here, then ends the program by that signal.
// The editor also dies with the program when the program is killed outright
// (see ProcessRegistryEditor).
namespace typeflags::signalguard {

void install();

// The editor running now; 0 for none.
void setChild(qint64 pid);

// The job's registry text, removed by such a signal while noted.  An empty
// path forgets the file.
void setFile(const QString& path);

// While a Deferral lives, such a signal waits: the program ends by it when
// the Deferral ends, taking the editor and the file noted by then.  For
// steps that make files under names nobody can note while they run.
class Deferral {
public:
    Deferral();
    ~Deferral();
    Deferral(const Deferral&) = delete;
    Deferral& operator=(const Deferral&) = delete;
};

} // namespace typeflags::signalguard
