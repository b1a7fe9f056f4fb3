#include "platform/YesNoBox.h"

#include <QMessageBox>

namespace yesnobox {

namespace {
Answerer& answerer() {
    static Answerer a;
    return a;
}
} // namespace

bool ask(QWidget* parent, const QString& prompt, const QString& title) {
    if (answerer())
        return answerer()(prompt, title);
    QMessageBox box(QMessageBox::Question, title, prompt, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void setAnswerer(Answerer a) {
    answerer() = std::move(a);
}

} // namespace yesnobox
