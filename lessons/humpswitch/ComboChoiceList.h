#pragma once

#include "lessons/humpswitch/ChoiceList.h"

#include <QComboBox>
#include <QObject>
#include <QSignalBlocker>

namespace humpswitch {

// A list-only drop-down (QComboBox) as the lesson drives it.  The student's
// pick (by mouse or keys) raises Click, even a pick of the item already
// chosen, which runs it again; code that sets the selection raises Click only
// when the selection changes.  Clear and AddItem never raise it.
class ComboChoiceList : public ChoiceList {
public:
    explicit ComboChoiceList(QComboBox* box) : box_(box) {
        box_->setEditable(false);
        QObject::connect(box_, &QComboBox::activated, box_, [this](int) {
            if (Click)
                Click();
        });
    }

    void Clear() override {
        const QSignalBlocker block(box_);
        box_->clear();
    }
    void AddItem(const QString& item) override {
        const QSignalBlocker block(box_);
        const int index = box_->currentIndex();
        box_->addItem(item);
        // A combo box selects the first item added to an empty list; the
        // lesson's lists do not.
        box_->setCurrentIndex(index);
    }
    int ListCount() const override { return box_->count(); }
    int ListIndex() const override { return box_->currentIndex(); }
    void setListIndex(int index) override {
        if (index < -1 || index >= box_->count() || index == box_->currentIndex())
            return;
        {
            const QSignalBlocker block(box_);
            box_->setCurrentIndex(index);
        }
        if (Click)
            Click();
    }
    void SetFocus() override { box_->setFocus(); }

    QComboBox* box() const { return box_; }

private:
    QComboBox* box_;
};

} // namespace humpswitch
