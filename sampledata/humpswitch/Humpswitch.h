#pragma once

namespace sampledata {
class DataFolder;
}

namespace sampledata::humpswitch {

// Every file humpswitch opens: the shell's files with the lesson's bank,
// plan and help, and the lesson's own pictures, pages, photos and clips.
void writeHumpswitch(DataFolder& folder);

} // namespace sampledata::humpswitch
