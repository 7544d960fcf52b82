/*
 * Builds a line edit with a small up and down arrow beside it and can route the field's Up and
 * Down keys to those arrows. The buttons do nothing to the value here: the caller connects to
 * their clicks, and a key press arrives there as the same click.
 */
#include "ui/common/spin_edit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Passes the Up and Down keys of a field to its arrows.
class Arrow_Keys : public QObject {
public:
    Arrow_Keys(QObject* parent, QToolButton* up, QToolButton* down) : QObject(parent), up_(up), down_(down) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            QToolButton* arrow = key == Qt::Key_Up ? up_ : key == Qt::Key_Down ? down_ : nullptr;
            if (arrow != nullptr) {
                if (arrow->isEnabled()) arrow->click();
                // The key is consumed even when its arrow is disabled, so the field does not see
                // it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QToolButton* up_;
    QToolButton* down_;
};

QToolButton* Arrow(QWidget* parent, Qt::ArrowType type, bool focus) {
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    // Holding the mouse button down on an arrow repeats its click.
    b->setAutoRepeat(true);
    if (!focus) b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(16, 11);
    return b;
}

} // namespace

// The three references are outputs. The widgets belong to the returned box, so the pointers hold
// only as long as it does.
QWidget* Spin_Edit_Box(QWidget* parent, QLineEdit*& edit, QToolButton*& up, QToolButton*& down,
                       bool arrow_keys) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    edit = new QLineEdit(box);
    // With arrow_keys the buttons take no focus, so clicking one leaves the focus where it was.
    up = Arrow(box, Qt::UpArrow, !arrow_keys);
    down = Arrow(box, Qt::DownArrow, !arrow_keys);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);
    row->addWidget(edit, 1);
    row->addLayout(arrows);
    // The filter is a child of the edit and is deleted with it.
    if (arrow_keys) edit->installEventFilter(new Arrow_Keys(edit, up, down));
    return box;
}
