#pragma once

// What the generator writes for each program: every file the program opens,
// the shell's files with the lesson's bank, plan and help included.

namespace sampledata {

class DataFolder;

namespace humpswitch {
// The lesson's own pictures, pages, photos and clips.
void writeHumpswitch(DataFolder& folder);
} // namespace humpswitch

namespace fivewire {
// The lesson's own pictures, pages and clips.
void writeFivewire(DataFolder& folder);
} // namespace fivewire

namespace twowire {
// The lesson's own pictures, pages and clips, and the overview picture of its
// question screen.
void writeTwowire(DataFolder& folder);
} // namespace twowire

} // namespace sampledata
