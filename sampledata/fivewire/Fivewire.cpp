#include "sampledata/Programs.h"

#include "lessons/fivewire/Tables.h"
#include "platform/Twips.h"
#include "sampledata/common/ContactLesson.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"

#include <cmath>

namespace sampledata::fivewire {

using namespace draw;
namespace fw = ::fivewire;
using Column = lessons::LayoutColumn;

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

// How the pictures of each row of the render table are drawn: relay
// contacts lying across or standing, the auto-switch contacts with a third
// picture in mid-travel, the handle with pictures of its own, the lamps.
BoxLook boxLook(const lessons::RenderRow& row) {
    switch (row.words.column) {
    case Column::PPS:
    case Column::OK_p:
        return {390, 435, Orientation::Down}; // the polarised contacts stand
    case Column::Z1:
    case Column::SP1:
        return {480, 375}; // the track relays under the panel, drawn a little larger
    case Column::Ap:
        return {495, 450};
    case Column::Handl:
        return {1305, 525, Orientation::Across, {}, true};
    case Column::L_red:
    case Column::L_yellow:
    case Column::L_green:
        return {495, 465};
    default:
        return {435, 330};
    }
}

// The schematic fills the window above the page pane; its right part lies
// under the lesson's panels and video.
constexpr CoilPlace Coils[] = {
    {10500, 600, 660, 240}, // НПС
    {3900, 2100, 750, 270}, // ППС
    {3750, 3000, 750, 270}, // ОК
};

// Wires of the schematic, in the kit's path notation (twips).
// clang-format off
constexpr const char* Wires[] = {
    // The supply: П and М along the left edge.
    "600,300 v:8775", "1305,300 v:8775",
    // Start of НПС through the handle.
    "@NPS1.L h:600 *", "@NPS1.R h:8400 @Handl1.L", "@Handl1.R h:10830 v:840",
    "10830,600 v:300 h:1305 *",
    // Start of ППС.
    "600,900 * h:3322 @PPS1.L", "@PPS1.R v:2235 h:3900", "@NPS1.B v:1300 h:5100 v:2235 h:4650",
    "@PPS1.B h:2400 o",
    // The control relay ОК.
    "@OK_n.L h:4500", "3750,3135 h:1305 *", "@OK_n.R h:6200 @OK_p.B", "@PPS4.B h:6000 o",
    // Pole changing: НПС and ППС to the five line wires.
    "@PPS4.R @OK_p.L", "@NPS2.L h:600 *", "@NPS2.R h:6000 v:3870 h:6712 @PPS2.L",
    "@PPS2.B h:6300 v:4600 h:6727 @PPS3.L", "@NPS3.R @PPS3.B", "@NPS3.L h:1305 *",
    "@NPS2.B v:4800 h:600 *", "@NPS3.B v:5500 o", "@NPS4.L h:1305 *", "@NPS4.B v:6150 h:600 *",
    // Л1 .. Л5 to the point machine.
    "@OK_p.R v:3750 h:8400 @Ap1.L", "@PPS2.R v:4500 h:8250 @Ap3.L",
    "@PPS3.R v:5300 h:8700 v:8400 h:9750 v:8130", "@NPS4.R h:8550 v:8700 h:10747 @Ap4.B",
    "@PPS4.L v:2250 h:11300 v:5850 h:10747 @Ap2.B",
    // The auto-switch and the motor.
    "@Ap1.R @Ap2.L", "@Ap3.R @Ap4.L", "@Ap2.R h:11100 v:7800 h:10080", "@Ap4.R h:11100 *",
    "@Ap1.B v:5850 h:9750 v:7470", "@Ap3.B v:7800 h:9420",
    // Control lamps through ПК and МК.
    "@PK1.L @L_green.R", "@MK1.L @L_yellow.R", "@PK1.B v:8362 @L_red.R", "@MK1.B v:8362 *",
    "@PK1.R h:3700 *", "@MK1.R h:3700 v:6400 h:600 *", "@L_green.L h:1305 *",
    "@L_yellow.L h:1305 *", "@L_red.L h:1305 *",
    // Track circuit and lock of the switch section, under the panel.
    "@SP1.R @Z1.L", "@Z1.R h:14500 o", "@SP1.L h:11550 o",
};

constexpr Label Labels[] = {
    {"П", 480, 60}, {"М", 1200, 60},
    {"НПС", 4560, 330}, {"ППС", 2600, 1170}, {"НПС", 4940, 3850}, {"НПС", 5670, 4570},
    {"НПС", 6450, 5960}, {"ППС", 6950, 2550}, {"ОК", 6950, 3250}, {"ППС", 6990, 4000},
    {"ППС", 6990, 4720}, {"ОК", 5490, 2700}, {"ПК", 3070, 6840}, {"МК", 2580, 7420},
    {"З", 12480, 1420}, {"СП", 11760, 1420},
    {"Ап1", 8990, 4830}, {"Ап2", 10350, 4830}, {"Ап3", 9000, 5930}, {"Ап4", 10350, 5930},
    {"НПС", 9900, 330}, {"ППС", 3900, 1900}, {"ОК", 3750, 2760},
    {"Л1", 8460, 5100}, {"Л2", 8300, 6240}, {"Л3", 8800, 8220}, {"Л4", 9300, 8520},
    {"Л5", 10800, 2070},
    {"рукоятка", 9100, 2100},
};
// clang-format on

constexpr ContactSchematic Schematic{
    .width = 15135,
    .height = 9000,
    .coils = Coils,
    .wires = Wires,
    .machine = {8775, 4500, 2610, 4425},
    .motorX = 9750,
    .motorY = 7800,
    .motorRadius = 330,
    .labels = Labels,
    // In the free space under the relays.
    .titleBlock = {4200, 6700, 3900, 1700},
    .heading = "Пятипроводная схема управления стрелкой",
};

// A handle picture: position 1 turned to plus, 2 turned to minus, 3 at rest.
QImage handlePicture(QSize size, int position, bool red) {
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = red ? CurrentInk : Ink;
    const qreal w = size.width(), h = size.height();
    const qreal mid = std::floor(h / 2) + 0.5;
    // Leads at the middle of the sides, into a base plate.
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(0, mid), QPointF(w * 0.25, mid));
    p.drawLine(QPointF(w * 0.75, mid), QPointF(w, mid));
    p.setBrush(QColor(235, 235, 228));
    p.drawRoundedRect(QRectF(w * 0.25, mid - 5, w * 0.5, h - mid + 3), 3, 3);
    p.setFont(font(11, true));
    p.drawText(QRectF(w * 0.25, 0, 14, 14), Qt::AlignCenter, QStringLiteral("+"));
    p.drawText(QRectF(w * 0.75 - 14, 0, 14, 14), Qt::AlignCenter, QStringLiteral("−"));
    // The lever from its pivot: to plus, to minus, or upright at rest.
    const QPointF pivot(w / 2, h - 5);
    const qreal len = h - 10;
    const QPointF tip = position == 1   ? pivot + QPointF(-len * 0.8, -len * 0.6)
                        : position == 2 ? pivot + QPointF(len * 0.8, -len * 0.6)
                                        : pivot + QPointF(0, -len);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(tip, 4, 4);
    p.setBrush(ink);
    p.drawEllipse(pivot, 3, 3);
    return img;
}

} // namespace

