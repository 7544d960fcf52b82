/*
 * Builds and runs the modal dialog that edits the flow grid settings of a PST_Flow_2D record held
 * by reference. Control values travel as a Flow_Grid_Form: Show_Form puts one into the widgets and
 * keeps it in shown_, and Form() reads the widgets back over that copy. Model functions load,
 * change and check the form. A successful accept and a reject both end in done(), which stores the
 * window frame and closes the record once. Flow_Grid_Dialog_Run takes the backup before
 * constructing the dialog, because the constructor already hands the record to Flow_Grid_Open.
 */
#include "ui/post_view/flow_grid_dialog.h"

#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "ui/common/screen_place.h"
#include "ui/common/spin_edit.h"
#include "ui/common/typed_field_refusal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The key the running dialog leaves in the record (the user interface knows only one such dialog).
constexpr std::int32_t FLOW_GRID_DIALOG_KEY = 1;
// Pixel size of a family picture; the check boxes use the same size for their icons, so the two
// must change together.
constexpr int FLOW_GRID_DIALOG_PICTURE_W = 56;
constexpr int FLOW_GRID_DIALOG_PICTURE_H = 40;

QString Flow_Grid_Dialog_Text(Flow_Grid_Text id) {
    return QString::fromStdString(Flow_Grid_Text_Of(id, Language_Index));
}

// The picture of a line family (0 horizontal, 1 vertical, 2 rotational) of a pattern: a section with
// lines over its whole area (Full) or only next to its edges (Boundary).
QPixmap Family_Picture(int family, bool full) {
    QPixmap pixmap(FLOW_GRID_DIALOG_PICTURE_W, FLOW_GRID_DIALOG_PICTURE_H);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF section(4, 4, FLOW_GRID_DIALOG_PICTURE_W - 8, FLOW_GRID_DIALOG_PICTURE_H - 8);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(210, 225, 240));
    p.drawRect(section);
    // Lines only: a filled ring would cover the smaller rings drawn before it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    const int n = 6;
    for (int i = 1; i < n; ++i) {
        // Lines sit at sixths of the section, i = 1 to 5. Boundary keeps the first and last: with
        // a section 32 high starting at 4, horizontal lines remain at y = 9.33 and 30.67.
        const bool near_edge = i == 1 || i == n - 1;
        if (!full && !near_edge) continue;
        const double t = static_cast<double>(i) / n;
        if (family == 0) {
            const double y = section.top() + t * section.height();
            p.drawLine(QPointF(section.left(), y), QPointF(section.right(), y));
        } else if (family == 1) {
            const double x = section.left() + t * section.width();
            p.drawLine(QPointF(x, section.top()), QPointF(x, section.bottom()));
        } else {
            // The vertical radius grows with t and the horizontal one is scaled by the section's
            // aspect. For i = 5 in the 48 x 32 section this gives 13.33 and 20.
            const double r = t * section.height() / 2;
            // For rings i = 1 is the innermost one, not an edge line, so Boundary drops it and
            // keeps just the outermost.
            if (!full && i != n - 1) continue;
            p.drawEllipse(section.center(), r * section.width() / section.height(), r);
        }
    }
    return pixmap;
}

// The options picture of the advanced part: a grid of lines with their knots.
QPixmap Options_Picture() {
    QPixmap pixmap(2 * FLOW_GRID_DIALOG_PICTURE_W, 2 * FLOW_GRID_DIALOG_PICTURE_H);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(6, 6, pixmap.width() - 12, pixmap.height() - 12);
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    // Five lines each way, the first and last on the border of the area: 100 x 68 pixels here, so
    // steps of 25 and 17.
    for (int i = 0; i <= 4; ++i) {
        const double y = area.top() + i * area.height() / 4, x = area.left() + i * area.width() / 4;
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    // Knots come after the lines so that they lie on top of the crossings.
    p.setBrush(QColor(40, 40, 200));
    p.setPen(Qt::NoPen);
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            p.drawEllipse(QPointF(area.left() + i * area.width() / 4, area.top() + j * area.height() / 4),
                          2.5, 2.5);
    return pixmap;
}

} // namespace

