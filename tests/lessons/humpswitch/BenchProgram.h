#pragma once

// What the humpswitch benchmarks share: the program folder the build makes
// (its sample data folder beside it), started as Main starts it, with the
// exit confirmation answered Yes and the end of the program caught.
#include "platform/YesNoBox.h"
#include "platform/core/ProgramEnd.h"
#include "shell/core/Startup.h"

#include <QDir>

namespace benchprogram {

// The program folder, once started; empty when the build has not made its
// data folder.
inline QString start() {
    const QString appPath = qEnvironmentVariable("LESSONS_BUILD_DIR") + "/bin/humpswitch";
    if (!QDir(appPath + "/data").exists())
        return QString();
    shell::Main(appPath, {});
    yesnobox::setAnswerer([](const QString&, const QString&) { return true; });
    programend::setEnder([] {});
    return appPath;
}

} // namespace benchprogram
