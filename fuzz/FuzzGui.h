#pragma once

#include <QGuiApplication>

// The application a target that draws or reads pictures needs, on Qt's
// offscreen platform, with Qt's own complaints about each damaged input
// kept quiet.  Called from LLVMFuzzerInitialize.
inline void startGuiForFuzzing(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}
