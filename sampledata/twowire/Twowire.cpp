#include "sampledata/Programs.h"

#include "lessons/twowire/Tables.h"
#include "platform/Twips.h"
#include "sampledata/common/ContactLesson.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"
#include "sampledata/common/Lamps.h"

namespace sampledata::twowire {

using namespace draw;
namespace tw = ::twowire;
using Column = lessons::LayoutColumn;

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

// How the pictures of each row of the render table are drawn: relay
// contacts lying across or standing, the auto-switch contacts with a third
// picture in mid-travel, the lamps.
BoxLook boxLook(const lessons::RenderRow& row) {
    constexpr auto Down = Orientation::Down;
    const QLatin1String name(row.name);
    switch (row.words.column) {
    case Column::PPS:
    case Column::OK_p:
        return {435, 420, Down};
    // P1 closes its through contact in any position but 1; the handle shows
    // P1's pictures.
    case Column::P1:
    case Column::Handl:
        return {435, 420, Down, {Blade::Other, Blade::Through}};
    case Column::Ap:
        return {570, name == QLatin1String("Ap1") ? 555 : 525};
    case Column::L_red:
    case Column::L_yellow:
    case Column::L_green:
        return {495, 465};
    case Column::NPS:
        return {480, row.words.element >= 3 ? 405 : 375};
    case Column::PK1:
    case Column::MK1:
        return {480, 405};
    default:
        return {480, 375};
    }
}

// The schematic fills the picture box above the panels.
constexpr CoilPlace Coils[] = {
    {6000, 600, 750, 270},   // НПС
    {8400, 900, 750, 270},   // ППС
    {10650, 2850, 750, 240}, // Р
};

// Wires of the schematic, in the kit's path notation (twips).
constexpr const char* Wires[] = {
    // The supply: П along the top, М along the bottom.
    "1200,225 h:12300",
    "1200,6225 h:12300",
    // Start: the handle, НПС, ППС.
    "2902,225 * @Handl1.L",
    "@Handl1.R v:2000 h:3000 v:1372 @NPS1.L",
    "@NPS1.R h:5587 @PPS1.L",
    "@PPS1.R v:2000 h:6375 v:870",
    "6375,600 v:400 h:7500 o",
    "@NPS1.B v:1950 h:3400 @NPS2.L",
    "@NPS2.B v:2700 h:8775 v:1170",
    "8775,900 v:600 h:9300 o",
    // The reversing relay Р.
    "@P1.L v:225 *",
    "@P1.R v:2850",
    "11025,3090 v:3450 o",
    // Pole changing and the two line wires Л1 and Л2.
    "7342,225 * @PPS2.L",
    "@PPS2.R @PPS3.L",
    "@PPS3.R v:3900 h:12150 @Ap3.L",
    "@NPS3.L h:7700 v:225 *",
    "@NPS3.R h:10500 v:2392 @Ap1.L",
    "@NPS4.L h:7950 v:6225 *",
    "@NPS4.R h:11850 v:5850 h:13500 v:5475",
    // The control relay ОК.
    "@NPS2.R h:4582 @OK_p.L",
    "@OK_p.R @PPS4.L",
    "@PPS4.R v:6225 *",
    "@OK_p.B h:3600 o",
    "@PPS4.B h:3600 o",
    "@OK_n.R h:7342 v:3900 *",
    "@OK_n.L h:5000 v:6225 *",
    // The auto-switch and the motor.
    "@Ap1.R @Ap2.L",
    "@Ap3.R @Ap4.L",
    "@Ap2.R h:14900 v:5100 h:13875",
    "@Ap4.R h:14900 *",
    "@Ap1.B v:3000 h:13200 v:4725",
    "@Ap3.B v:5100 h:13125",
    "@Ap4.B v:4000 o",
    // Control lamps through ПК and МК.
    "@PK1.L @L_green.R",
    "@MK1.L @L_yellow.R",
    "@MK1.B v:4807 @L_red.R",
    "@PK1.B v:4807 *",
    "@PK1.R h:2550 *",
    "@MK1.R h:2550 v:225 *",
    "@L_green.L h:225 v:6225 h:1200",
    "@L_yellow.L h:225 *",
    "@L_red.L h:225 *",
    // Track circuit and lock of the switch section.
    "@Z1.L h:8700 v:225 *",
    "@Z1.R @SP1.L",
    "@SP1.R h:11400 v:1050 o",
};

constexpr Label Labels[] = {
    {"П", 900, 150},      {"М", 900, 6100},     {"НПС", 3600, 950},       {"НПС", 3600, 2480},
    {"НПС", 7910, 1580},  {"НПС", 8185, 2790},  {"ППС", 5850, 1500},      {"ППС", 6700, 2250},
    {"ППС", 6700, 3400},  {"ППС", 4850, 5600},  {"Р", 11450, 1700},       {"ОК", 4850, 4500},
    {"ОК", 5480, 4760},   {"ПК", 1890, 3170},   {"МК", 1345, 3810},       {"З", 9205, 450},
    {"СП", 10290, 450},   {"Ап1", 12510, 1880}, {"Ап2", 13980, 1860},     {"Ап3", 12540, 2860},
    {"Ап4", 13990, 2850}, {"НПС", 6000, 330},   {"ППС", 7700, 930},       {"Р", 11300, 2900},
    {"Л1", 10500, 3650},  {"Л2", 11000, 2100},  {"рукоятка", 1500, 1600},
};
// clang-format on

constexpr ContactSchematic Schematic{
    .width = 15225,
    .height = 6435,
    .coils = Coils,
    .wires = Wires,
    .machine = {12225, 1500, 2925, 4500},
    .motorX = 13500,
    .motorY = 5100,
    .motorRadius = 375,
    .labels = Labels,
    // In the free space before the point machine.
    .titleBlock = {8400, 4275, 3150, 1200},
    .heading = "Двухпроводная схема управления",
};

// The circuit at a glance for the question screen: the base schematic with
// every element in its first picture, scaled to the given size.
QImage overview(const ContactLesson& lesson, QSize size) {
    QImage img = drawSchematic(lesson, QStringLiteral("Общий вид схемы"));
    QPainter p(&img);
    const QList<LessonBox> boxes = lessonBoxes(lesson.boxes, lesson.look);
    const QList<Box> placed = placedBoxes(boxes);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const lessons::RenderRow& row = lesson.boxes[i];
        const QPointF at = corner(placed[i].left, placed[i].top);
        if (row.drawing == lessons::Drawing::Lamp)
            p.drawImage(at, lampPicture(twips::size(boxes[i].width, boxes[i].height),
                                        lampColourOf(row.words.column), false, false));
        else
            p.drawImage(at, contact(placed[i].size, boxes[i].pictures.first().blade, Ink,
                                    ContactStyle::Relay, placed[i].orientation));
    }
    p.end();
    return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void writeTwowire(DataFolder& folder) {
    ContactLesson lesson;
    lesson.bank = resourceText(QStringLiteral(":/twowire/bank.txt"));
    lesson.planBody = planBody;
    lesson.help = helpRows();
    lesson.startPage = "\\data\\htm\\1.htm";
    lesson.startPageBody = QString::fromUtf8(StartPageBody);
    lesson.baseSchematic = "\\data\\jpg\\all.jpg";
    lesson.boxes = tw::Boxes;
    lesson.stages = tw::Steps;
    lesson.clips = tw::Clips;
    lesson.look = boxLook;
    lesson.schematic = Schematic;
    writeContactLesson(folder, lesson);

    // The taller question screen shows the circuit above every question.
    folder.writeJpeg(QStringLiteral("\\data\\jpg\\for test\\all.jpg"),
                     overview(lesson, twips::size(11490, 4875)));
}

} // namespace sampledata::twowire
