/*
 * Edits four grid counts in a fixed-size modal window, taking them from AutoGrid_Request into
 * counts_ and writing them back only from accept. Labels rebuilds the texts, the mode list and the
 * fields from counts_, and Mode_Changed then switches the fields between shown and typed.
 * Placement is left to resizeEvent. OK, Cancel and the close box all end in Close, which records
 * the window's frame once and passes the result to the modal loop.
 */
#include "ui/bodies/auto_grid_dialog.h"

#include "model/bodies/auto_grid.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/common/typed_field_refusal.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int Margin = 5;

QString Auto_Grid_Dialog_Text(AutoGrid_Text_Id id) {
    return QString::fromUtf8(AutoGrid_Text(id, Language_Index).data());
}

// A shared width that is not positive falls back to the default cell, so the window cannot
// collapse.
int Auto_Grid_Dialog_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Row_Height() { return Menu_Height > 0 ? Menu_Height : 20; }

} // namespace

Dialog_AutoGrid::Dialog_AutoGrid(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    mode_ = new QComboBox(this);
    flow_group_ = new QGroupBox(this);
    grid_group_ = new QGroupBox(this);
    for (int k = 0; k < 4; ++k) {
        label_[k] = new QLabel(this);
        edit_[k] = new QLineEdit(this);
    }
    default_ = new QPushButton(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    ok_->setDefault(true);
    default_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] { Mode_Changed(); });
    // Passes 0 where the constructor passes 1, then lets Labels carry the new counts to the list
    // and the fields; text typed before is lost.
    connect(default_, &QPushButton::clicked, this, [this] {
        AutoGrid_Defaults(counts_, document_, 0);
        Labels();
    });
    connect(ok_, &QPushButton::clicked, this, &Dialog_AutoGrid::accept);
    connect(cancel_, &QPushButton::clicked, this, &Dialog_AutoGrid::reject);

    document_ = AutoGrid_Request.Document;
    // The copy comes before AutoGrid_Defaults, which works on counts_ in place.
    std::copy(AutoGrid_Request.Counts, AutoGrid_Request.Counts + 4, counts_);
    AutoGrid_Defaults(counts_, document_, 1);
    Labels();

    // Client area 3 w by 9 h + 56 at the place of the last property dialog, kept on the screen.
    setFixedSize(3 * Auto_Grid_Dialog_Unit_W(), 9 * Row_Height() + 56);
    Move_To_Last_Dialog_Place(this);
    Keep_On_Screen(this);
}

void Dialog_AutoGrid::Labels() {
    setWindowTitle(Auto_Grid_Dialog_Text(AutoGrid_Text_Id::Caption));
    flow_group_->setTitle(Auto_Grid_Dialog_Text(AutoGrid_Text_Id::Flow_Lines));
    grid_group_->setTitle(Auto_Grid_Dialog_Text(AutoGrid_Text_Id::Regular_Grid));
    for (int k = 0; k < 4; ++k)
        label_[k]->setText(
            Auto_Grid_Dialog_Text(k % 2 == 0 ? AutoGrid_Text_Id::Horizontal : AutoGrid_Text_Id::Vertical));
    default_->setText(Auto_Grid_Dialog_Text(AutoGrid_Text_Id::Default));
    ok_->setText(Auto_Grid_Dialog_Text(AutoGrid_Text_Id::OK));
    cancel_->setText(Auto_Grid_Dialog_Text(AutoGrid_Text_Id::Cancel));
    {
        // Clearing and refilling the list would emit currentIndexChanged and run Mode_Changed on a
        // half-filled list; the signals stay blocked to the end of this block, and Mode_Changed is
        // then called once by hand.
        const QSignalBlocker quiet(mode_);
        mode_->clear();
        mode_->addItem(Auto_Grid_Dialog_Text(AutoGrid_Text_Id::Automatic));
        mode_->addItem(Auto_Grid_Dialog_Text(AutoGrid_Text_Id::User_Defined));
        mode_->setCurrentIndex(AutoGrid_Automatic(counts_) ? 0 : 1);
    }
    Mode_Changed();
    for (int k = 0; k < 4; ++k) edit_[k]->setText(QString::number(AutoGrid_Magnitude(counts_[k])));
}

// Automatic counts are the rule's: shown, not typed, on the window's colour as read-only fields are.
void Dialog_AutoGrid::Mode_Changed() {
    const bool read_only = mode_->currentIndex() == 0;
    for (QLineEdit* e : edit_) {
        e->setReadOnly(read_only);
        // Starts from the dialog's own palette each time, so going back to typed counts also
        // brings back the normal field colour.
        QPalette colours = palette();
        if (read_only) colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        e->setPalette(colours);
    }
}

void Dialog_AutoGrid::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int L = Margin, T = Margin, R = width() - Margin, B = height() - Margin;
    const int S = Row_Height();
    // H is half the inner width, h the same less 5 pixels at either side. At width 300, h is 140:
    // labels span 10 to 150 and fields 150 to 290.
    const int H = (R - L) / 2, h = (R - L - 10) / 2;
    mode_->setGeometry(R - H, T, H, S);
    flow_group_->setGeometry(L, T + S + 5, R - L, 3 * S);
    grid_group_->setGeometry(L, T + 5 * S - 5, R - L, 3 * S);
    // Both groups put their first row S - 5 below their top. With S = 20 the groups start at 30
    // and 100, the rows at 45, 65, 115 and 135.
    const int rows[4] = {T + 2 * S, T + 3 * S, T + 6 * S - 10, T + 7 * S - 10};
    for (int k = 0; k < 4; ++k) {
        label_[k]->setGeometry(L + 5, rows[k], h, S);
        edit_[k]->setGeometry(R - 5 - h, rows[k], h, S);
    }
    default_->setGeometry(L + H, B - 3 * S, R - L - H, S);
    ok_->setGeometry(L, B - S, H, S);
    cancel_->setGeometry(L + H, B - S, R - L - H, S);
}

void Dialog_AutoGrid::accept() {
    std::array<std::string, 4> fields;
    for (int k = 0; k < 4; ++k) fields[static_cast<std::size_t>(k)] = edit_[k]->text().toStdString();
    int refused = -1;
    // A refusal keeps the dialog open and the request unchanged; refused stays -1 unless the check
    // names a field to return to.
    if (!AutoGrid_Check_Input(fields, mode_->currentIndex() == 0, counts_, &refused)) {
        if (refused >= 0) Typed_Field_Focus(edit_[refused]);
        return;
    }
    std::copy(counts_, counts_ + 4, AutoGrid_Request.Counts);
    Close(1);
}

void Dialog_AutoGrid::reject() { Close(0); }

void Dialog_AutoGrid::closeEvent(QCloseEvent* event) {
    Close(0);
    event->accept();
}

// closed_ keeps the frame and the status line from being handled twice if closing is entered
// again, while done still runs.
void Dialog_AutoGrid::Close(int result) {
    if (!closed_) {
        closed_ = true;
        Record_Dialog_Frame(*this);
        Set_Status_Text(std::string());
    }
    done(result);
}

int AutoGrid_Dialog_Run(QWidget* owner) {
    Dialog_AutoGrid dialog(owner);
    return dialog.exec() == 1 ? 1 : 0;
}
