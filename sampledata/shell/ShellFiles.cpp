#include "sampledata/shell/ShellFiles.h"

#include "sampledata/common/Bank.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"
#include "sampledata/common/Html.h"
#include "sampledata/common/Sounds.h"
#include "shell/core/DataFiles.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace sampledata {

namespace f = shell::files;

namespace {

// The shell's sounds: short, each its own, the pause tune made of notes that
// each fade in and out, so that it repeats without a click.
QList<Sound> shellSounds() {
    QList<Sound> sounds;
    // The handle throw waits for this one: well under a second.
    sounds << Sound{f::MoveWav,
                    {{"0.55", "sawtooth", "80-150", "tremolo", "28", "70", "vol", "0.6", "lowpass",
                      "1500", "fade", "q", "0.02", "0.55", "0.1"}}};
    sounds << Sound{f::CloseWav,
                    {{"0.25", "brownnoise", "vol", "0.7", "lowpass", "500", "fade", "q", "0.003",
                      "0.25", "0.22"}}};
    sounds << Sound{
        f::PickWav,
        {{"0.06", "square", "1400", "fade", "q", "0.001", "0.06", "0.05", "vol", "0.35"}}};
    QStringList ha{"0.11", "sawtooth", "330-240", "vol",  "0.6", "lowpass", "1800", "fade",
                   "q",    "0.01",     "0.11",    "0.04", "pad", "0",       "0.07"};
    sounds << Sound{f::LaughWav, {ha, ha, ha, ha, ha}};
    sounds << Sound{f::ApplaudWav,
                    {{"1.8", "pinknoise", "vol", "0.6", "highpass", "700", "tremolo", "13", "95",
                      "fade", "q", "0.05", "1.8", "0.6"}}};
    QStringList knock{"0.05", "sine",  "220", "fade", "q",   "0.001",
                      "0.05", "0.045", "pad", "0",    "0.15"};
    sounds << Sound{f::TickWav, {knock, knock}};
    sounds << Sound{
        f::ExitTestWav,
        {{"0.7", "triangle", "440-200", "vol", "0.5", "fade", "q", "0.02", "0.7", "0.3"}}};
    Sound tune{f::PauseTuneWav, {}};
    for (const char* step : {"%3", "%7", "%10", "%7", "%8", "%12", "%10", "%7"})
        tune.notes << QStringList{"0.25", "pluck", step,   "fade", "t",
                                  "0.01", "0.25",  "0.04", "vol",  "0.6"};
    sounds << tune;
    sounds << Sound{f::PauseEndWav,
                    {{"1.4", "brownnoise", "vol", "0.7", "highpass", "150", "lowpass", "2500",
                      "tremolo", "5", "40", "fade", "q", "0.1", "1.4", "0.9"}}};
    return sounds;
}

QString skin(const char* relative) {
    return QString::fromLatin1(f::SkinFolder) + QString::fromLatin1(relative);
}

// The captions of the picture buttons; the pointer-over picture is the same
// button lit.
struct SkinButton {
    const char* normal;
    const char* pointerOver;
    const char* activation; // the intro screen's picture before any pointer movement
    QString caption;
    QSize size;
};

} // namespace

QImage skinButton(QSize size, const QString& caption, bool pointerOver) {
    QImage img = draw::canvas(size, QColor(40, 40, 60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (pointerOver) {
        g.setColorAt(0, QColor(255, 236, 150));
        g.setColorAt(1, QColor(214, 150, 20));
    } else {
        g.setColorAt(0, QColor(96, 120, 190));
        g.setColorAt(1, QColor(24, 40, 110));
    }
    p.setPen(QPen(pointerOver ? QColor(120, 70, 0) : QColor(200, 210, 240), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    p.setFont(draw::font(14, true));
    p.setPen(pointerOver ? QColor(60, 20, 0) : QColor(255, 255, 255));
    p.drawText(r, Qt::AlignCenter, caption);
    return img;
}

void writeShellFiles(DataFolder& folder, const ShellContent& content) {
    for (const Sound& s : shellSounds())
        writeSound(folder, s);

    // The picture buttons of the test windows.  The result and pause
    // buttons keep the size of the pictures stored with their windows; the
    // intro screen's exit button is narrower so that it fits its window.
    const QSize wide(212, 29);
    const QList<SkinButton> buttons{
        {f::IntroOk, f::IntroOkMove, f::ActivationOk, QStringLiteral("Начать тест"), wide},
        {f::IntroCancel, f::IntroCancelMove, f::ActivationCancel, QStringLiteral("Выход"),
         QSize(150, 29)},
        {f::IntroReturn, f::IntroReturnMove, f::ActivationReturn,
         QStringLiteral("Вернуться к уроку"), wide},
        {f::ResultReturn, f::ResultReturnMove, nullptr, QStringLiteral("Вернуться к уроку"), wide},
        {f::PauseReturn, f::PauseReturnMove, nullptr, QStringLiteral("Продолжить тест"), wide},
    };
    for (const SkinButton& b : buttons) {
        folder.writeBmp(skin(b.normal), skinButton(b.size, b.caption, false));
        folder.writeBmp(skin(b.pointerOver), skinButton(b.size, b.caption, true));
        if (b.activation)
            folder.writeBmp(QString::fromLatin1(b.activation),
                            skinButton(b.size, b.caption, false));
    }

    const BankSummary bank = checkBank(content.bank);
    const QString bankFolder = QString::fromLatin1(f::BankFolder);
    folder.writeText1251(bankFolder + QString::fromLatin1(f::BankName), content.bank);
    for (const QString& name : bank.pictures) {
        const QImage picture = content.questionPicture ? content.questionPicture(name) : QImage();
        if (picture.isNull())
            throw Failure(QStringLiteral("no drawing for the question picture \"%1\"").arg(name));
        folder.writeBmp(QString::fromLatin1(f::QuestionPictureFolder) + name +
                            QString::fromLatin1(f::QuestionPictureExt),
                        picture);
    }
    folder.writeText1251(bankFolder + QString::fromLatin1(f::TimeLimitName),
                         QString::number(content.minutesPerQuestion) + QLatin1Char('\n'));

    folder.writeText1251(QString::fromLatin1(f::PlanPage),
                         htmlPage(QStringLiteral("План работы"), content.planBody));
    folder.writeText1251(QString::fromLatin1(f::HelpPage),
                         htmlPage(QStringLiteral("Помощь"), content.helpBody));
}

} // namespace sampledata
