#include "typeflags/Reg.h"

#include <QFile>
#include <QPlainTextEdit>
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

// The lines as ANSI text, each ended by CR LF, replacing any file of the
// name.
void saveToFile(const QStringList& lines, const QString& fileName) {
    QStringEncoder ansi("windows-1251");
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ansi(line) + "\r\n";
    if (ansi.hasError())
        throw JobError{QStringLiteral("Текст не записывается в кодировке Windows-1251")};
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() ||
        !f.flush())
        throw JobError{
            QStringLiteral("Не удалось записать файл «%1»: %2").arg(fileName, f.errorString())};
}

void deleteFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.remove() && f.exists())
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
        throw;
    }
    deleteFile(RegFileName);
    emit terminateRequested();
}

} // namespace typeflags
