#include "typeflags/Reg.h"

#include "typeflags/SignalGuard.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <QThread>

#include <filesystem>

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
    QTemporaryFile f(QFileInfo(fileName).absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!f.open())
        throw writeError(fileName, f.errorString());
    signalguard::setFile(signalguard::File::NewRegText, f.fileName());
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        signalguard::setFile(signalguard::File::NewRegText, QString());
        throw writeError(fileName, f.errorString());
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(f.fileName()).constData(),
                            QFile::encodeName(fileName).constData(), error);
    if (error) {
        signalguard::setFile(signalguard::File::NewRegText, QString());
        throw writeError(fileName, QString::fromLocal8Bit(error.message()));
    }
    // The new file now has the name; nothing is left under the other.
    f.setAutoRemove(false);
    signalguard::setFile(signalguard::File::RegText, fileName);
    signalguard::setFile(signalguard::File::NewRegText, QString());
}

void deleteFile(const QString& fileName) {
    QFile f(fileName);
    const bool removed = f.remove() || !f.exists();
    signalguard::setFile(signalguard::File::RegText, QString());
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
        signalguard::setFile(signalguard::File::RegText, QString());
        throw;
    }
    deleteFile(RegFileName);
    emit terminateRequested();
}

} // namespace typeflags
