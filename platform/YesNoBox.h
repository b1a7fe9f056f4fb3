#pragma once

#include <QString>
#include <functional>

class QWidget;

// The modal Yes/No box with the question icon.  Its buttons read "Да" and
// "Нет" once the Russian translation of Qt is installed (see Application).
// Tests answer it through an answerer instead of a real box.
namespace yesnobox {

// True for Yes.
bool ask(QWidget* parent, const QString& prompt, const QString& title);

using Answerer = std::function<bool(const QString& prompt, const QString& title)>;
// Replaces the box; an empty function restores it.
void setAnswerer(Answerer answerer);

} // namespace yesnobox
