#include "shell/core/Profile.h"

namespace shell {
namespace {
ProgramProfile& stored() {
    static ProgramProfile p;
    return p;
}
} // namespace
const ProgramProfile& profile() {
    return stored();
}
void setProfile(const ProgramProfile& p) {
    stored() = p;
}
} // namespace shell
