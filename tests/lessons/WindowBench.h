#pragma once

// What the lesson-window benchmarks share: running the event loop without
// sleeping, the timing of an empty Qt window to compare with, a summary of
// the runs, and the peak memory of a program as it starts.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace windowbench {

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

// Nanoseconds from creating an empty window of the lesson window's size to
// its activation; -1 when it never becomes active.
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

inline QString summary(QList<qint64> ns) {
    std::sort(ns.begin(), ns.end());
    return QStringLiteral("median %1 ms (min %2, max %3, %4 runs)")
        .arg(ns[ns.size() / 2] / 1e6, 0, 'f', 2)
        .arg(ns.front() / 1e6, 0, 'f', 2)
        .arg(ns.back() / 1e6, 0, 'f', 2)
        .arg(ns.size());
}

// Times `runs` openings of a lesson window next to an empty window of the
// same size, and prints both.  `open` shows the window and runs the event
// loop until it is ready (false: it never was); `close` throws it away after
// the video output has had a moment to start.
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

// Starts a program offscreen and waits until its resident size has stayed
// put for a second; a line with its peak and resident memory, or an empty
// string when it could not be measured.
inline QString programMemory(const QString& program) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(program, {});
    if (!p.waitForStarted())
        return {};
    const qint64 pid = p.processId();
    qint64 last = -1;
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(500);
        const qint64 rss = statusKb(pid, "VmRSS:");
        if (rss == last && i >= 4)
            break;
        last = rss;
    }
    const qint64 hwm = statusKb(pid, "VmHWM:");
    const qint64 rss = statusKb(pid, "VmRSS:");
    p.kill();
    p.waitForFinished();
    if (hwm <= 0)
        return {};
    return QStringLiteral("%1 after start: peak %2 MB, resident %3 MB")
        .arg(QFileInfo(program).fileName())
        .arg(hwm / 1024.0, 0, 'f', 1)
        .arg(rss / 1024.0, 0, 'f', 1);
}

} // namespace windowbench
