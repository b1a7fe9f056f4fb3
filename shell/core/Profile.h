#pragma once

#include <QString>

// What differs between the three lesson programs in the shell is data: each
// program hands the shell its profile at start-up.
namespace shell {

struct ProgramProfile {
    // The program's name, for messages.
    QString name;
};

const ProgramProfile& profile();
void setProfile(const ProgramProfile& p);

} // namespace shell
