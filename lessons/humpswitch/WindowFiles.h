#pragma once

// The files humpswitch's lesson window and photo window open besides those of
// the step tables (Tables.h), as literals that follow the program folder.
namespace humpswitch::files {

// The schematic shown before the first step.
inline constexpr const char* BaseSchematic = "\\data\\jpg\\shem\\all.bmp";
// The analysis page of the analysis panel.
inline constexpr const char* AnalysisPage = "\\data\\htm\\analiz.htm";
// The page the explanation pane shows after "Изучение работы схемы".
inline constexpr const char* StudyPage = "\\data\\htm\\1.htm";
// The two photos of the SG-76M unit.
inline constexpr const char* Photo1 = "\\data\\jpg\\sg\\_1.jpg";
inline constexpr const char* Photo2 = "\\data\\jpg\\sg\\_2.jpg";

} // namespace humpswitch::files
