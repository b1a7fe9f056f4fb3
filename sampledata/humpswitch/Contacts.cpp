#include "sampledata/humpswitch/Contacts.h"

#include "lessons/humpswitch/Tables.h"
#include "platform/Twips.h"
#include "sampledata/common/ContactGroups.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"

#include <QHash>
#include <QString>
#include <vector>

namespace sampledata::humpswitch {

namespace hs = ::humpswitch;

namespace {

// Sizes in twips: most boxes hold a relay contact of 600 x 300; a few sit
// closer to their neighbours or hold the switch handle.
struct SizeRule {
    const char* box;
    int width, height;
};
constexpr int DefaultWidth = 600, DefaultHeight = 300;
constexpr SizeRule SizeRules[] = {
    {"HANDL1", 780, 540}, // the handle, also drawn by the boxes that share its pictures
    {"КПТК1", 540, 180},  // КПТК1 and КПТП1 stand 390 twips apart
    {"МК2", 540, 300},    // close to НВС1's label
};

const char* pictureOf(const hs::BoxRow& row, int column) {
    switch (column) {
    case 0:
        return row.state1;
    case 1:
        return row.stateNot1;
    case 2:
        return row.highlighted1;
    default:
        return row.highlightedNot1;
    }
}

QList<QStringList> picturesOfBoxes() {
    QList<QStringList> out;
    for (const hs::BoxRow& row : hs::Boxes) {
        QStringList pictures;
        for (int c = 0; c < 4; ++c)
            pictures << QString::fromLatin1(pictureOf(row, c));
        out << pictures;
    }
    return out;
}

const ContactGroups& boxGroups() {
    static const ContactGroups groups(picturesOfBoxes());
    return groups;
}

int boxIndex(const char* name) {
    for (int b = 0; b < hs::BoxCount; ++b)
        if (QString::fromUtf8(hs::Boxes[b].box) == QString::fromUtf8(name))
            return b;
    throw Failure(QStringLiteral("no box %1 in the lesson's tables").arg(QString::fromUtf8(name)));
}

} // namespace

QSize contactSize(int box) {
    static const std::vector<QSize> sizes = [] {
        const ContactGroups& g = boxGroups();
        std::vector<QSize> groupSize(hs::BoxCount, QSize(DefaultWidth, DefaultHeight));
        for (const SizeRule& r : SizeRules)
            groupSize[g.group(boxIndex(r.box))] = QSize(r.width, r.height);
        std::vector<QSize> out(hs::BoxCount);
        for (int b = 0; b < hs::BoxCount; ++b) {
            const QSize tw = groupSize[g.group(b)];
            out[b] = twips::size(tw.width(), tw.height());
        }
        return out;
    }();
    return sizes.at(box);
}

void writeContactPictures(DataFolder& folder) {
    const ContactGroups& g = boxGroups();
    const int handleGroup = g.group(boxIndex("HANDL1"));
    ContactPictureSet pictures;
    for (int b = 0; b < hs::BoxCount; ++b) {
        const auto style =
            g.group(b) == handleGroup ? draw::ContactStyle::Lever : draw::ContactStyle::Relay;
        for (int c = 0; c < 4; ++c) {
            const char* p = pictureOf(hs::Boxes[b], c);
            if (!p)
                continue;
            const ContactDrawing d{contactSize(b),
                                   c == 0 || c == 2 ? draw::Blade::Through : draw::Blade::Other,
                                   c >= 2, style};
            pictures.add(hs::ContactLiteral(p), d, QString::fromUtf8(hs::Boxes[b].box));
        }
    }
    for (const char* p : hs::ContactPictures)
        folder.writeBmp(hs::ContactLiteral(p), pictures.drawing(hs::ContactLiteral(p)).image());
}

} // namespace sampledata::humpswitch
