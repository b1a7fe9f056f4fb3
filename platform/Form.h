#pragma once

#include <QPointer>
#include <QWidget>

class FormSlotBase;

// A window of the programs.  Its handlers run at the moments the windows
// were designed around:
//  - onLoad: once, when the window is loaded (its slot's first use after an
//    unload);
//  - onActivate: whenever the window becomes the active window;
//  - onResize: on the first show and on every resize, minimise or restore;
//  - onQueryUnload: before an unload, by the close box or by code; setting
//    cancel keeps the window;
//  - onUnload: when the window is unloaded, just before it is destroyed.
// A window lives in a FormSlot, which loads it on first use and unloads it.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Unloads this window through its slot (query-unload, unload, destroy).
    // Returns false when the query-unload handler kept it.
    bool unloadSelf();

    // Places the window in the middle of its screen.
    void centerOnScreen();

    // A fixed single border with a title bar and a close box, no maximise
    // box, and a minimise box when asked for.
    void useFixedBorder(bool minimiseBox);

    bool isUnloading() const { return unloading_; }

signals:
    void hidden();

protected:
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onResize() {}
    virtual void onQueryUnload(bool& cancel) { Q_UNUSED(cancel); }
    virtual void onUnload() {}

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    friend class FormSlotBase;
    FormSlotBase* slot_ = nullptr;
    bool unloading_ = false;
};

// Holds at most one loaded instance of a window.
class FormSlotBase {
public:
    virtual ~FormSlotBase();

    bool isLoaded() const { return !form_.isNull(); }

    // Query-unload, then the unload handler, then the window is destroyed.
    // Unloading a window that is not loaded (or is being unloaded) does
    // nothing.  Returns false when the query-unload handler kept it.
    bool unload();

    // Shows the window modeless, loading it first when needed, and brings
    // it to the front.
    void show();
    // Shows the window modally: returns when it has been hidden or
    // unloaded.
    void showModal();
    // Hides the window if it is loaded.
    void hide();

    Form* baseForm();

protected:
    virtual Form* create() = 0;
    QPointer<Form> form_;
};

template <class T> class FormSlot : public FormSlotBase {
public:
    // The loaded window; loads it first when needed.
    T* get() { return static_cast<T*>(baseForm()); }
    T* operator->() { return get(); }
    // The loaded window, or nullptr; never loads.
    T* loaded() const { return static_cast<T*>(form_.data()); }

protected:
    Form* create() override { return new T; }
};
