#pragma once

namespace sampledata {
class DataFolder;
}

namespace sampledata::twowire {

// Every file twowire opens: the shell's files with the lesson's bank, plan
// and help, the overview picture of its question screen, and the lesson's
// own pictures, pages and clips.
void writeTwowire(DataFolder& folder);

} // namespace sampledata::twowire
