#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace sampledata {

class DataFolder;

// What the shell's files say in one program: the shell opens the same file
// names in every lesson program, but the question bank, its pictures and
// the plan and help pages belong to the lesson.
struct ShellContent {
    QString bank;     // the question bank in its line format, as text
    QString planBody; // body of the plan page (HTML)
    QString helpBody; // body of the help page (HTML)
    // The picture of a question, by the base name its record gives.
    std::function<QImage(const QString&)> questionPicture;
    int minutesPerQuestion = 1;
};

// Writes every file the shell opens: the nine sounds, the skin pictures of
// the test windows, the question bank, its pictures, the time-limit file,
// and the plan and help pages.
void writeShellFiles(DataFolder& folder, const ShellContent& content);

// The picture of a skin button: `caption` on a bar of the given size, lit
// while the pointer is over it.
QImage skinButton(QSize size, const QString& caption, bool pointerOver);

} // namespace sampledata
