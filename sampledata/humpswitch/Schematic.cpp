#include "sampledata/humpswitch/Schematic.h"

#include "lessons/humpswitch/Tables.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"
#include "sampledata/common/Schematic.h"
#include "sampledata/humpswitch/Contacts.h"

#include <QPainterPath>
#include <QStringList>
#include <cmath>

namespace sampledata::humpswitch {

namespace hs = ::humpswitch;
using namespace draw;

namespace {

// The element labels of the schematic, where the lesson window puts them.
// clang-format off
constexpr Label Labels[] = {
    {"ГМС", 120, 110}, {"МЛ", 720, 0}, {"ПЛ", 1080, 480},
    {"МК", 2880, 130}, {"МК", 5140, 2440}, {"МК", 5340, 7000}, {"МК", 2880, 7560}, {"МК", 4470, 9620},
    {"ПК", 3340, 540}, {"ПК", 5160, 1480}, {"ПК", 5400, 4320}, {"ПК", 3640, 7580}, {"ПК", 4560, 8970},
    {"ТД", 2340, 920}, {"ТД", 1970, 5520}, {"ТД", 2820, 7280},
    {"КПТК", 380, 1200}, {"КПТК", 8140, 640}, {"КПТП", 380, 1580},
    {"СП", 1060, 1560}, {"СП", 600, 8960}, {"С2С", 600, 2040}, {"С1С", 680, 2790},
    {"АВ", 1800, 2040}, {"АВ", 1660, 2780}, {"АВ", 3840, 8280}, {"АВ", 6315, 9360},
    {"ПУС", 2520, 2040}, {"ПУС", 1600, 4520}, {"ПУС", 1940, 5840}, {"ПУС", 1960, 6600},
    {"НУС", 3480, 2060}, {"НУС", 2840, 4580}, {"НУС", 3280, 6000}, {"НУС", 1580, 7560}, {"НУС", 3500, 4920},
    {"НВС", 2800, 3800}, {"НВС", 6000, 4680}, {"НВС", 5760, 7440},
    {"ТДК", 720, 6840}, {"СЗ", 480, 9700}, {"ТЭ", 2040, 7560},
    {"ЗПТ", 4560, 3600}, {"ПТ", 4840, 5220}, {"МТ", 4560, 6280}, {"ЗМТ", 4680, 8160},
    {"VD1-VD4", 6660, 1560}, {"VD5-VD8", 6720, 2520}, {"ПОБС3", 6120, 360},
    {"БАП", 9120, 1280}, {"БАМ", 9120, 2160}, {"С1", 7400, 4640}, {"С2", 7440, 7210},
};
// clang-format on

// The point machine's caption, a box of its own.
constexpr int MachineLeft = 8520, MachineTop = 7010, MachineWidth = 1755, MachineHeight = 450;

// Wires, written as paths in twips:
//   "x,y"      a point (the first item starts the path)
//   "h:X" "v:Y" straight on to X (or Y)
//   "@BOX.L"   a lead of a contact box: L in, R out, B the lower contact;
//              reached horizontally for L and R, vertically for B
//   "*"        a junction dot here;  "o" an open terminal here
// clang-format off
constexpr const char* Wires[] = {
    // Supply through КПТК and КПТП, СП, С2С or С1С and АВ to the relays.
    "200,470 o v:1860 @КПТП1.L", "200,1470 * @КПТК1.L",
    "@КПТК1.R h:920 v:1950 @СП1.L", "@КПТП1.R h:920 *",
    "@СП1.R h:1610 v:2248 h:480 v:3150 @С1С1.L", "480,2410 * @С2С1.L",
    "@С2С1.R @АВ1.L", "@С1С1.R @АВ2.L",
    "@АВ1.R h:2330 v:3900 h:2080 v:4470 @ПУС1.L", "@АВ2.R h:2330 *",
    "2330,2410 * v:2268 h:3380 v:2440 @НУС1.L",
    "@НУС1.R h:4150 v:2700 h:3050 v:2420 h:2980", "2700,2520 v:2640 o",
    "@ПУС1.R h:3400 v:4140 h:3350", "3400,4470 * v:4900 h:3310",
    "2750,4140 h:2620 o", "2750,4900 h:2620 o",
    // The switch handle: plus through its upper contact, minus through the lower.
    "@HANDL1.L h:120 v:3700 o", "@HANDL1.R h:1330 o", "@HANDL1.B v:4760 o",
    // Control of the switch position: ПК and МК relays.
    "1185,780 o v:1320 @ТД1.L",
    "@ТД1.R h:2900 v:900 @ПК1.L", "@МК1.L h:2610 v:700 h:2900 v:900 *",
    "@ПК1.R h:4300 v:1820 h:5060",
    "@МК1.R h:3350 v:200 h:4900 v:2800 h:5060",
    "5660,1820 h:6300 v:1150 h:6720", "5660,2800 h:6400 v:2150 h:6720",
    "7280,1150 h:8500 v:1375 h:8850", "7280,2150 h:8500 v:2255 h:8850",
    "7000,750 v:870", "7000,1430 v:1500 o", "7000,1870 v:1800 o",
    "8660,980 h:9275 v:1050", "8060,980 h:7750 o",
    // Motor circuit to plus: ТД, НУС, ПТ, ПК, НВС.
    "@ТД3.L h:1450 o",
    "@ТД2.R h:3060 v:5240 @НУС2.L",
    "@НУС2.R h:4250 ", "4700,5240 h:4750 v:4670 @ПК2.L",
    "5100,3900 v:4670 *", "5100,3400 v:3250 h:7250 v:4760",
    "@ПК2.R h:5870 v:5030 @НВС1.L",
    "@НВС1.R h:8300 v:7700 h:9400 v:7800", "7250,5030 * v:4820",
    // Motor circuit to minus: ПУС, НУС, МТ, МК, НВС.
    "@ТД2.B v:5600 h:2290 v:5860 @ПУС2.L",
    "@ПУС2.R h:3030 v:6360 @НУС3.L", "@ПУС3.R h:3030 v:6360 *",
    "2290,5860 * v:6630 @ПУС3.L",
    "@НУС3.R h:3950", "4450,6360 h:4500 v:7380 @МК2.L",
    "@МК2.B v:7790 @НВС2.L", "5050,7380 * v:7950", "5050,8450 v:8800 h:7700 v:7400 h:7250 v:7520",
    "@НВС2.R h:8700 v:8200 h:8950", "7250,7790 * v:7580",
    // Thermal protection and the button ТДК.
    "@ТДК1.L h:450 o", "@ТДК1.B v:8060 @НУС4.L",
    "@НУС4.R h:2000 v:7940 @ТЭ1.L", "@ТЭ1.R @МК3.L", "@МК3.R @ПК3.L",
    "@ПК3.R h:4500 v:8620 h:4380", "3780,8620 h:3600 o",
    "3600,7390 h:3700 o", "3100,7390 h:2980 o",
    // Bottom: СП and СЗ to ПК and МК, and АВ.
    "150,8700 o v:10140 @СЗ1.L", "150,9290 * @СП2.L",
    "@СП2.R h:4200 v:9300 @ПК4.L", "@СЗ1.R h:4100 v:9950 @МК4.L",
    "@ПК4.R h:5500 v:9690 @АВ3.L", "@МК4.R h:5500 v:9690 *",
    "@АВ3.R h:6900 o",
};
// clang-format on

// The lesson's boxes as the wires reach them.
QList<draw::Box> schematicBoxes() {
    QList<draw::Box> out;
    for (int b = 0; b < hs::BoxCount; ++b)
        out.append({QString::fromUtf8(hs::Boxes[b].box), hs::Boxes[b].left, hs::Boxes[b].top,
                    contactSize(b)});
    return out;
}

} // namespace

QImage schematic(const QString& heading, const QString& title) {
    QImage img = draw::canvas(QSize(SchematicWidth, SchematicHeight));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(draw::Ink, 1));

