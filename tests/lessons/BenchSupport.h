#pragma once

// What the lesson-window benchmarks share: spinning the event loop without
// sleeping, a summary of timings, and the peak memory of a program started
// on its own.

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace bench {

// Runs the event loop without sleeping until `done` holds.
template <class Done> bool spin(Done done, int timeoutMs = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// Lets the event loop run for a while (the video output starts through it).
inline void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline double median(QList<qint64> ns) {
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1e6;
}

inline QString summary(const QList<qint64>& ns) {
    const auto [lo, hi] = std::minmax_element(ns.begin(), ns.end());
    return QStringLiteral("median %1 ms (min %2, max %3, %4 runs)")
        .arg(median(ns), 0, 'f', 2)
        .arg(*lo / 1e6, 0, 'f', 2)
        .arg(*hi / 1e6, 0, 'f', 2)
        .arg(ns.size());
}

// One line of /proc/<pid>/status, in kB.
inline qint64 statusKb(qint64 pid, const char* key) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Shows an empty Qt window of the given size until it is active: the
// nanoseconds that took, or -1.
inline qint64 emptyWindowNs(QSize size) {
    QElapsedTimer t;
    t.start();
    QWidget w;
    w.resize(size);
    w.show();
    w.activateWindow();
    if (!spin([&] { return w.isActiveWindow(); }))
        return -1;
    return t.nsecsElapsed();
}

// Times `runs` openings of a lesson window next to as many empty windows of
// its size, and prints both summaries.  `open` shows the window and runs the
// event loop until it is ready (false: it never was); `close` throws it away
// once the video output has had a moment to start.
inline bool timeOpenings(QSize size, int runs, const char* what, const std::function<bool()>& open,
                         const std::function<void()>& close) {
    QList<qint64> empty, lesson;
    for (int i = 0; i < runs; ++i) {
        empty << emptyWindowNs(size);
        QElapsedTimer t;
        t.start();
        if (empty.back() < 0 || !open())
            return false;
        lesson << t.nsecsElapsed();
        settle(300);
        close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qInfo().noquote() << "empty Qt window, show to active:" << summary(empty);
    qInfo().noquote() << what << summary(lesson);
    return true;
}

struct Memory {
    qint64 peakKb = -1, residentKb = -1;
};

// Starts the program offscreen and waits until its resident size has
// stayed put for a second; then its peak and resident memory.
inline Memory programMemory(const QString& executable) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(executable, {});
    if (!program.waitForStarted())
        return {};
    const qint64 pid = program.processId();
    qint64 last = -1;
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(500);
        const qint64 rss = statusKb(pid, "VmRSS:");
        if (rss == last && i >= 4)
            break;
        last = rss;
    }
    const Memory m{statusKb(pid, "VmHWM:"), statusKb(pid, "VmRSS:")};
    program.kill();
    program.waitForFinished();
    return m;
}

// Starts `program` from `folder` and prints its peak and resident memory
// after its start; false when it could not be read.
inline bool reportProgramMemory(const QString& folder, const QString& program) {
    const Memory mem = programMemory(folder + "/" + program);
    if (mem.peakKb <= 0)
        return false;
    qInfo().noquote() << QStringLiteral("%1 after start: peak %2 MB, resident %3 MB")
                             .arg(program)
                             .arg(mem.peakKb / 1024.0, 0, 'f', 1)
                             .arg(mem.residentKb / 1024.0, 0, 'f', 1);
    return true;
}

} // namespace bench
