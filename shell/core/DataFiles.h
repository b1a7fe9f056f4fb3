#pragma once

// Every file of the data folder that the shell opens, as the literal that
// follows the program folder (or the skin folder).  The shell's code and the
// sample-data generator both take the names from here.
namespace shell::files {

// Sound effects (after AppPath).
inline constexpr const char* MoveWav = "\\data\\wav\\move.wav";
inline constexpr const char* CloseWav = "\\data\\wav\\close.wav";
inline constexpr const char* PickWav = "\\data\\wav\\pick.wav";
inline constexpr const char* LaughWav = "\\data\\wav\\smeh.wav";
inline constexpr const char* ApplaudWav = "\\data\\wav\\applaud.wav";
inline constexpr const char* TickWav = "\\data\\wav\\tuk-tuk.wav";
inline constexpr const char* ExitTestWav = "\\data\\wav\\oou.wav";
inline constexpr const char* PauseTuneWav = "\\data\\wav\\about.wav";
inline constexpr const char* PauseEndWav = "\\data\\wav\\unitaz.wav";

// The question bank and the time-limit file (after AppPath).
inline constexpr const char* BankFolder = "\\data\\jpg\\";
inline constexpr const char* BankName = "n5.jpg";
inline constexpr const char* TimeLimitName = "16.jpg";

// Question pictures: folder + base name + ".bmp" (after AppPath).
inline constexpr const char* QuestionPictureFolder = "\\data\\jpg\\for test\\";
inline constexpr const char* QuestionPictureExt = ".bmp";
// The overview of the circuit over every question of the taller question
// screen (after AppPath).
inline constexpr const char* OverviewPicture = "\\data\\jpg\\for test\\all.jpg";

// Plan and help pages (after AppPath).
inline constexpr const char* PlanPage = "\\data\\htm\\plan.htm";
inline constexpr const char* HelpPage = "\\data\\htm\\help.htm";

// The clip the hand-back loads into the lesson window's player (after AppPath).
inline constexpr const char* HandBackClip = "\\data\\avi\\plus to minus.avi";

// The skin folder: SkinPath is the program folder followed by this.
inline constexpr const char* SkinFolder = "\\DATA\\jpg\\skin\\";

// Picture buttons of the test windows: normal and pointer-over pictures
// (after SkinPath).
inline constexpr const char* IntroOk = "ID\\ok.bmp";
inline constexpr const char* IntroOkMove = "ID\\ok_move.bmp";
inline constexpr const char* IntroCancel = "ID\\cancel.bmp";
inline constexpr const char* IntroCancelMove = "ID\\cancel_move.bmp";
inline constexpr const char* IntroReturn = "FULLtest\\return.bmp";
inline constexpr const char* IntroReturnMove = "FULLtest\\return_move.bmp";
inline constexpr const char* ResultReturn = "Testend\\return.bmp";
inline constexpr const char* ResultReturnMove = "Testend\\return_move.bmp";
inline constexpr const char* PauseReturn = "pause\\return.bmp";
inline constexpr const char* PauseReturnMove = "pause\\return_move.bmp";

// Pictures the intro screen loads into its buttons at every activation
// (after AppPath).
inline constexpr const char* ActivationOk = "\\data\\jpg\\skin\\fulltest\\ok.bmp";
inline constexpr const char* ActivationCancel = "\\data\\jpg\\skin\\fulltest\\cancel.bmp";
inline constexpr const char* ActivationReturn = "\\data\\jpg\\skin\\fulltest\\return.bmp";

} // namespace shell::files