    // The supply blocks, the relay coils and the point machine.
    block(p, 6000, 150, 1300, 600); // ПОБС3
    block(p, 8850, 1050, 850, 650); // БАП
    block(p, 8850, 1930, 850, 650); // БАМ
    bridge(p, 7000, 1150, 280);     // VD1-VD4
    bridge(p, 7000, 2150, 280);     // VD5-VD8
    coil(p, 5060, 1700, 600, 240);  // ПК
    coil(p, 5060, 2680, 600, 240);  // МК
    coil(p, 8060, 860, 600, 240);   // КПТК
    coil(p, 2420, 2320, 560, 200);  // ПУС
    coil(p, 2750, 4040, 600, 200);  // НВС
    coil(p, 2750, 4800, 560, 200);  // НУС
    coil(p, 3780, 8500, 600, 240);  // АВ
    coil(p, 3100, 7290, 500, 200);  // ТД

    const QList<draw::Box> boxes = schematicBoxes();
    for (const char* wire : Wires)
        draw::drawWire(p, QString::fromUtf8(wire), boxes);

    p.setRenderHint(QPainter::Antialiasing, true);
    draw::thyristor(p, pt(5100, 3400), pt(5100, 3900), 9); // ЗПТ
    draw::thyristor(p, pt(4250, 5240), pt(4700, 5240), 9); // ПТ
    draw::thyristor(p, pt(3950, 6360), pt(4450, 6360), 9); // МТ
    draw::thyristor(p, pt(5050, 7950), pt(5050, 8450), 9); // ЗМТ
    capacitor(p, 7250, 4760);                              // С1
    capacitor(p, 7250, 7520);                              // С2

