#pragma once

#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <span>
#include <vector>

namespace lessons {

// The lesson controls that a running sequence disables as one group
// (LockLessonButtons) and enables again at its end (UnlockLessonButtons),
// always in the order they were given.
class LockGroup {
public:
    LockGroup() = default;
    LockGroup(std::initializer_list<QWidget*> controls)
        : controls_(controls.begin(), controls.end()) {}
    explicit LockGroup(std::span<QWidget* const> controls)
        : controls_(controls.begin(), controls.end()) {}

    void lock() { setEnabled(false); }
    void unlock() { setEnabled(true); }

private:
    void setEnabled(bool on) {
        for (const QPointer<QWidget>& w : controls_)
            if (w)
                w->setEnabled(on);
    }
    std::vector<QPointer<QWidget>> controls_;
};

} // namespace lessons
