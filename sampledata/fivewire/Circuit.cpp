#include "sampledata/fivewire/Circuit.h"

#include "platform/Twips.h"

#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"
#include "sampledata/common/Schematic.h"

#include <QStringList>
#include <cmath>

namespace sampledata::fivewire {

using namespace draw;

namespace {

// The element boxes of the lesson window, in its drawing order: place and
// design size in twips, and the pictures of position 1, of any other
// position, and their highlighted variants.  Position 1 closes the contact.
struct ContactRow {
    const char* name;
    int left, top, width, height;
    const char* closed; // picture of position 1
    const char* open;   // of any other position
    Orientation orientation;
};

constexpr Orientation Across = Orientation::Across;
constexpr Orientation Down = Orientation::Down;

// clang-format off
constexpr ContactRow Contacts[] = {
    {"NPS1",  4560,  630, 435, 330, "n4", "n3", Across},
    {"NPS2",  4940, 4130, 435, 330, "n2", "n1", Across},
    {"NPS3",  5670, 4840, 435, 330, "n2", "n1", Across},
    {"NPS4",  6450, 5560, 435, 330, "n4", "n3", Across},
    {"PPS1",  3130, 1070, 390, 435, "p4", "p3", Down},
    {"PPS4",  6490, 2510, 390, 435, "p1", "p2", Down},
    {"PPS2",  6532, 3960, 390, 435, "p1", "p2", Down},
    {"PPS3",  6535, 4680, 390, 435, "p1", "p2", Down},
    {"OK_n",  5490, 2970, 435, 330, "n6", "n5", Across},
    {"OK_p",  6499, 3175, 390, 435, "p1", "p2", Down},
    {"PK1",   3070, 7110, 435, 330, "n2", "n1", Across},
    {"MK1",   2580, 7690, 435, 330, "n2", "n1", Across},
    {"Z1",   12480, 1680, 480, 375, "n4", "n3", Across},
    {"SP1",  11760, 1680, 480, 375, "n4", "n3", Across},
};

// The contacts of the point machine's auto-switch: three positions.
constexpr PlaceRow AutoSwitch[] = {
    {"Ap1",  8990, 5080, 495, 450},
    {"Ap2", 10350, 5080, 495, 450},
    {"Ap3",  9000, 6180, 495, 450},
    {"Ap4", 10350, 6180, 495, 450},
};
constexpr PlaceRow Handle{"Handl1", 9100, 1500, 1305, 525};
constexpr PlaceRow Lamps[] = {
    {"L_green",  1680, 6920, 495, 465},
    {"L_yellow", 1680, 7510, 495, 465},
    {"L_red",    1680, 8130, 495, 465},
};
// clang-format on

QString contactLiteral(const char* picture, bool red) {
    return QStringLiteral("\\Data\\JPG\\%1%2.bmp")
        .arg(QLatin1String(picture), red ? QStringLiteral("_red") : QString());
}

QString autoSwitchLiteral(int position, bool red) {
    return QStringLiteral("\\data\\jpg\\ap%1%2.bmp")
        .arg(position)
        .arg(red ? QStringLiteral("_red") : QString());
}

// Stage rows: caption, background, page, what the stage does after the
// redraw, and the snapshot cells in the columns below.

const QStringList Columns{"PPS", "NPS",   "OK_n",     "OK_p",    "PK1", "MK1",  "Z1",
                          "SP1", "L_red", "L_yellow", "L_green", "Ap",  "Handl"};

// clang-format off
constexpr StageRow StageRows[] = {
    {2, 1, "Срабатывание НПС",   "\\Data\\JPG\\all_npsin+.bmp", "\\data\\htm\\2_1.htm", nullptr,
     "2222/1222 2222/2222 1/2 2/2 2/2 1/2 1/1 1/1 2/2 1/2 2/2 1111/2222 1/1"},
    {2, 2, "Срабатывание ППС",   "\\Data\\JPG\\all_ppsin+.bmp", "\\data\\htm\\2_2.htm", nullptr,
     "2222/2222 1111/1222 2/2 2/2 2/2 2/2 1/1 1/1 1/2 2/2 2/2 1111/2222 1/1"},
    {2, 4, "Цепь двигателя",     "\\Data\\JPG\\all_Din+.bmp",   "\\data\\htm\\2_4.htm", nullptr,
     "1111/2112 1111/2111 2/2 2/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 1111/1212 3/2"},
    {2, 5, "Идет перевод",       "\\Data\\JPG\\all_Din+.bmp",   "\\data\\htm\\2_5.htm",
     "\\data\\avi\\minus to plus.avi",
     "1111/2112 1111/2111 2/2 2/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 1212/1212 3/2"},
    {2, 6, "Контрольная цепь",   "\\Data\\JPG\\all_okin+.bmp",  "\\data\\htm\\2_6.htm", nullptr,
     "1111/2112 2222/2112 2/2 2/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 2222/1212 3/2"},
    {2, 7, "Контроль на пульте", "\\Data\\JPG\\all_pkin+.bmp",  "\\data\\htm\\2_7.htm", nullptr,
     "1111/2221 2222/2222 1/1 1/1 1/1 2/2 1/2 1/2 2/2 2/2 1/1 2222/2222 3/2"},
    {1, 1, "Cрабатывание НПС",   "\\Data\\JPG\\all_npsin-.bmp", "\\data\\htm\\1_1.htm", nullptr,
     "1111/1222 2222/2222 1/2 1/2 1/2 2/2 1/1 1/1 2/2 2/2 1/2 2222/2222 2/1"},
    {1, 2, "Срабатывание ППС",   "\\Data\\JPG\\all_ppsin-.bmp", "\\data\\htm\\1_2.htm", nullptr,
     "1111/2222 1111/1222 2/2 1/2 2/2 2/2 1/1 1/1 1/2 2/2 2/2 2222/2222 2/1"},
    {1, 3, "Cрабатывание Р",     "\\Data\\JPG\\all_pin-.bmp",   "\\data\\htm\\1_3.htm", nullptr,
     "2222/2112 1111/2211 2/2 1/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 2222/2222 2/2"},
    {1, 4, "Цепь двигателя",     "\\Data\\JPG\\all_Din-.bmp",   "\\data\\htm\\1_4.htm", nullptr,
     "2222/2112 1111/2111 2/2 1/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 2222/2121 3/2"},
    {1, 5, "Идет перевод",       "\\Data\\JPG\\all_Din-.bmp",   "\\data\\htm\\1_5.htm",
     "\\data\\avi\\plus to minus.avi",
     "2222/2112 1111/2111 2/2 1/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 1212/2121 3/2"},
    {1, 6, "Контрольная цепь",   "\\Data\\JPG\\all_okin-.bmp",  "\\data\\htm\\1_6.htm", nullptr,
     "2222/2112 2222/2112 2/2 1/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 1111/2121 3/2"},
    {1, 7, "Контроль на пульте", "\\Data\\JPG\\all_mkin-.bmp",  "\\data\\htm\\1_7.htm", nullptr,
     "2222/2221 2222/2222 1/1 2/1 2/1 1/1 1/2 1/2 2/2 1/1 2/2 1111/2222 3/2"},
};
// clang-format on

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

} // namespace

QList<LessonBox> contactBoxes() {
    QList<LessonBox> out;
    for (const ContactRow& c : Contacts)
        out.append({QLatin1String(c.name),
                    c.left,
                    c.top,
                    c.width,
                    c.height,
                    {{contactLiteral(c.closed, false), Blade::Through, false},
                     {contactLiteral(c.open, false), Blade::Other, false},
                     {contactLiteral(c.closed, true), Blade::Through, true},
                     {contactLiteral(c.open, true), Blade::Other, true}},
                    c.orientation});
    const Blade blades[] = {Blade::Through, Blade::Other, Blade::Between};
    for (const PlaceRow& a : AutoSwitch) {
        LessonBox box = placeOnly(a);
        for (int red = 0; red < 2; ++red)
            for (int v = 1; v <= 3; ++v)
                box.pictures.append({autoSwitchLiteral(v, red), blades[v - 1], red == 1});
        out << box;
    }
    return out;
}

LessonBox handleBox() {
    return placeOnly(Handle);
}

QList<LessonBox> lampBoxes() {
    QList<LessonBox> out;
    for (const PlaceRow& l : Lamps)
        out << placeOnly(l);
    return out;
}

QList<StageView> stages() {
    return readStages(StageRows, Columns,
                      boxNames(contactBoxes() + QList<LessonBox>{handleBox()} + lampBoxes()));
}

QImage schematic(const QString& title) {
    QImage img = canvas(QSize(twips::toPx(SchematicWidth), twips::toPx(SchematicHeight)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(Ink, 1));

    coil(p, 10500, 600, 660, 240); // НПС
    coil(p, 3900, 2100, 750, 270); // ППС
    coil(p, 3750, 3000, 750, 270); // ОК

    QList<Box> boxes = placedBoxes(contactBoxes());
    boxes << placedBoxes({handleBox()}) << placedBoxes(lampBoxes());
    for (const char* wire : Wires)
        drawWire(p, QString::fromUtf8(wire), boxes);

    // The point machine: its auto-switch and motor inside a dashed frame.
    machineFrame(p, 8775, 4500, 2610, 4425);
    p.setRenderHint(QPainter::Antialiasing, true);
    motor(p, 9750, 7800, 330);

    labels(p, Labels);

    // The title block, in the free space under the relays.
    titleBlock(p, rectTw(4200, 6700, 3900, 1700),
               QStringLiteral("Пятипроводная схема управления стрелкой"), title);
    return img;
}

QImage handlePicture(int position, bool red) {
    const QSize size = twips::size(Handle.width, Handle.height);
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

} // namespace sampledata::fivewire
