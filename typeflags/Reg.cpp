#include "typeflags/Reg.h"

#include "typeflags/SignalGuard.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStringEncoder>
#include <QThread>

namespace typeflags {

TForm1* Form1 = nullptr;

namespace {

const QString RegFileName = QStringLiteral("1.reg");

const char* const RegistryText[] = {
    "REGEDIT4",
    "",
    "[HKEY_CLASSES_ROOT\\ZunFile]",
    "\"EditFlags\"=hex:00,00,01,00",
    "",
    "[HKEY_CLASSES_ROOT\\ZunFile\\Shell\\open]",
    "\"EditFlags\"=hex:01,00,00,00",
};

JobError writeError(const QString& fileName, const QString& why) {
    return JobError{QStringLiteral("Не удалось записать файл «%1»: %2").arg(fileName, why)};
}

// A save file follows a link under the name to its target, and refuses a
// name that this user may not write; such a name is given up first, so that
// the new file takes the name itself.  (Someone who could plant a name
// again between the two steps could as well change the file before the
// editor reads it: the gap opens nothing new.)
void giveUpName(const QString& fileName) {
    const QFileInfo existing(fileName);
    if (!existing.isSymLink() &&
        !(existing.exists() && !existing.isDir() && !existing.isWritable()))
        return;
    QFile name(fileName);
    if (!name.remove())
        throw writeError(fileName, name.errorString());
}

// The lines as ANSI text, each ended by CR LF, under the name.  They go to a
// new file beside it, which then takes the name: whatever had the name
// before (a file, a link to a file elsewhere, a named pipe) is replaced as a
// name and never written through.
void saveToFile(const QStringList& lines, const QString& fileName) {
    QStringEncoder ansi("windows-1251");
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ansi(line) + "\r\n";
    if (ansi.hasError())
        throw JobError{QStringLiteral("Текст не записывается в кодировке Windows-1251")};
    // The save file keeps the new file's own name, while it has one, to
    // itself: a signal waits until the file has taken this name, and so
    // finds it there or nothing left behind.
    const signalguard::Deferral deferral;
    giveUpName(fileName);
    QSaveFile f(fileName);
    f.setDirectWriteFallback(false); // never into the old file itself
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw writeError(fileName, f.errorString());
    signalguard::setFile(fileName);
}

void deleteFile(const QString& fileName) {
    QFile f(fileName);
    const bool removed = f.remove() || !f.exists();
    signalguard::setFile(QString());
    if (!removed)
        throw JobError{
            QStringLiteral("Не удалось удалить файл «%1»: %2").arg(fileName, f.errorString())};
}

} // namespace

TForm1::TForm1(RegistryEditor& editor, QWidget* owner) : QWidget(owner), editor_(editor) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Reg"));
    move(247, 242);
    resize(394, 163);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Текст для реестра"));
    Memo1->setGeometry(0, 0, 382, 121);
    QStringList lines;
    for (const char* line : RegistryText)
        lines << QString::fromLatin1(line);
    Memo1->setPlainText(lines.join(u'\n'));
}

void TForm1::FormCreate(QObject* sender) {
    Q_UNUSED(sender);
    saveToFile(Memo1->toPlainText().split(u'\n'), RegFileName);
    // A moment for the file system before the editor opens the file.
    QThread::msleep(10);
    try {
        editor_.run({QStringLiteral("-s"), RegFileName}, QStringLiteral("."));
    } catch (const JobError&) {
        QFile::remove(RegFileName);
        signalguard::setFile(QString());
        throw;
    }
    deleteFile(RegFileName);
    emit terminateRequested();
}

} // namespace typeflags
