#include "platform/QtSoundDevice.h"

#include "platform/core/DataPath.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSemaphore>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

class SoundWorker : public QObject {
    Q_OBJECT
public:
    std::atomic<bool> playing{false};
    std::atomic<bool> looping{false};
    std::atomic<int> started{0};
    mutable QMutex mutex;
    QString file;

public:
    void play(const QString& path, bool loop, QSemaphore* ended) {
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
        waiter_ = ended;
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

    void cancelWaiter(QSemaphore* s) {
        if (waiter_ == s)
            waiter_ = nullptr;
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
            waiter_ = nullptr;
        }
    }

    QSoundEffect* effect_ = nullptr;
    QSemaphore* waiter_ = nullptr;
};

QtSoundDevice::QtSoundDevice() : worker_(new SoundWorker) {
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("sound"));
    thread_.start();
}

QtSoundDevice::~QtSoundDevice() {
    QMetaObject::invokeMethod(worker_, &SoundWorker::shutdown, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void QtSoundDevice::sndPlaySound(const QString& file, unsigned flags) {
    const QString path = datapath::resolve(file);
    if (!QFileInfo(path).isFile()) {
        // The default sound takes the place of the missing one, so whatever
        // was playing stops as for any new sound.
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
    // well before the last sample is heard, so the file's own length decides;
    // a file that cannot be played ends the wait at once.
    QSemaphore ended;
    QMetaObject::invokeMethod(
        worker_, [w = worker_, path, s = &ended] { w->play(path, false, s); },
        Qt::QueuedConnection);
    const double seconds = wavSeconds(path);
    const int boundMs = seconds > 0 ? static_cast<int>(seconds * 1000.0) : 0;
    if (!ended.tryAcquire(1, boundMs)) {
        QMetaObject::invokeMethod(
            worker_, [w = worker_, s = &ended] { w->cancelWaiter(s); },
            Qt::BlockingQueuedConnection);
    }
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
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = f.read(size);
            if (fmt.size() >= 12)
                byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (size & 1)
                f.read(1);
        } else if (chunk.startsWith("data")) {
            if (byteRate == 0)
                return -1;
            const qint64 available = f.size() - f.pos();
            return double(std::min<qint64>(size, available)) / byteRate;
        } else {
            if (!f.seek(f.pos() + size + (size & 1)))
                break;
        }
    }
    return -1;
}

#include "QtSoundDevice.moc"
