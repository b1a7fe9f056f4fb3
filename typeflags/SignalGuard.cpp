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
NotedFile file;
std::atomic<qint64> child{0};
std::atomic<bool> deferring{false};

#ifndef Q_OS_WIN
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
std::atomic<int> deferred{0}; // the last signal that came, 0 for none

void endBy(int sig) {
    if (const qint64 pid = child.load(); pid > 0)
        ::kill(pid_t(pid), SIGKILL);
    if (file.noted.load())
        ::unlink(file.path);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

extern "C" void onEndingSignal(int sig) {
    // Noted before the deferral is looked at: a Deferral that ends
    // meanwhile finds it.
    deferred.store(sig);
    if (deferring.load())
        return;
    endBy(sig);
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

void setFile(const QString& path) {
    file.noted.store(false);
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || std::size_t(name.size()) >= PathBytes)
        return;
    std::memcpy(file.path, name.constData(), std::size_t(name.size()) + 1);
    file.noted.store(true);
}

Deferral::Deferral() {
    deferring.store(true);
}

Deferral::~Deferral() {
    deferring.store(false);
#ifndef Q_OS_WIN
    if (const int sig = deferred.exchange(0))
        endBy(sig);
#endif
}

} // namespace typeflags::signalguard
