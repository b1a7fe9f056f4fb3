#pragma once

namespace sampledata {
class DataFolder;
}

namespace sampledata::fivewire {

// Every file fivewire opens: the shell's files with the lesson's bank, plan
// and help, and the lesson's own pictures, pages and clips.
void writeFivewire(DataFolder& folder);

} // namespace sampledata::fivewire
