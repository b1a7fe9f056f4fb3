#include "typeflags/RegistryEditor.h"

#include "typeflags/SignalGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace typeflags {

QString ProcessRegistryEditor::standardPath() {
#ifdef Q_OS_WIN
    wchar_t folder[MAX_PATH];
    const UINT n = GetWindowsDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return QString();
    return QString::fromWCharArray(folder, int(n)) + QStringLiteral("\\regedit.exe");
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/regedit");
#endif
}

ProcessRegistryEditor::ProcessRegistryEditor(QString program, int timeoutMs)
    : program_(std::move(program)), timeoutMs_(timeoutMs) {}

void ProcessRegistryEditor::run(const QStringList& arguments, const QString& workingFolder) {
    const QString shown = QDir::toNativeSeparators(program_);
    if (QDir::isRelativePath(program_))
        throw JobError{QStringLiteral("Редактор реестра не найден: «%1»").arg(shown)};
    QProcess editor;
    editor.setProgram(program_);
    editor.setArguments(arguments);
    editor.setWorkingDirectory(workingFolder);
    editor.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_LINUX
    // The editor dies with this program, even one killed outright.
    editor.setChildProcessModifier([parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(1);
    });
#endif
    editor.start();
    if (!editor.waitForStarted(timeoutMs_))
        throw JobError{QStringLiteral("Не удалось запустить редактор реестра «%1»: %2")
                           .arg(shown, editor.errorString())};
    signalguard::setChild(editor.processId());
    const bool finished = editor.waitForFinished(timeoutMs_);
    signalguard::setChild(0);
    if (!finished) {
        editor.kill();
        editor.waitForFinished();
        throw JobError{
            QStringLiteral("Редактор реестра не закончил работу за %1 с").arg(timeoutMs_ / 1000.0)};
    }
    if (editor.exitStatus() != QProcess::NormalExit || editor.exitCode() != 0) {
        QString message =
            editor.exitStatus() == QProcess::NormalExit
                ? QStringLiteral("Редактор реестра завершился с кодом %1").arg(editor.exitCode())
                : QStringLiteral("Редактор реестра завершился аварийно");
        const QString said = QString::fromLocal8Bit(editor.readAllStandardError()).trimmed();
        if (!said.isEmpty())
            message += QStringLiteral(":\n") + said;
        throw JobError{message};
    }
}

} // namespace typeflags
