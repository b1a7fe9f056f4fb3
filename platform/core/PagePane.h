#pragma once

#include <QString>

// A pane that shows one local HTML page, opened by its path literal.
class PagePane {
public:
    virtual ~PagePane() = default;
    virtual void ShowPage(const QString& file) = 0;
    // The literal of the page opened last by ShowPage.
    virtual QString CurrentPage() const = 0;
};
