#include "shell/core/Startup.h"

#include "platform/core/SoundDevice.h"
#include "shell/core/DataFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace shell {

QString AppPath;
QString SkinPath;
bool SoundOn = false;

QString programFolder() {
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    while (folder.size() > 1 &&
           (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) &&
           !folder.endsWith(QLatin1String(":\\")))
        folder.chop(1);
    return folder;
}

void Main(const QString& folder, const std::function<void()>& showMainWindow) {
    AppPath = folder;
    SkinPath = folder + QString::fromLatin1(files::SkinFolder);
    if (showMainWindow)
        showMainWindow();
}

namespace {

void play(const char* literal, unsigned flags) {
    if (!SoundOn)
        return;
    sounddevice::current().sndPlaySound(AppPath + QString::fromLatin1(literal), flags);
}

} // namespace

void SoundMove() {
    play(files::MoveWav, snd::NoWait);
}
void SoundClose() {
    play(files::CloseWav, snd::Async | snd::NoWait);
}
void SoundPick() {
    play(files::PickWav, snd::Async | snd::NoWait);
}
void SoundLaugh() {
    play(files::LaughWav, snd::Async | snd::NoWait);
}
void SoundApplaud() {
    play(files::ApplaudWav, snd::Async | snd::NoWait);
}
void SoundTick() {
    play(files::TickWav, snd::Async | snd::NoWait);
}

void PlayDirect(const char* literal) {
    sounddevice::current().sndPlaySound(AppPath + QString::fromLatin1(literal),
                                        snd::Async | snd::NoWait);
}

void PlayDirectLooping(const char* literal) {
    sounddevice::current().sndPlaySound(AppPath + QString::fromLatin1(literal),
                                        snd::Async | snd::NoWait | snd::Loop);
}

} // namespace shell
