/*
 * Shows five values of the die-type record as plain texts beside a picture, and on OK hands the
 * texts back to the record in one call. The constructor fills the controls once from the record;
 * from then on the record is untouched until accept(). Sizes derive from the shared column width
 * and row height, and resizeEvent lays out the children from them. Both ways of closing clear the
 * status bar text before ending the dialog.
 */
#include "ui/conditions/binder_spring_dialog.h"

#include "model/conditions/die_type_checks.h"
#include "model/conditions/die_type_kinds.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/conditions/die_type_page.h"
#include "ui/conditions/heat_condition_page.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

} // namespace

// Keeps a reference to the record, which must outlive the dialog.
TypeDIES_Advanced_Dialog::TypeDIES_Advanced_Dialog(TypeDIES& record, std::int32_t unit, bool editable,
                                                   QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      record_(record), editable_(editable) {
    setObjectName(QStringLiteral("Dialog_TypeDIES_Advanced"));
    setModal(true);
    const TypeDIES_Advanced_Values v = TypeDIES_Advanced_Texts(record_, unit, Language_Index);
    setWindowTitle(Utf8(v.Caption));

    group_ = new QGroupBox(this);
    picture_ = new QLabel(this);
    picture_->setFixedSize(110, 170);
    picture_->setPixmap(TypeDIES_Picture(9, picture_->size()));
    for (std::size_t r = 0; r < edits_.size(); ++r) {
        labels_[r] = new QLabel(Utf8(v.Labels[r]), this);
        edits_[r] = new QLineEdit(QString::fromStdString(v.Values[r]), this);
        edits_[r]->setMaxLength(260);
    }
    // There are three unit boxes for five rows, so the last two rows go without. A row with an
    // empty unit text keeps an empty box with nothing selected.
    for (std::size_t r = 0; r < units_.size(); ++r) {
        units_[r] = new QComboBox(this);
        units_[r]->setFocusPolicy(Qt::TabFocus);
        if (!v.Units[r].empty()) units_[r]->addItem(Utf8(v.Units[r]));
        units_[r]->setCurrentIndex(v.Units[r].empty() ? -1 : 0);
    }
    ok_ = new QPushButton(Condition_Frame_Text("&OK", "확인(&O)"), this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(Condition_Frame_Text("&Cancel", "취소(&C)"), this);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &TypeDIES_Advanced_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &TypeDIES_Advanced_Dialog::reject);

    const int w = Press_Column_Width(), h = Press_Row_Height();
    // Halving and doubling rounds down to an even size: with w = 80 and h = 23 the width is 2 *
    // (465 / 2) = 464 and the height 268.
    setFixedSize(2 * ((6 * w - 15) / 2), 2 * ((11 * h + 15) / 2));
}

// Read-only, OK still ends with 1 but leaves the record as it was, so the result alone does not
// tell that values were stored.
void TypeDIES_Advanced_Dialog::accept() {
    if (editable_) {
        std::array<std::string, TYPEDIES_VALUE_ROWS> rows;
        for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = edits_[r]->text().toStdString();
        TypeDIES_Advanced_Accept(rows, record_);
    }
    Set_Status_Text(std::string());
    done(1);
}

void TypeDIES_Advanced_Dialog::reject() {
    Set_Status_Text(std::string());
    done(0);
}

void TypeDIES_Advanced_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = Press_Column_Width(), h = Press_Row_Height(), W = width(), B = height();
    picture_->move(5, 5);
    // The columns are worked out from the right edge. With w = 80, h = 23 and a 464 by 268 window,
    // gw is 339, unit_x 371, edit_x 287 and label_x 128, which leaves 155 for the label; rows
    // start at y = 15 and follow every 27 pixels.
    const int gx = 120, gy = 5, gw = W - gx - 5, gh = B - h - 15 - gy;
    group_->setGeometry(gx, gy, gw, gh);
    const int line = h + 4;
    const int unit_x = gx + gw - 8 - w, edit_x = unit_x - 4 - w, label_x = gx + 8;
    for (std::size_t r = 0; r < edits_.size(); ++r) {
        const int y = gy + 10 + static_cast<int>(r) * line;
        labels_[r]->setGeometry(label_x, y, edit_x - 4 - label_x, h);
        edits_[r]->setGeometry(edit_x, y, w, h);
        if (r < units_.size()) units_[r]->setGeometry(unit_x, y, w, h);
    }
    cancel_->setGeometry(W - w - 5, B - h - 5, w, h);
    ok_->setGeometry(W - 2 * w - 5, B - h - 5, w, h);
}

void TypeDIES_Advanced_Dialog::showEvent(QShowEvent* event) {
    // Placed at the first show and not again, so a dialog hidden and shown once more stays where
    // the user moved it. Without a parent the position is left to the window system.
    if (!placed_) {
        placed_ = true;
        // Centred on the window that opened it, kept on the screen.
        if (const QWidget* o = parentWidget()) {
            const QRect owner(o->mapToGlobal(QPoint(0, 0)), o->size());
            QRect frame(QPoint(0, 0), frameGeometry().size());
            frame.moveCenter(owner.center());
            move(Screen_Place(frame, o->screen()));
        }
    }
    QDialog::showEvent(event);
}