    // The point machine: its motor inside a dashed frame.
    p.save();
    p.setPen(QPen(draw::Ink, 1, Qt::DashLine));
    p.drawRect(rectTw(8400, 6880, 1880, 1900));
    p.setPen(QPen(draw::Ink, 1));
    draw::motor(p, 9400, 8250, 450);
    p.restore();

    // The handle's two positions.
    p.setFont(draw::font(11, true));
    p.drawText(QPointF(px(1150), px(4250)), QStringLiteral("+"));
    p.drawText(QPointF(px(700), px(4760)), QStringLiteral("−"));
    p.setFont(draw::font(10, false, false, true));
    p.drawText(QPointF(px(120), px(4950)), QStringLiteral("рукоятка"));

    // The labels of the lesson window, in the window's own type.
    QFont labelFont(QStringLiteral("Times New Roman"));
    labelFont.setPixelSize(11);
    p.setFont(labelFont);
    for (const Label& l : Labels)
        label(p, QString::fromUtf8(l.text), l.left, l.top);
    labelFont.setPixelSize(12);
    p.setFont(labelFont);
    p.drawText(rectTw(MachineLeft, MachineTop, MachineWidth, MachineHeight),
               Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Стрелочный электропривод"));

    // The title block, in free space that the lesson window's panes leave
    // visible (its lower right corner lies under the page pane).
    const QRectF block = rectTw(7450, 2900, 2800, 1440);
    p.setPen(QPen(draw::Ink, 1));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(block);
    p.setFont(draw::font(10, false, false, true));
    p.drawText(block.adjusted(6, 4, -6, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Горочная стрелка, блок СГ-76М"));
    p.drawLine(QPointF(block.left(), block.top() + 20), QPointF(block.right(), block.top() + 20));
    p.setFont(draw::font(11, true));
    p.setPen(QColor(0, 0, 128));
    const QRectF headingRect = block.adjusted(6, 24, -6, -44);
    p.drawText(headingRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, heading);
    p.setPen(draw::CurrentInk);
    p.setFont(draw::font(12, true));
    p.drawText(block.adjusted(6, 52, -6, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               title);
    return img;
}

} // namespace sampledata::humpswitch
