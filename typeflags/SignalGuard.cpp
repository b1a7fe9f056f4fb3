#include "typeflags/SignalGuard.h"

#include <QFile>

#include <atomic>
#include <csignal>
#include <cstring>

#ifndef Q_OS_WIN
#include <sys/types.h>
#include <unistd.h>
#endif

namespace typeflags::signalguard {

namespace {

// Read by the signal handler: plain buffers and lock-free atomics only.
constexpr std::size_t PathBytes = 4096;
struct NotedFile {
    char path[PathBytes] = {};
    std::atomic<bool> noted{false};
};
NotedFile files[2];
std::atomic<qint64> child{0};

#ifndef Q_OS_WIN
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

extern "C" void onEndingSignal(int sig) {
    if (const qint64 pid = child.load(); pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    for (NotedFile& f : files)
        if (f.noted.load())
            ::unlink(f.path);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

} // namespace

void install() {
#ifndef Q_OS_WIN
    for (int sig : EndingSignals) {
        struct sigaction action = {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        for (int other : EndingSignals)
            sigaddset(&action.sa_mask, other);
        sigaction(sig, &action, nullptr);
    }
#endif
}

void setChild(qint64 pid) {
    child.store(pid);
}

void setFile(File which, const QString& path) {
    NotedFile& f = files[static_cast<int>(which)];
    f.noted.store(false);
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || std::size_t(name.size()) >= PathBytes)
        return;
    std::memcpy(f.path, name.constData(), std::size_t(name.size()) + 1);
    f.noted.store(true);
}

} // namespace typeflags::signalguard
