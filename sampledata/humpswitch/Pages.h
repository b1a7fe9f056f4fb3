#pragma once

#include <QString>

namespace sampledata {
class DataFolder;
}

namespace sampledata::humpswitch {

// The 41 step pages, the analysis page and the study page.
void writeLessonPages(DataFolder& folder);

// Bodies of the shell's plan and help pages for this lesson.
QString planBody();
QString helpBody();

} // namespace sampledata::humpswitch
