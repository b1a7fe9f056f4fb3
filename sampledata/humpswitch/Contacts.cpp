#include "sampledata/humpswitch/Contacts.h"

#include "lessons/humpswitch/Tables.h"
#include "sampledata/common/DataFolder.h"
#include "sampledata/common/Drawing.h"

#include <QHash>
#include <QString>
#include <numeric>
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

// Boxes that share a picture, directly or through other boxes, form one
// group; every picture of a group has the group's size.
struct Groups {
    std::vector<int> parent;
    explicit Groups(int n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int find(int b) {
        while (parent[b] != b)
            b = parent[b] = parent[parent[b]];
        return b;
    }
    void join(int a, int b) { parent[find(a)] = find(b); }
};

Groups boxGroups() {
    Groups g(hs::BoxCount);
    QHash<QString, int> firstBox;
    for (int b = 0; b < hs::BoxCount; ++b) {
        for (int c = 0; c < 4; ++c) {
            const char* p = pictureOf(hs::Boxes[b], c);
            if (!p)
                continue;
            const auto it = firstBox.constFind(QLatin1String(p));
            if (it == firstBox.constEnd())
                firstBox.insert(QLatin1String(p), b);
            else
                g.join(b, *it);
        }
    }
    return g;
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
        Groups g = boxGroups();
        std::vector<QSize> groupSize(hs::BoxCount, QSize(DefaultWidth, DefaultHeight));
        for (const SizeRule& r : SizeRules)
            groupSize[g.find(boxIndex(r.box))] = QSize(r.width, r.height);
        std::vector<QSize> out(hs::BoxCount);
        for (int b = 0; b < hs::BoxCount; ++b) {
            const QSize tw = groupSize[g.find(b)];
            out[b] = QSize(tw.width() / 15, tw.height() / 15);
        }
        return out;
    }();
    return sizes.at(box);
}

void writeContactPictures(DataFolder& folder) {
    struct Drawing {
        QSize size;
        bool throughClosed;
        bool red;
        draw::ContactStyle style;
        bool operator==(const Drawing&) const = default;
    };
    Groups g = boxGroups();
    const int handleGroup = g.find(boxIndex("HANDL1"));
    QHash<QString, Drawing> drawings;
    QHash<QString, QString> firstUse;
    for (int b = 0; b < hs::BoxCount; ++b) {
        const auto style =
            g.find(b) == handleGroup ? draw::ContactStyle::Lever : draw::ContactStyle::Relay;
        for (int c = 0; c < 4; ++c) {
            const char* p = pictureOf(hs::Boxes[b], c);
            if (!p)
                continue;
            const Drawing d{contactSize(b), c == 0 || c == 2, c >= 2, style};
            const QString name = QLatin1String(p);
            const QString use = QString::fromUtf8(hs::Boxes[b].box);
            const auto seen = drawings.constFind(name);
            if (seen != drawings.constEnd() && !(*seen == d))
                throw Failure(
                    QStringLiteral("contact picture %1 would be drawn two ways (%2 and %3)")
                        .arg(name, firstUse.value(name), use));
            drawings.insert(name, d);
            firstUse.insert(name, use);
        }
    }
    for (const char* p : hs::ContactPictures) {
        const Drawing d = drawings.value(QLatin1String(p));
        folder.writeBmp(
            hs::ContactLiteral(p),
            draw::contact(d.size, d.throughClosed, d.red ? draw::CurrentInk : draw::Ink, d.style));
    }
}

} // namespace sampledata::humpswitch
