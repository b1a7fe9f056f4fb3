// The sample-data generator: writes the complete data folder of one lesson
// program beside it.  The build runs it for every program:
//   sampledata <program> <program folder> <stamp file>
// It empties the program folder's "data" first, so a file the program no
// longer opens does not linger; the stamp file is written last, once the
// folder is complete.
#include "sampledata/Programs.h"
#include "sampledata/common/DataFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

struct Program {
    const char* name;
    void (*write)(sampledata::DataFolder&);
};

constexpr Program Programs[] = {
    {"humpswitch", sampledata::humpswitch::writeHumpswitch},
    {"fivewire", sampledata::fivewire::writeFivewire},
    {"twowire", sampledata::twowire::writeTwowire},
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // fonts for the drawings
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: sampledata <program> <program folder> <stamp file>\n");
        return 2;
    }
    for (const Program& prog : Programs) {
        if (args[1] != QLatin1String(prog.name))
            continue;
        try {
            sampledata::DataFolder folder(args[2]);
            folder.clear();
            prog.write(folder);
            QFile stamp(args[3]);
            if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw sampledata::Failure(QStringLiteral("cannot write %1").arg(args[3]));
            QTextStream(&stamp) << folder.literals().join(QLatin1Char('\n')) << '\n';
        } catch (const std::exception& e) {
            std::fprintf(stderr, "sampledata %s: %s\n", prog.name, e.what());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "sampledata: unknown program %s\n", qPrintable(args[1]));
    return 2;
}
