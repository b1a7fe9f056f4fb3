#pragma once

#include <QString>

// What differs between the three lesson programs in the shell is data: each
// program hands the shell its profile at start-up.
namespace shell {

// A size of the lesson window's video player, in twips.
struct PlayerSize {
    double height;
    double width;
    friend bool operator==(const PlayerSize&, const PlayerSize&) = default;
};

struct HandBackSizes {
    PlayerSize entry;
    PlayerSize final;
};

struct ProgramProfile {
    // The program's name.
    QString name;
    // twowire: the question bank's "time" value is the run's starting
    // elapsed seconds (0 when the bank has none).
    bool bankTimeSetsElapsed = false;
    // The first sentence of the test intro's text.
    QString introText;
    // The hand-backs when the intro screen and the result screen unload.
    HandBackSizes introUnload{{2295, 2175}, {3000, 3705}};
    HandBackSizes resultUnload{{3000, 3705}, {3000, 2295}};
    // The question screen is taller and shows an overview picture of the
    // circuit above the question.
    bool overviewPicture = false;
};

// The return button of the unfinished test hands back with these sizes in
// every program.
inline constexpr HandBackSizes ReturnButtonHandBack{{3255, 4095}, {3255, 4095}};

const ProgramProfile& profile();
void setProfile(const ProgramProfile& p);

} // namespace shell
