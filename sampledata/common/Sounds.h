#pragma once

#include <QString>
#include <QStringList>

namespace sampledata {

class DataFolder;

// One sound as sox makes it: a list of notes, each the arguments of one
// sox "synth" run with its effects (for example {"0.1", "sine", "880",
// "fade", "q", "0", "0.1", "0.08"}), played one after the other.
struct Sound {
    const char* literal;
    QList<QStringList> notes;
};

// Synthesizes the sound with sox (22050 Hz, 16 bit, mono; repeatable, so
// noise comes out the same on every run) and writes it under its literal.
void writeSound(DataFolder& folder, const Sound& sound);

} // namespace sampledata
