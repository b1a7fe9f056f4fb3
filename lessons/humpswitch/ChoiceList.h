#pragma once

#include <QString>
#include <functional>

namespace humpswitch {

// A list-only drop-down as the lesson drives it (the mode list CB1 and the
// step list CB2).  Items count from 0; -1 means that no item is selected.
// Clear and AddItem never raise Click: Clear leaves no item selected and
// AddItem leaves the selection as it is.  Setting the selection raises Click
// when it changes the selected item, as a pick by the student does.
class ChoiceList {
public:
    virtual ~ChoiceList() = default;

    virtual void Clear() = 0;
    virtual void AddItem(const QString& item) = 0;
    virtual int ListCount() const = 0;
    virtual int ListIndex() const = 0;
    virtual void setListIndex(int index) = 0;
    virtual void SetFocus() = 0;

    std::function<void()> Click;
};

} // namespace humpswitch
