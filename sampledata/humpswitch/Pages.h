#pragma once

#include <QString>

namespace sampledata {
class DataFolder;
}

namespace sampledata::humpswitch {

// The 41 step pages, the analysis page and the study page.
void writeLessonPages(DataFolder& folder);

// Bodies of the shell's plan and help pages for this lesson; the plan tells
// how many questions the test asks and the minutes each may take.
QString planBody(int questions, int minutesPerQuestion);
QString helpBody();

} // namespace sampledata::humpswitch
