#include "platform/QtSoundDevice.h"

#include "platform/core/DataPath.h"
#include "platform/core/WavHeader.h"

#include <QMutex>
#include <QSemaphore>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

// The end of a synchronous sound.  Shared with the sound thread, so the
// caller can stop waiting without asking that thread anything.
using EndSignal = std::shared_ptr<QSemaphore>;

class SoundWorker : public QObject {
    Q_OBJECT
public:
    std::atomic<bool> playing{false};
    std::atomic<bool> looping{false};
    std::atomic<int> started{0};
    mutable QMutex mutex;
    QString file;

public:
    void play(const QString& path, bool loop, EndSignal ended) {
        if (!effect_) {
            effect_ = new QSoundEffect(this);
            connect(effect_, &QSoundEffect::playingChanged, this,
                    [this] { playing = effect_->isPlaying(); });
            connect(effect_, &QSoundEffect::statusChanged, this, [this] {
                if (effect_->status() == QSoundEffect::Error)
                    releaseWaiter();
            });
        }
        // A new sound stops the one still playing, a looping one included.
        effect_->stop();
        releaseWaiter();
        waiter_ = std::move(ended);
        {
            QMutexLocker lock(&mutex);
            file = path;
        }
        looping = loop;
        ++started;
        effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->play();
    }

    void stop() {
        if (effect_)
            effect_->stop();
        looping = false;
        releaseWaiter();
    }

    void shutdown() {
        releaseWaiter();
        delete effect_;
        effect_ = nullptr;
        playing = false;
    }

private:
    void releaseWaiter() {
        if (waiter_) {
            waiter_->release();
            waiter_.reset();
        }
    }

    QSoundEffect* effect_ = nullptr;
    EndSignal waiter_;
};

QtSoundDevice::QtSoundDevice() : thread_(new QThread), worker_(new SoundWorker) {
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->setObjectName(QStringLiteral("sound"));
    thread_->start();
}

QtSoundDevice::~QtSoundDevice() {
    // The sound thread ends its sound and itself; an audio output that hangs
    // does not hold the caller beyond the bound: the thread is then left to
    // the end of the process.
    QMetaObject::invokeMethod(
        worker_,
        [w = worker_] {
            w->shutdown();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (thread_->wait(QDeadlineTimer(ShutdownWaitMs)))
        delete thread_;
}

void QtSoundDevice::sndPlaySound(const QString& file, unsigned flags) {
    const QString path = datapath::resolveFile(file);
    const double seconds = wavSeconds(path);
    if (seconds < 0) {
        // A missing file, or one that is not a sound this device can play
        // safely: the default sound takes its place, so whatever was playing
        // stops as for any new sound.
        QMetaObject::invokeMethod(
            worker_, [w = worker_] { w->stop(); }, Qt::QueuedConnection);
        systembeep::beep();
        return;
    }
    const bool async = flags & snd::Async;
    const bool loop = async && (flags & snd::Loop);
    if (async) {
        QMetaObject::invokeMethod(
            worker_, [w = worker_, path, loop] { w->play(path, loop, nullptr); },
            Qt::QueuedConnection);
        return;
    }
    // Synchronous: hold this thread for the length of the sound.  The audio
    // output reports the end when it has taken the last data, which can be
    // well before the last sample is heard, so the length of the data in the
    // file decides; a file that cannot be played ends the wait at once.
    const EndSignal ended = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        worker_, [w = worker_, path, ended] { w->play(path, false, ended); }, Qt::QueuedConnection);
    ended->tryAcquire(1, static_cast<int>(seconds * 1000.0));
}

bool QtSoundDevice::isPlaying() const {
    return worker_->playing;
}
bool QtSoundDevice::isLooping() const {
    return worker_->looping;
}
int QtSoundDevice::started() const {
    return worker_->started;
}
QString QtSoundDevice::lastFile() const {
    QMutexLocker lock(&worker_->mutex);
    return worker_->file;
}

double QtSoundDevice::wavSeconds(const QString& path) {
    const std::optional<QByteArray> bytes = datapath::readRegularFile(path, wav::MaxFileBytes);
    if (!bytes)
        return -1;
    const std::optional<wav::Header> header = wav::readHeader(*bytes);
    return header ? header->seconds() : -1;
}

#include "QtSoundDevice.moc"
