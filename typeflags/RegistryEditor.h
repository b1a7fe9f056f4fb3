#pragma once

#include <QString>
#include <QStringList>

namespace typeflags {

// A step of the job that failed; the message is for the user.
struct JobError {
    QString message;
};

// The system registry editor.
class RegistryEditor {
public:
    virtual ~RegistryEditor() = default;
    // Runs the editor with the arguments in the working folder and returns
    // once it has ended; throws JobError when it cannot be started, fails
    // or does not end in time.
    virtual void run(const QStringList& arguments, const QString& workingFolder) = 0;
};

// The editor as a process started by its full path, never looked up in the
// current folder or the search path, so that a file of the same name there
// cannot run in its place.
class ProcessRegistryEditor : public RegistryEditor {
public:
    // The editor lives in the system folder on Windows and beside this
    // program elsewhere.
    static QString standardPath();

    explicit ProcessRegistryEditor(QString program, int timeoutMs = DefaultTimeoutMs);
    void run(const QStringList& arguments, const QString& workingFolder) override;

    // An import takes well under a second; this only stops a hung editor
    // from holding the program forever.
    static constexpr int DefaultTimeoutMs = 30000;

private:
    QString program_;
    int timeoutMs_;
};

} // namespace typeflags
