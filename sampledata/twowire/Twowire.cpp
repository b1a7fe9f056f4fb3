#include "sampledata/twowire/Twowire.h"

#include "platform/Twips.h"
#include "sampledata/common/ContactLesson.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/twowire/Circuit.h"

namespace sampledata::twowire {

namespace {

QString planBody(int questions, int minutesPerQuestion) {
    return QStringLiteral(
               "<p class=\"title\">План работы</p>\n"
               "<p>Урок посвящён двухпроводной схеме управления стрелкой. Порядок работы:</p>\n"
               "<ol>\n"
               "<li>Найдите на схеме пусковые реле НПС и ППС, реверсирующее реле Р, контрольное "
               "реле ОК, реле ПК и МК с лампами на пульте, рукоятку стрелки и два линейных провода "
               "Л1 и Л2 к электроприводу с контактами автопереключателя Ап1–Ап4.</li>\n"
               "<li>Кнопками верхнего ряда панели «Анализ работы схемы» пройдите шаги перевода "
               "стрелки из плюса в минус, кнопками нижнего ряда — из минуса в плюс. Элементы, по "
               "которым проходит ток, выделены красным; пояснение к шагу — на панели.</li>\n"
               "<li>Кнопки «Работа схемы» показывают перевод медленно, «перевести в плюс» и "
               "«перевести в минус» — быстро; стрелку переводит и щелчок по рукоятке.</li>\n"
               "<li>Пройдите тест: «Пройти тест», затем «Начать тест». В тесте %1 вопросов, на "
               "каждый отводится минут: %2; над вопросом показана схема.</li>\n"
               "</ol>\n")
        .arg(questions)
        .arg(minutesPerQuestion);
}

QList<HelpRow> helpRows() {
    return {
        {"План работы", "показывает план работы с уроком"},
        {"Изучение работы схемы", "открывает панель анализа работы схемы"},
        {"Пройти тест", "открывает панель теста"},
        {"Начать тест", "начинает итоговый тест; окно урока скрывается до его конца"},
        {"Помощь", "показывает эту страницу"},
        {"Выход", "закрывает программу (после подтверждения)"},
        {"кнопки шагов", "верхний ряд — перевод из плюса в минус, нижний — из минуса в плюс"},
        {"Работа схемы", "показ всех шагов перевода, по пять секунд на шаг"},
        {"перевести в плюс, перевести в минус", "перевод стрелки, по шагу в секунду"},
        {"рукоятка на схеме", "щелчок переводит стрелку"},
        {"Размер: «+» и «-»", "увеличивает и уменьшает видеоролик"},
        {"видеоролик", "двойной щелчок увеличивает ролик"},
    };
}

const char* const StartPageBody =
    "<p class=\"title\">Анализ работы двухпроводной схемы</p>\n"
    "<p>Кнопки верхнего ряда показывают по шагам перевод стрелки из плюса в минус, нижнего — из "
    "минуса в плюс. Красным выделены элементы схемы, по которым проходит ток.</p>\n";

} // namespace

void writeTwowire(DataFolder& folder) {
    ContactLesson lesson;
    lesson.bank = resourceText(QStringLiteral(":/twowire/bank.txt"));
    lesson.planBody = planBody;
    lesson.help = helpRows();
    lesson.startPage = "\\data\\htm\\1.htm";
    lesson.startPageBody = QString::fromUtf8(StartPageBody);
    lesson.baseSchematic = "\\data\\jpg\\all.jpg";
    lesson.stages = stages();
    lesson.contactBoxes = contactBoxes();
    lesson.lampSize = twips::size(495, 465);
    lesson.schematic = schematic;
    writeContactLesson(folder, lesson);

    // The taller question screen shows the circuit above every question.
    folder.writeJpeg(QStringLiteral("\\data\\jpg\\for test\\all.jpg"),
                     overview(twips::size(11490, 4875)));
}

} // namespace sampledata::twowire
