#pragma once

#include <QString>

// What differs between the three lesson programs in the shell is data: each
// program hands the shell its profile at start-up.
namespace shell {

struct ProgramProfile {
    // The program's name, for messages.
    QString name;
    // twowire: the question bank's "time" value is the run's starting
    // elapsed seconds (0 when the bank has none).
    bool bankTimeSetsElapsed = false;
};

const ProgramProfile& profile();
void setProfile(const ProgramProfile& p);

} // namespace shell
