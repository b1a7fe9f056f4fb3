#include "lessons/common/LessonApp.h"

#include "platform/Application.h"
#include "shell/core/Startup.h"

#include <QApplication>

int runLessonProgram(int argc, char** argv, const shell::ProgramProfile& profile,
                     const std::function<void()>& showMainWindow) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(profile.name);
    ApplicationSetup setup(app);
    shell::setProfile(profile);
    shell::Main(shell::programFolder(), showMainWindow);
    return app.exec();
}
