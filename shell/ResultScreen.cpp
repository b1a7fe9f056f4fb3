#include "shell/ResultScreen.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "shell/DesignPictures.h"
#include "shell/HandBack.h"
#include "shell/QuestionScreen.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/DataFiles.h"
#include "shell/core/Grading.h"
#include "shell/core/Profile.h"
#include "shell/core/QuestionBank.h"
#include "shell/core/Startup.h"

#include <QApplication>
#include <QLabel>

namespace shell {

namespace {

struct MarkRow {
    const char* word;
    QColor colour; // invalid: the system colour for button text
    const char* summary;
    void (*sound)();
};

const MarkRow& markRow(int mark) {
    static const MarkRow rows[] = {
        {"неуд.", QColor(),
         "По результатам теста вы показали отвратительные знания. Придется открыть конспект или "
         "учебник и поработать.",
         &SoundLaugh},
        {"удовл.", QColor(192, 64, 0),
         "По результатам теста вы показали поверхностные знания. Давайте-ка еще немного почитаем "
         "учебник или конспект и поищем вопросы на которые вы затруднялись ответить. "
         "Восполняйте пробелы.",
         nullptr},
        {"хорошо", QColor(192, 192, 0),
         "Ну чтож не плохо, не плохо! Но не обольщайтесь, ни какой тест не даст абсолютно точной "
         "оценки знаний.",
         &SoundApplaud},
        {"отлично", QColor(0, 128, 0),
         "Вау!... Отлично! Поздравляю, поздравляю! Но не задирайте нос, тест это одно дело, а тот "
         "кто будет принимать у вас экзамен по предмету другое.",
         &SoundApplaud},
    };
    return rows[std::clamp(mark, 2, 5) - 2];
}

} // namespace

FrmFULLtestEND::FrmFULLtestEND()
    : SkinnedWindow("frmFULLtestEND", 7410, 4410, designpictures::resultBackground()) {
    setAccessibleName(QStringLiteral("Результат теста"));
    const QColor light(224, 224, 224);
    LABEL1 =
        addLabel("LABEL1", 1080, 705, 2415, 360,
                 {"Times New Roman", 15.75, true, true, light, Qt::AlignLeft, false, true}, false);
    setLabelText(LABEL1, QStringLiteral("Оценка за тест :"));
    Label4 =
        addLabel("Label4", 3480, 550, 1620, 570,
                 {"Comic Sans MS", 20.25, true, true, light, Qt::AlignLeft, false, true}, false);
    pecent_LAB = addLabel(
        "pecent_LAB", 5160, 645, 1080, 450,
        {"Comic Sans MS", 15.75, true, false, QColor(192, 192, 192), Qt::AlignLeft, false, true},
        false);
    pecent_LAB->setToolTip(QStringLiteral("Процент верных ответов"));
    LABEL2 =
        addLabel("LABEL2", 600, 1320, 4515, 465,
                 {"Times New Roman", 20.25, true, true, light, Qt::AlignLeft, false, true}, false);
    setLabelText(LABEL2, QStringLiteral("Вы затратили на тест:"));
    LABEL5 = addLabel(
        "LABEL5", 5400, 1320, 1530, 435,
        {"Comic Sans MS", 15.75, true, true, QColor(192, 192, 0), Qt::AlignLeft, false, true},
        false);
    LABEL3 = addLabel(
        "LABEL3", 360, 2175, 6735, 1410,
        {"Times New Roman", 14.25, false, false, light, Qt::AlignHCenter | Qt::AlignTop, true},
        true);
    cmdEXIT = addSkinButton("cmdEXIT", QStringLiteral("Выйти из теста"), 2115, 3840,
                            files::ResultReturn, files::ResultReturnMove);
    cmdEXIT->setDesignPicture(designpictures::returnButton(), QStringLiteral("design"));
    connect(cmdEXIT, &PictureBox::clicked, this, &FrmFULLtestEND::cmdEXIT_Click);
}

QString FrmFULLtestEND::percentText(float percent) {
    return QString::number(double(percent), 'g', 7);
}

void FrmFULLtestEND::onLoad() {
    controls::setWindowTitleAsWritten(this, QStringLiteral("Тест: ") +
                                                controls::shownText(Bank.TestName));
    setLabelText(pecent_LAB,
                 QStringLiteral("(") + percentText(Result.ResultPercent) + QStringLiteral("%)"));
    const MarkRow& row = markRow(Result.Mark);
    setLabelText(Label4, QString::fromUtf8(row.word));
    QPalette pal = Label4->palette();
    pal.setColor(QPalette::WindowText, row.colour.isValid()
                                           ? row.colour
                                           : QApplication::palette().color(QPalette::ButtonText));
    Label4->setPalette(pal);
    setLabelText(LABEL3, QString::fromUtf8(row.summary));
    if (row.sound)
        row.sound();
    setLabelText(LABEL5, Result.TimeSpentText);
    centerOnScreen();
}

void FrmFULLtestEND::cmdEXIT_Click() {
    SoundClose();
    frmFullTest().unload();
    fullTST().unload();
    frmFULLtestEND().unload();
}

void FrmFULLtestEND::onUnload() {
    frmFullTest().unload();
    fullTST().unload();
    ReturnToLesson(profile().resultUnload.entry, profile().resultUnload.final);
}

FormSlot<FrmFULLtestEND>& frmFULLtestEND() {
    static FormSlot<FrmFULLtestEND> slot;
    return slot;
}

} // namespace shell
