#include "lessons/common/PictureLoad.h"

#include "platform/core/PictureTarget.h"
#include "shell/core/Startup.h"

namespace lessons {

void drawPictures(const PictureLoads& loads, std::span<PictureTarget* const> boxes) {
    for (const PictureLoad& load : loads)
        if (load.box >= 0 && std::size_t(load.box) < boxes.size() && boxes[load.box] != nullptr)
            boxes[load.box]->loadPicture(load.file);
}

PictureLoads contactPictureLoads(const ContactLayout& state, std::span<const RenderRow> rows) {
    PictureLoads loads;
    loads.reserve(qsizetype(rows.size()) * 2);
    auto add = [&](std::size_t row, const QString& literal) {
        loads.append({int(row), shell::AppPath + literal, rows[row].name});
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RenderRow& r = rows[i];
        const Word position = positionWord(state, r.words);
        const bool highlighted = highlightWord(state, r.words) == 1;
        const char* plain = nullptr;
        switch (r.drawing) {
        case Drawing::TwoPictures:
            plain = r.pictures[position == 1 ? 0 : 1];
            break;
        case Drawing::ThreePictures:
            if (position >= 1 && position <= 3)
                plain = r.pictures[position - 1];
            break;
        case Drawing::Lamp:
            continue; // after every other row
        }
        if (plain == nullptr)
            continue;
        add(i, QString::fromLatin1(plain));
        if (highlighted)
            add(i, redVariant(QString::fromLatin1(plain)));
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].drawing == Drawing::Lamp)
            add(i, QString::fromLatin1(
                       rows[i].pictures[positionWord(state, rows[i].words) == 1 ? 0 : 1]));
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].drawing == Drawing::Lamp && highlightWord(state, rows[i].words) == 1)
            add(i, redVariant(QString::fromLatin1(rows[i].pictures[0])));
    return loads;
}

} // namespace lessons
