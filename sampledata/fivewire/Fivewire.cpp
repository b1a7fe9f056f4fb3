#include "sampledata/fivewire/Fivewire.h"

#include "platform/Twips.h"
#include "sampledata/common/ContactLesson.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/fivewire/Circuit.h"

namespace sampledata::fivewire {

namespace {

QString planBody(int questions, int minutesPerQuestion) {
    return QStringLiteral(
               "<p class=\"title\">План работы</p>\n"
               "<p>Урок посвящён пятипроводной схеме управления стрелкой. Работайте по "
               "порядку:</p>\n"
               "<ol>\n"
               "<li>Рассмотрите схему: пусковые реле НПС и ППС, контрольное реле ОК, реле ПК и "
               "МК, лампы контроля на пульте, рукоятку стрелки и пять линейных проводов Л1–Л5 к "
               "электроприводу с контактами автопереключателя Ап1–Ап4.</li>\n"
               "<li>На панели «Анализ работы схемы» пройдите по кнопкам левого столбца шаги "
               "перевода стрелки из минуса в плюс, затем правого столбца — из плюса в минус. "
               "Красным выделены элементы, по которым проходит ток; пояснение к шагу появляется "
               "под схемой.</li>\n"
               "<li>Посмотрите работу схемы целиком кнопками «Работа схемы» и переведите стрелку "
               "кнопками «перевести в плюс» и «перевести в минус» или щелчком по рукоятке.</li>\n"
               "<li>Проверьте себя: кнопка «Пройти тест», затем «Начать тест». Вопросов в тесте: "
               "%1, на каждый отводится минут: %2; можно взять три паузы.</li>\n"
               "</ol>\n")
        .arg(questions)
        .arg(minutesPerQuestion);
}

QList<HelpRow> helpRows() {
    return {
        {"План работы", "показывает план работы с уроком"},
        {"Изучение работы схемы", "открывает панель анализа работы схемы"},
        {"Пройти тест", "открывает панель теста"},
        {"Начать тест", "начинает итоговый тест; окно урока скрывается до конца теста"},
        {"Помощь", "показывает эту страницу"},
        {"Выход", "закрывает программу (после подтверждения)"},
        {"перевести в плюс, перевести в минус", "перевод стрелки, шаг за шагом"},
        {"Работа схемы", "медленный показ всех шагов перевода, по пять секунд на шаг"},
        {"кнопки шагов", "показывают один шаг перевода"},
        {"Убрать выделение", "снимает красное выделение со схемы"},
        {"Размер: «+» и «-»", "увеличивает и уменьшает видеоролик"},
        {"рукоятка на схеме", "щелчок переводит стрелку в другое положение"},
        {"видеоролик", "двойной щелчок увеличивает ролик"},
    };
}

const char* const StartPageBody =
    "<p class=\"title\">Анализ работы пятипроводной схемы</p>\n"
    "<p>Кнопки левого столбца показывают по шагам перевод стрелки из минуса в плюс, правого — из "
    "плюса в минус. Схема показывает положение всех контактов, а элементы, по которым проходит "
    "ток, выделены красным.</p>\n"
    "<p>Кнопки «Работа схемы» показывают весь перевод медленно, «перевести в плюс» и «перевести в "
    "минус» — быстро.</p>\n";

} // namespace

void writeFivewire(DataFolder& folder) {
    ContactLesson lesson;
    lesson.bank = resourceText(QStringLiteral(":/fivewire/bank.txt"));
    lesson.planBody = planBody;
    lesson.help = helpRows();
    lesson.startPage = "\\data\\htm\\1.htm";
    lesson.startPageBody = QString::fromUtf8(StartPageBody);
    lesson.baseSchematic = "\\data\\jpg\\all.bmp";
    lesson.stages = stages();
    lesson.contactBoxes = contactBoxes();
    lesson.lampSize = twips::size(495, 465);
    lesson.schematic = schematic;
    writeContactLesson(folder, lesson);

    for (int v = 1; v <= 3; ++v)
        for (bool red : {false, true})
            folder.writeBmp(QStringLiteral("\\Data\\JPG\\handle%1%2.bmp")
                                .arg(v)
                                .arg(red ? QStringLiteral("_red") : QString()),
                            handlePicture(v, red));
}

} // namespace sampledata::fivewire
