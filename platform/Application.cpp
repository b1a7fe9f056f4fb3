#include "platform/Application.h"

#include "platform/QtSoundDevice.h"

#include <QApplication>
#include <QAudioDevice>
#include <QLibraryInfo>
#include <QLocale>
#include <QMediaDevices>
#include <QTranslator>

struct ApplicationSetup::Private {
    QTranslator qtbase;
    QtSoundDevice* sound = nullptr;
};

ApplicationSetup::ApplicationSetup(QApplication& app) : d(new Private) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    if (d->qtbase.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&d->qtbase);
    systembeep::install([] { QApplication::beep(); });
    // The media backend is brought up on this thread before the sound
    // thread uses it.
    (void)QMediaDevices::defaultAudioOutput();
    d->sound = new QtSoundDevice;
    sounddevice::install(d->sound);
}

ApplicationSetup::~ApplicationSetup() {
    sounddevice::install(nullptr);
    systembeep::install(nullptr);
    delete d->sound;
    delete d;
}