void writeFivewire(DataFolder& folder) {
    ContactLesson lesson;
    lesson.bank = resourceText(QStringLiteral(":/fivewire/bank.txt"));
    lesson.planBody = planBody;
    lesson.help = helpRows();
    lesson.startPage = "\\data\\htm\\1.htm";
    lesson.startPageBody = QString::fromUtf8(StartPageBody);
    lesson.baseSchematic = "\\data\\jpg\\all.bmp";
    lesson.boxes = fw::Boxes;
    lesson.stages = fw::Stages;
    lesson.clips = fw::Clips;
    lesson.look = boxLook;
    lesson.schematic = Schematic;
    writeContactLesson(folder, lesson);

    for (const lessons::RenderRow& row : fw::Boxes) {
        if (row.words.column != lessons::LayoutColumn::Handl)
            continue;
        const BoxLook look = boxLook(row);
        const QSize size = twips::size(look.width, look.height);
        for (int v = 1; v <= lessons::pictureCount(row.drawing); ++v) {
            const QString plain = QString::fromLatin1(row.pictures[v - 1]);
            folder.writePicture(plain, handlePicture(size, v, false));
            folder.writePicture(lessons::redVariant(plain), handlePicture(size, v, true));
        }
    }
}

} // namespace sampledata::fivewire
