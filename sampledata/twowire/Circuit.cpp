#include "sampledata/twowire/Circuit.h"

#include "platform/Twips.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"
#include "sampledata/common/Lamps.h"
#include "sampledata/common/Schematic.h"

#include <QStringList>

namespace sampledata::twowire {

using namespace draw;

namespace {

// The element boxes of the lesson window, in its drawing order: place and
// design size in twips, and the pictures of position 1 and of any other
// position.  Each picture shows one of the two states of its contact
// shape: n2, n4, p1 and p3 have the blade on the through contact.
struct ContactRow {
    const char* name;
    int left, top, width, height;
    const char* state1;
    const char* stateNot1;
    Orientation orientation;
};

constexpr Orientation Across = Orientation::Across;
constexpr Orientation Down = Orientation::Down;

// clang-format off
constexpr ContactRow Contacts[] = {
    {"NPS1",    3600, 1190, 480, 375, "n4", "n3", Across},
    {"NPS2",    3600, 2080, 480, 375, "n4", "n3", Across},
    {"NPS3",    7910, 1820, 480, 405, "n2", "n1", Across},
    {"NPS4",    8185, 3035, 480, 405, "n2", "n1", Across},
    {"PPS1",    5375, 1460, 435, 420, "p3", "p4", Down},
    {"PPS4",    4360, 5425, 435, 420, "p3", "p4", Down},
    {"PPS2",    7120, 2180, 435, 420, "p1", "p2", Down},
    {"PPS3",    7120, 3320, 435, 420, "p1", "p2", Down},
    {"P1",     10940, 1650, 435, 420, "p2", "p1", Down},
    {"OK_n",    5480, 5000, 480, 375, "n4", "n3", Across},
    {"OK_p",    4360, 4480, 435, 420, "p3", "p4", Down},
    {"PK1",     1890, 3410, 480, 405, "n2", "n1", Across},
    {"MK1",     1345, 4050, 480, 405, "n2", "n1", Across},
    {"Z1",      9205,  690, 480, 375, "n4", "n3", Across},
    {"SP1",    10290,  690, 480, 375, "n4", "n3", Across},
};

// The auto-switch contacts, each with pictures of its own for three positions.
constexpr PlaceRow AutoSwitch[] = {
    {"Ap1", 12510, 2120, 570, 555},
    {"Ap2", 13980, 2095, 570, 525},
    {"Ap3", 12540, 3100, 570, 525},
    {"Ap4", 13990, 3090, 570, 525},
};
// The handle shows the pictures of P1.
constexpr ContactRow Handle{"Handl1", 2680, 1460, 435, 420, "p2", "p1", Down};
constexpr PlaceRow Lamps[] = {
    {"L_green",  440, 3220, 495, 465},
    {"L_yellow", 440, 3880, 495, 465},
    {"L_red",    440, 4580, 495, 465},
};
// clang-format on

bool throughClosed(const char* picture) {
    const QLatin1String p(picture);
    return p == QLatin1String("n2") || p == QLatin1String("n4") || p == QLatin1String("p1") ||
           p == QLatin1String("p3");
}

QString contactLiteral(const char* picture, bool red) {
    return QStringLiteral("\\Data\\JPG\\%1%2.jpg")
        .arg(QLatin1String(picture), red ? QStringLiteral("_red") : QString());
}

LessonBox contactBox(const ContactRow& c) {
    LessonBox box{QLatin1String(c.name), c.left, c.top, c.width, c.height, {}, c.orientation};
    for (bool red : {false, true})
        for (const char* picture : {c.state1, c.stateNot1})
            box.pictures.append({contactLiteral(picture, red),
                                 throughClosed(picture) ? Blade::Through : Blade::Other, red});
    return box;
}

const QStringList Columns{"PPS", "NPS", "P1",    "OK_n",     "OK_p",    "PK1", "MK1",
                          "Z1",  "SP1", "L_red", "L_yellow", "L_green", "Ap",  "Handl"};

// clang-format off
constexpr StageRow StageRows[] = {
    {2, 1, "Срабатывание НПС",   "\\Data\\JPG\\all_npsin+.jpg", "\\data\\htm\\2_1.htm", nullptr,
     "2222/1222 2222/2222 2/2 1/2 2/2 2/2 1/2 1/1 1/1 2/2 1/2 2/2 1111/2222 1/1"},
    {2, 2, "Срабатывание ППС",   "\\Data\\JPG\\all_ppsin+.jpg", "\\data\\htm\\2_2.htm", nullptr,
     "2222/2222 1111/2122 2/2 2/2 2/2 2/2 2/2 1/1 1/1 1/2 2/2 2/2 1111/2222 1/1"},
    {2, 3, "Срабатывание Р",     "\\Data\\JPG\\all_pin+.jpg",   "\\data\\htm\\2_3.htm", nullptr,
     "1111/2112 1111/2211 2/2 2/2 2/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 1111/2222 1/2"},
    {2, 4, "Цепь двигателя",     "\\Data\\JPG\\all_Din+.jpg",   "\\data\\htm\\2_4.htm", nullptr,
     "1111/2112 1111/2211 1/1 2/2 2/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 1111/1222 1/2"},
    {2, 5, "Идет перевод",       "\\Data\\JPG\\all_Din+.jpg",   "\\data\\htm\\2_5.htm",
     "\\data\\avi\\minus to plus.avi",
     "1111/2112 1111/2211 1/1 2/2 2/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 1212/1222 1/2"},
    {2, 6, "Контрольная цепь",   "\\Data\\JPG\\all_okin+.jpg",  "\\data\\htm\\2_6.htm", nullptr,
     "1111/2222 2222/2211 1/1 2/2 2/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 2222/1212 1/2"},
    {2, 7, "Контроль на пульте", "\\Data\\JPG\\all_pkin+.jpg",  "\\data\\htm\\2_7.htm", nullptr,
     "1111/2221 2222/2222 1/2 1/1 1/1 1/1 2/2 1/2 1/2 2/2 2/2 1/1 2222/2222 1/2"},
    {1, 1, "Cрабатывание НПС",   "\\Data\\JPG\\all_npsin-.jpg", "\\data\\htm\\1_1.htm", nullptr,
     "1111/1222 2222/2222 1/2 1/2 1/2 1/2 2/2 1/1 1/1 2/2 2/2 1/2 2222/2222 2/1"},
    {1, 2, "Срабатывание ППС",   "\\Data\\JPG\\all_ppsin-.jpg", "\\data\\htm\\1_2.htm", nullptr,
     "1111/2222 1111/1222 1/2 2/2 1/2 2/2 2/2 1/1 1/1 1/2 2/2 2/2 2222/2222 2/1"},
    {1, 3, "Cрабатывание Р",     "\\Data\\JPG\\all_pin-.jpg",   "\\data\\htm\\1_3.htm", nullptr,
     "2222/2112 1111/2211 1/2 2/2 1/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 2222/2222 2/2"},
    {1, 4, "Цепь двигателя",     "\\Data\\JPG\\all_Din-.jpg",   "\\data\\htm\\1_4.htm", nullptr,
     "2222/2112 1111/2211 2/1 2/2 1/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 2222/2122 2/2"},
    {1, 5, "Идет перевод",       "\\Data\\JPG\\all_Din-.jpg",   "\\data\\htm\\1_5.htm",
     "\\data\\avi\\plus to minus.avi",
     "2222/2112 1111/2211 2/1 2/2 1/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 1212/2122 2/2"},
    {1, 6, "Контрольная цепь",   "\\Data\\JPG\\all_okin-.jpg",  "\\data\\htm\\1_6.htm", "halt",
     "2222/2222 2222/2211 2/1 2/2 1/2 2/2 2/2 1/2 1/2 1/2 2/2 2/2 1111/2121 2/2"},
    {1, 7, "Контроль на пульте", "\\Data\\JPG\\all_mkin-.jpg",  "\\data\\htm\\1_7.htm", nullptr,
     "2222/2221 2222/2222 2/2 1/1 2/1 2/1 1/1 1/2 1/2 2/2 1/1 2/2 1111/2222 2/2"},
};

// Wires of the schematic, in the kit's path notation (twips).
constexpr const char* Wires[] = {
    // The supply: П along the top, М along the bottom.
    "1200,225 h:12300", "1200,6225 h:12300",
    // Start: the handle, НПС, ППС.
    "2902,225 * @Handl1.L", "@Handl1.R v:2000 h:3000 v:1372 @NPS1.L",
    "@NPS1.R h:5587 @PPS1.L", "@PPS1.R v:2000 h:6375 v:870", "6375,600 v:400 h:7500 o",
    "@NPS1.B v:1950 h:3400 @NPS2.L", "@NPS2.B v:2700 h:8775 v:1170", "8775,900 v:600 h:9300 o",
    // The reversing relay Р.
    "@P1.L v:225 *", "@P1.R v:2850", "11025,3090 v:3450 o",
    // Pole changing and the two line wires Л1 and Л2.
    "7342,225 * @PPS2.L", "@PPS2.R @PPS3.L", "@PPS3.R v:3900 h:12150 @Ap3.L",
    "@NPS3.L h:7700 v:225 *", "@NPS3.R h:10500 v:2392 @Ap1.L",
    "@NPS4.L h:7950 v:6225 *", "@NPS4.R h:11850 v:5850 h:13500 v:5475",
    // The control relay ОК.
    "@NPS2.R h:4582 @OK_p.L", "@OK_p.R @PPS4.L", "@PPS4.R v:6225 *", "@OK_p.B h:3600 o",
    "@PPS4.B h:3600 o", "@OK_n.R h:7342 v:3900 *", "@OK_n.L h:5000 v:6225 *",
    // The auto-switch and the motor.
    "@Ap1.R @Ap2.L", "@Ap3.R @Ap4.L", "@Ap2.R h:14900 v:5100 h:13875", "@Ap4.R h:14900 *",
    "@Ap1.B v:3000 h:13200 v:4725", "@Ap3.B v:5100 h:13125", "@Ap4.B v:4000 o",
    // Control lamps through ПК and МК.
    "@PK1.L @L_green.R", "@MK1.L @L_yellow.R", "@MK1.B v:4807 @L_red.R", "@PK1.B v:4807 *",
    "@PK1.R h:2550 *", "@MK1.R h:2550 v:225 *", "@L_green.L h:225 v:6225 h:1200",
    "@L_yellow.L h:225 *", "@L_red.L h:225 *",
    // Track circuit and lock of the switch section.
    "@Z1.L h:8700 v:225 *", "@Z1.R @SP1.L", "@SP1.R h:11400 v:1050 o",
};

constexpr Label Labels[] = {
    {"П", 900, 150}, {"М", 900, 6100},
    {"НПС", 3600, 950}, {"НПС", 3600, 2480}, {"НПС", 7910, 1580}, {"НПС", 8185, 2790},
    {"ППС", 5850, 1500}, {"ППС", 6700, 2250}, {"ППС", 6700, 3400}, {"ППС", 4850, 5600},
    {"Р", 11450, 1700}, {"ОК", 4850, 4500}, {"ОК", 5480, 4760},
    {"ПК", 1890, 3170}, {"МК", 1345, 3810}, {"З", 9205, 450}, {"СП", 10290, 450},
    {"Ап1", 12510, 1880}, {"Ап2", 13980, 1860}, {"Ап3", 12540, 2860}, {"Ап4", 13990, 2850},
    {"НПС", 6000, 330}, {"ППС", 7700, 930}, {"Р", 11300, 2900},
    {"Л1", 10500, 3650}, {"Л2", 11000, 2100}, {"рукоятка", 1500, 1600},
};
// clang-format on

} // namespace

QList<LessonBox> contactBoxes() {
    QList<LessonBox> out;
    for (const ContactRow& c : Contacts)
        out << contactBox(c);
    const Blade blades[] = {Blade::Through, Blade::Other, Blade::Between};
    for (int k = 0; k < 4; ++k) {
        const PlaceRow& a = AutoSwitch[k];
        LessonBox box = placeOnly(a);
        for (bool red : {false, true})
            for (int v = 1; v <= 3; ++v)
                box.pictures.append({QStringLiteral("\\data\\jpg\\ap%1_%2%3.jpg")
                                         .arg(k + 1)
                                         .arg(v)
                                         .arg(red ? QStringLiteral("_red") : QString()),
                                     blades[v - 1], red});
        out << box;
    }
    out << contactBox(Handle);
    return out;
}

QList<LessonBox> lampBoxes() {
    QList<LessonBox> out;
    for (const PlaceRow& l : Lamps)
        out << placeOnly(l);
    return out;
}

QList<StageView> stages() {
    return readStages(StageRows, Columns, boxNames(contactBoxes() + lampBoxes()));
}

QImage schematic(const QString& title) {
    QImage img = canvas(QSize(twips::toPx(SchematicWidth), twips::toPx(SchematicHeight)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(Ink, 1));

    coil(p, 6000, 600, 750, 270);   // НПС
    coil(p, 8400, 900, 750, 270);   // ППС
    coil(p, 10650, 2850, 750, 240); // Р

    const QList<Box> boxes = placedBoxes(contactBoxes() + lampBoxes());
    for (const char* wire : Wires)
        drawWire(p, QString::fromUtf8(wire), boxes);

    machineFrame(p, 12225, 1500, 2925, 4500);
    p.setRenderHint(QPainter::Antialiasing, true);
    motor(p, 13500, 5100, 375);

    labels(p, Labels);

    // The title block, in the free space before the point machine.
    titleBlock(p, rectTw(8400, 4275, 3150, 1200), QStringLiteral("Двухпроводная схема управления"),
               title);
    return img;
}

QImage overview(QSize size) {
    QImage img = schematic(QStringLiteral("Общий вид схемы"));
    QPainter p(&img);
    const QList<LessonBox> boxes = contactBoxes();
    const QList<Box> placed = placedBoxes(boxes);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        p.drawImage(corner(placed[i].left, placed[i].top),
                    contact(placed[i].size, boxes[i].pictures.first().blade, Ink,
                            ContactStyle::Relay, placed[i].orientation));

    const QList<LessonBox> lamps = lampBoxes();
    for (int i = 0; i < 3; ++i)
        p.drawImage(
            corner(lamps[i].left, lamps[i].top),
            lampPicture(twips::size(lamps[i].width, lamps[i].height), lampColour(i), false, false));
    p.end();
    return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace sampledata::twowire