Flow_Grid_Dialog::Flow_Grid_Dialog(PST_Flow_2D& grid, QWidget* parent) : QDialog(parent), grid_(grid) {
    setWindowTitle(Flow_Grid_Dialog_Text(Flow_Grid_Text::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A remembered cell width sets the minimum button width; zero or less means none is stored and
    // the default applies.
    const int b = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    // The layout holds the window at its size hint, so the dialog shrinks and grows by itself when
    // lower_ is hidden or shown.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(5);
    pattern_ = new QComboBox(this);
    pattern_->addItem(Flow_Grid_Dialog_Text(Flow_Grid_Text::Full));
    pattern_->addItem(Flow_Grid_Dialog_Text(Flow_Grid_Text::Boundary));
    top->addWidget(pattern_, 0, 1, 1, 2);
    const Flow_Grid_Text names[3] = {Flow_Grid_Text::Horizontal, Flow_Grid_Text::Vertical,
                                     Flow_Grid_Text::Rotational};
    for (int k = 0; k < 3; ++k) {
        group_[k] = new QGroupBox(Flow_Grid_Dialog_Text(names[k]), this);
        auto* column = new QVBoxLayout(group_[k]);
        check_[k] = new QCheckBox(group_[k]);
        check_[k]->setIconSize(QSize(FLOW_GRID_DIALOG_PICTURE_W, FLOW_GRID_DIALOG_PICTURE_H));
        column->addWidget(check_[k], 0, Qt::AlignHCenter);
        // Fills count_, up_ and down_ for this family; the connections below need these pointers
        // set.
        column->addWidget(Spin_Edit_Box(group_[k], count_[k], up_[k], down_[k], false));
        top->addWidget(group_[k], 1, k);
        const int family = k;
        // Count_Max is read at click time, so the limit follows the form shown last. The floor of
        // 1 keeps the range valid for std::clamp: a maximum of 0 gives 1 to 1.
        connect(up_[k], &QToolButton::clicked, this,
                [this, family] { Step(count_[family], 1, 1, std::max(1, shown_.Count_Max[family])); });
        connect(down_[k], &QToolButton::clicked, this,
                [this, family] { Step(count_[family], -1, 1, std::max(1, shown_.Count_Max[family])); });
    }
    // The rotational family is never offered.
    check_[2]->setEnabled(false);
    for (int k = 0; k < 2; ++k)
        connect(check_[k], &QCheckBox::toggled, this, [this, k](bool on) {
            count_[k]->setEnabled(on);
            up_[k]->setEnabled(on);
            down_[k]->setEnabled(on);
        });
    outer->addLayout(top);

    auto* buttons = new QHBoxLayout;
    advanced_ = new QPushButton(this);
    ok_ = new QPushButton(Flow_Grid_Dialog_Text(Flow_Grid_Text::OK), this);
    cancel_ = new QPushButton(Flow_Grid_Dialog_Text(Flow_Grid_Text::Cancel), this);
    ok_->setDefault(true);
    for (QPushButton* p : {advanced_, ok_, cancel_}) {
        p->setMinimumWidth(b);
        buttons->addWidget(p);
    }
    outer->addLayout(buttons);

    lower_ = new QWidget(this);
    auto* lower = new QHBoxLayout(lower_);
    lower->setContentsMargins(0, 0, 0, 0);
    picture_ = new QLabel(lower_);
    picture_->setPixmap(Options_Picture());
    picture_->setFrameShape(QFrame::StyledPanel);
    lower->addWidget(picture_);
    auto* right = new QVBoxLayout;
    auto* width_group = new QGroupBox(Flow_Grid_Dialog_Text(Flow_Grid_Text::Line_Width), lower_);
    auto* width_column = new QVBoxLayout(width_group);
    // Radio buttons exclude each other within one parent, so the width choice and the line pattern
    // need separate group boxes as parents.
    automatic_ = new QRadioButton(Flow_Grid_Dialog_Text(Flow_Grid_Text::Automatic), width_group);
    user_ = new QRadioButton(Flow_Grid_Dialog_Text(Flow_Grid_Text::User_Defined), width_group);
    width_column->addWidget(automatic_);
    width_column->addWidget(user_);
    QWidget* width_box = Spin_Edit_Box(width_group, width_, width_up_, width_down_, false);
    width_column->addWidget(width_box);
    connect(width_up_, &QToolButton::clicked, this, [this] { Step(width_, 1, 1, 10); });
    connect(width_down_, &QToolButton::clicked, this, [this] { Step(width_, -1, 1, 10); });
    // Picking Automatic unchecks this button and so hides the box too; no second connection is
    // needed.
    connect(user_, &QRadioButton::toggled, width_box, &QWidget::setVisible);
    auto* pattern_group = new QGroupBox(Flow_Grid_Dialog_Text(Flow_Grid_Text::Pattern), lower_);
    auto* pattern_column = new QVBoxLayout(pattern_group);
    const Flow_Grid_Text lines[3] = {Flow_Grid_Text::Line, Flow_Grid_Text::Line_Knot, Flow_Grid_Text::Banded};
    for (int k = 0; k < 3; ++k) {
        line_[k] = new QRadioButton(Flow_Grid_Dialog_Text(lines[k]), pattern_group);
        pattern_column->addWidget(line_[k]);
    }
    // A disabled button can still be checked from code, so a record that holds this pattern shows
    // it and Form() returns it.
    line_[2]->setEnabled(false);
    right->addWidget(width_group);
    right->addWidget(pattern_group);
    lower->addLayout(right, 1);
    outer->addWidget(lower_);

    // The activated signal comes from a user's pick, not from setCurrentIndex, so the Show_Form
    // call below does not start this handler again. Form() already carries the new index when the
    // model adjusts the other fields to it.
    connect(pattern_, &QComboBox::activated, this, [this](int index) {
        Flow_Grid_Form form = Form();
        Flow_Grid_Pattern_Change(grid_, form, index);
        Show_Form(form);
    });
    connect(advanced_, &QPushButton::clicked, this, &Flow_Grid_Dialog::Toggle_Layout);
    connect(ok_, &QPushButton::clicked, this, &Flow_Grid_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &Flow_Grid_Dialog::reject);

    // The record's layout state decides the first layout; then the controls show the record.
    const bool advanced = Flow_Grid_Open(grid_, FLOW_GRID_DIALOG_KEY);
    lower_->setVisible(advanced);
    advanced_->setText(Flow_Grid_Dialog_Text(advanced ? Flow_Grid_Text::Basic : Flow_Grid_Text::Advanced));
    Show_Form(Flow_Grid_Form_Load(grid_));
    // Placed last, when the layout and the control contents that determine the window size are
    // set.
    Move_To_Last_Dialog_Place(this);
}

// The fallback low - delta makes the first click on an empty edit land on low for either arrow:
// with low 1, up gives 0 + 1 and down gives 2 - 1. At a limit the value stays, as 10 + 1 is
// clamped to 10 for the width. Only the edit changes; Form() picks the number up later.
void Flow_Grid_Dialog::Step(QLineEdit* edit, int delta, int low, int high) {
    // The arrows step from the number the edit holds, from the lowest when it holds none.
    const int v =
        std::clamp(Typed_Whole_Of(edit->text().toStdString()).value_or(low - delta) + delta, low, high);
    edit->setText(QString::number(v));
}

void Flow_Grid_Dialog::Show_Pictures() {
    const bool full = pattern_->currentIndex() == 0;
    for (int k = 0; k < 3; ++k) check_[k]->setIcon(QIcon(Family_Picture(k, full)));
}

void Flow_Grid_Dialog::Show_Form(const Flow_Grid_Form& form) {
    // Kept whole because some fields, such as Count_Max and the enabled flags, cannot be read back
    // from the widgets; Form() starts from this copy.
    shown_ = form;
    pattern_->setCurrentIndex(form.Pattern);
    pattern_->setEnabled(form.Pattern_Enabled);
    for (int k = 0; k < 3; ++k) {
        // Silences the toggled handler, so the enabled state of the count controls comes from
        // Count_Enabled and not from the check mark.
        const QSignalBlocker block(check_[k]);
        check_[k]->setChecked(form.Checked[k]);
        check_[k]->setEnabled(form.Check_Enabled[k]);
        count_[k]->setText(QString::fromStdString(form.Count_Text[k]));
        count_[k]->setEnabled(form.Count_Enabled[k]);
        up_[k]->setEnabled(form.Count_Enabled[k]);
        down_[k]->setEnabled(form.Count_Enabled[k]);
    }
    width_->setText(QString::fromStdString(form.Width_Text));
    (form.Automatic ? automatic_ : user_)->setChecked(true);
    // Set explicitly because the toggled signal of user_ may not come: on first load with
    // Automatic, user_ was unchecked before and stays so.
    width_->parentWidget()->setVisible(!form.Automatic);
    // Clamped to stay inside line_: a stored 5 checks the third button, and Form() then returns 2.
    line_[std::clamp(form.Line_Pattern, 0, 2)]->setChecked(true);
    Show_Pictures();
}

Flow_Grid_Form Flow_Grid_Dialog::Form() const {
    Flow_Grid_Form form = shown_;
    form.Pattern = pattern_->currentIndex();
    for (int k = 0; k < 3; ++k) {
        form.Checked[k] = check_[k]->isChecked();
        form.Count_Text[k] = count_[k]->text().toStdString();
    }
    form.Automatic = automatic_->isChecked();
    form.Width_Text = width_->text().toStdString();
    form.Line_Pattern = line_[0]->isChecked() ? 0 : line_[1]->isChecked() ? 1 : 2;
    return form;
}

// The layout state lives in the record, and the widgets follow the returned value. The form is not
// reloaded, so numbers typed but not yet confirmed survive the switch.
void Flow_Grid_Dialog::Toggle_Layout() {
    const bool advanced = Flow_Grid_Layout_Toggle(grid_);
    lower_->setVisible(advanced);
    advanced_->setText(Flow_Grid_Dialog_Text(advanced ? Flow_Grid_Text::Basic : Flow_Grid_Text::Advanced));
}

void Flow_Grid_Dialog::accept() {
    int refused = -1;
    if (!Flow_Grid_OK(grid_, Form(), &refused)) {
        // The refused field is either the width constant or an index into count_; -1 means no
        // field to go to, and the dialog just stays open.
        if (refused >= 0) Typed_Field_Focus(refused == FLOW_GRID_FIELD_WIDTH ? width_ : count_[refused]);
        return;
    }
    QDialog::accept();
}

void Flow_Grid_Dialog::reject() {
    // Must precede QDialog::reject, which calls done() and there Flow_Grid_Close; the record is
    // restored while it is still open.
    Flow_Grid_Cancel(grid_);
    QDialog::reject();
}

void Flow_Grid_Dialog::done(int result) {
    // The guard makes a repeated call harmless to the record: frame and close are handled once.
    // The frame is taken before QDialog::done hides the window.
    if (!closed_) {
        closed_ = true;
        Record_Dialog_Frame(*this);
        Flow_Grid_Close(grid_);
    }
    QDialog::done(result);
}

int Flow_Grid_Dialog_Run(QWidget* parent) {
    // Copied first, so that Cancel returns to the state before Flow_Grid_Open touched the record.
    Flow_Grid_Copy(PST.Flow2D, Flow_Grid_Backup);
    Flow_Grid_Dialog dialog(PST.Flow2D, parent);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
