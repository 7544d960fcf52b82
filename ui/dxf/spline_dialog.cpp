/*
 * Shows the drawing's splines and asks how they are to be converted. The constructor creates the
 * widgets, wires the buttons to Command, places the window and calls Fill, which loads the texts,
 * the settings and the spline list from DXF. Buttons, Enter and Esc all arrive at Command, whose
 * OK and Cancel branches end in Close. The layout is done in resizeEvent, which measures the
 * list's texts and therefore relies on Fill having run before the dialog is shown.
 */
#include "ui/dxf/spline_dialog.h"

#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_spline.h"
#include "model/dxf/dxf_spline_dialog.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int Spline_Dialog_Margin = 5;
// The control points in Spline_Picture are pixels of this size. The height is also that of the
// curve group, and the two lower groups start one margin below it.
constexpr int Picture_Width = 110;
constexpr int Picture_Height = 170;
constexpr int List_Columns = 6; // a hidden first column, then the five of the texts

// Only the pointer reaches fromUtf8, so the text must end with a zero byte.
QString Spline_Dialog_Text(DXF_Spline_Text_Id id) {
    return QString::fromUtf8(DXF_Spline_Text(id, Language_Index).data());
}

// Height unit of the dialog's rows.
int Spline_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 20; }

// The dialog's picture: a cubic spline over its control polygon, drawn with the conversion's own
// evaluation.
QPixmap Spline_Picture() {
    QPixmap pixmap(Picture_Width, Picture_Height);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Five control points as x, y pairs in picture pixels, y growing downward.
    const double ctrl[10] = {15, 150, 20, 40, 60, 120, 95, 20, 90, 145};
    // Degree 3 with 5 points needs 5 + 3 + 1 = 9 knots. The four equal knots at each end make the
    // curve start at the first control point (15, 150) and end at the last (90, 145).
    const double knots[9] = {0, 0, 0, 0, 1, 2, 2, 2, 2};
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    for (int k = 0; k + 1 < 5; ++k)
        painter.drawLine(QPointF(ctrl[2 * k], ctrl[2 * k + 1]), QPointF(ctrl[2 * k + 2], ctrl[2 * k + 3]));
    painter.setBrush(QColor(200, 60, 60));
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 5; ++k) painter.drawEllipse(QPointF(ctrl[2 * k], ctrl[2 * k + 1]), 3, 3);
    QPainterPath path;
    // The parameter runs over the knot range 0 to 2 in 100 steps; s = 50 gives 1, the inner knot.
    // A change of the knots' end value has to be followed in the factor 2.0.
    for (int s = 0; s <= 100; ++s) {
        double q[2];
        BSpline_Point_2D(5, 3, knots, ctrl, 2.0 * s / 100.0, q);
        if (s == 0)
            path.moveTo(q[0], q[1]);
        else
            path.lineTo(q[0], q[1]);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 70, 200), 2));
    painter.drawPath(path);
    return pixmap;
}

} // namespace

Dialog_DXF_Spline::Dialog_DXF_Spline(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    picture_ = new QLabel(this);
    curve_group_ = new QGroupBox(this);
    list_ = new QTableWidget(this);
    tolerance_group_ = new QGroupBox(this);
    relative_ = new QRadioButton(this);
    relative_edit_ = new QLineEdit(this);
    absolute_ = new QRadioButton(this);
    absolute_edit_ = new QLineEdit(this);
    convert_group_ = new QGroupBox(this);
    point_list_ = new QRadioButton(this);
    biarc_list_ = new QRadioButton(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    // The radio buttons lie over their group boxes, as the dialog's resource places them; each pair
    // is exclusive through its group.
    for (QWidget* w : {static_cast<QWidget*>(relative_), static_cast<QWidget*>(relative_edit_),
                       static_cast<QWidget*>(absolute_), static_cast<QWidget*>(absolute_edit_)})
        w->setParent(tolerance_group_);
    // After the change of parent a control's position counts from the corner of its group box, and
    // resizeEvent computes it that way.
    point_list_->setParent(convert_group_);
    biarc_list_->setParent(convert_group_);
    list_->setParent(curve_group_);
    ok_->setDefault(true);

    // The clicked signal comes from the user's click, not from setChecked, so code that checks a
    // radio button must call Command itself, as Fill does.
    connect(relative_, &QRadioButton::clicked, this, [this] { Command(IDC_SPLINE_RELATIVE); });
    connect(absolute_, &QRadioButton::clicked, this, [this] { Command(IDC_SPLINE_ABSOLUTE); });
    connect(ok_, &QPushButton::clicked, this, [this] { Command(IDC_SPLINE_OK); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command(IDC_SPLINE_CANCEL); });

    // Client area 5 w + 60 by 15 h at the placement of the last property dialog, kept on the screen.
    const int width = 5 * Dialog_Placement.W + 60;
    const int height = 15 * Spline_Dialog_Row_Height();
    setFixedSize(width, height);
    QRect place(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1], width, height);
    // The owner's screen decides, not the one holding the saved place: a place saved on another
    // monitor is pulled onto the owner's screen.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        place.moveLeft(std::clamp(place.left(), free.left(), std::max(free.left(), free.right() - width)));
        place.moveTop(std::clamp(place.top(), free.top(), std::max(free.top(), free.bottom() - height)));
    }
    move(place.topLeft());
    Fill();
}

// Expects the widgets to exist already. It reads DXF without writing to it; the settings are
// handed on only through the OK branch of Command.
void Dialog_DXF_Spline::Fill() {
    picture_->setPixmap(Spline_Picture());

    setWindowTitle(Spline_Dialog_Text(SPLINE_TEXT_CAPTION));
    curve_group_->setTitle(Spline_Dialog_Text(SPLINE_TEXT_GROUP_CURVE));
    tolerance_group_->setTitle(Spline_Dialog_Text(SPLINE_TEXT_GROUP_TOLERANCE));
    convert_group_->setTitle(Spline_Dialog_Text(SPLINE_TEXT_GROUP_CONVERT));
    relative_->setText(Spline_Dialog_Text(SPLINE_TEXT_RELATIVE));
    absolute_->setText(Spline_Dialog_Text(SPLINE_TEXT_ABSOLUTE));
    point_list_->setText(Spline_Dialog_Text(SPLINE_TEXT_POINT_LIST));
    biarc_list_->setText(Spline_Dialog_Text(SPLINE_TEXT_BIARC_LIST));
    ok_->setText(Spline_Dialog_Text(SPLINE_TEXT_OK));
    cancel_->setText(Spline_Dialog_Text(SPLINE_TEXT_CANCEL));

    // Both edits start with the same number, and the sign of the stored tolerance picks the mode:
    // 0.001 selects relative, while zero or a negative value selects absolute.
    const QString tolerance = QString::fromStdString(DXF_Spline_Tolerance_Text(DXF.Spline_Tol));
    relative_edit_->setText(tolerance);
    absolute_edit_->setText(tolerance);
    if (DXF.Spline_Tol > 0.0) {
        relative_->setChecked(true);
        // Enables the edit that belongs to the checked button and disables the other.
        Command(IDC_SPLINE_RELATIVE);
    } else {
        absolute_->setChecked(true);
        Command(IDC_SPLINE_ABSOLUTE);
    }
    (DXF.Spline_Kind == 0 ? biarc_list_ : point_list_)->setChecked(true);

    list_->clear();
    list_->setColumnCount(List_Columns);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(true);
    list_->verticalHeader()->hide();
    // The labels create the header items that the next loop dereferences, so they come after
    // clear, which deletes header items, and before the alignment.
    list_->setHorizontalHeaderLabels(
        {QString(), Spline_Dialog_Text(SPLINE_TEXT_COLUMN_TYPE),
         Spline_Dialog_Text(SPLINE_TEXT_COLUMN_DEGREE), Spline_Dialog_Text(SPLINE_TEXT_COLUMN_CONTROL_POINTS),
         Spline_Dialog_Text(SPLINE_TEXT_COLUMN_KNOTS), Spline_Dialog_Text(SPLINE_TEXT_COLUMN_FIT_POINTS)});
    for (int c = 1; c < List_Columns; ++c)
        list_->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const DXF_Spline_Group& s = DXF.Spline;
    // A negative count gives an empty list, and the loop below then does not run either.
    list_->setRowCount(std::max(s.nSpline, 0));
    // Splines count from 1 and table rows from 0, so spline 1 goes to row 0.
    for (int i = 1; i <= s.nSpline; ++i) {
        // An array shorter than the spline count yields 0: with three splines and two entries in
        // nFit, the third row shows 0 fit points.
        const auto at = [](const auto& a, int i) { return i <= a.Count() ? static_cast<int>(a(i)) : 0; };
        const QString cells[List_Columns] = {QString(),
                                             QString::fromUtf8(DXF_Spline_Type_Text(at(s.Flags, i)).data()),
                                             QString::number(at(s.nDeg, i)),
                                             QString::number(at(s.nCPS, i)),
                                             QString::number(at(s.nKnt, i)),
                                             QString::number(at(s.nFit, i))};
        for (int c = 0; c < List_Columns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes it with the row.
            list_->setItem(i - 1, c, item);
        }
    }
    // Leaves no cell current, so the list opens without a marked row.
    list_->setCurrentCell(-1, -1);
}

// Dispatches a control identifier; unknown ones are ignored. The standard IDOK and IDCANCEL act
// like the dialog's own buttons.
void Dialog_DXF_Spline::Command(int id) {
    switch (id) {
    case IDC_SPLINE_OK:
    case IDOK:
        // Both texts are passed along with the flag that tells which mode is checked. A result of
        // zero or less keeps the dialog open with the entries as typed.
        if (DXF_Spline_Dialog_OK(DXF, relative_->isChecked(), relative_edit_->text().toStdString(),
                                 absolute_edit_->text().toStdString(), point_list_->isChecked()) > 0)
            Close(1);
        break;
    case IDC_SPLINE_CANCEL:
    case IDCANCEL:
        Close(0);
        break;
    // This branch and the next switch only the edits. They do not check the radio button, so a
    // direct caller has to do that too, or OK will still see the old mode.
    case IDC_SPLINE_RELATIVE:
        relative_edit_->setEnabled(true);
        absolute_edit_->setEnabled(false);
        break;
    case IDC_SPLINE_ABSOLUTE:
        relative_edit_->setEnabled(false);
        absolute_edit_->setEnabled(true);
        break;
    default:
        break;
    }
}

// Without this override QDialog's accept would close the dialog without running the checks.
void Dialog_DXF_Spline::accept() { Command(IDC_SPLINE_OK); }
void Dialog_DXF_Spline::reject() { Command(IDC_SPLINE_CANCEL); }

// Ends with done rather than accept or reject, because those lead back through Command to here and
// would recurse without end. The frame is recorded first, as done hides the dialog.
void Dialog_DXF_Spline::Close(int result) {
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
    done(result);
}

void Dialog_DXF_Spline::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    const int unit = Spline_Dialog_Row_Height();
    picture_->setGeometry(Spline_Dialog_Margin, Spline_Dialog_Margin, Picture_Width, Picture_Height);
    // 5 + 110 + 5 = 120; at a width of 460 the curve group gets 460 - 120 - 5 = 335.
    const int list_left = Spline_Dialog_Margin + Picture_Width + Spline_Dialog_Margin;
    curve_group_->setGeometry(list_left, Spline_Dialog_Margin, w - list_left - Spline_Dialog_Margin,
                              Picture_Height);
    // The height of the group title's font, used to keep the controls of all three groups below
    // their titles.
    const int title = curve_group_->fontMetrics().height();
    list_->setGeometry(Spline_Dialog_Margin, title + Spline_Dialog_Margin,
                       curve_group_->width() - 2 * Spline_Dialog_Margin,
                       curve_group_->height() - title - 2 * Spline_Dialog_Margin);
    // The hidden first column, then five columns sharing the list's width less a vertical scroll bar
    // and the list's edges; a column never gets less than its title and texts need, the room left over is
    // shared evenly.
    const int client = list_->width() - 2 * list_->frameWidth() -
                       list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    list_->setColumnWidth(0, 0);
    list_->setColumnHidden(0, true);
    int need[List_Columns] = {};
    int total = 0;
    const QFontMetrics header = list_->horizontalHeader()->fontMetrics();
    const QFontMetrics cells = list_->fontMetrics();
    // Room around a text, tied to the header font so that it grows with larger fonts.
    const int pad = header.height() + 4;
    for (int c = 1; c < List_Columns; ++c) {
        // Hides the outer title, the font height, inside this loop; after the loop the name means
        // the height again.
        const QTableWidgetItem* title = list_->horizontalHeaderItem(c);
        need[c] = std::max(10, (title ? header.horizontalAdvance(title->text()) : 0) + pad);
        for (int r = 0; r < list_->rowCount(); ++r)
            if (const QTableWidgetItem* item = list_->item(r, c))
                need[c] = std::max(need[c], cells.horizontalAdvance(item->text()) + pad);
        total += need[c];
    }
    // With 300 pixels available and 240 needed, each of the five columns gains 60 / 5 = 12. When
    // the texts need more than there is, the spare is 0 and the columns keep their needed width,
    // so the list scrolls sideways.
    const int spare = std::max(0, client - total) / (List_Columns - 1);
    for (int c = 1; c < List_Columns; ++c) list_->setColumnWidth(c, need[c] + spare);

    // Two groups and three margins fill the width: 460 gives (460 - 15) / 2 = 222, and the second
    // group starts at 10 + 222 = 232.
    const int half = (w - 3 * Spline_Dialog_Margin) / 2;
    const int top = Picture_Height + Spline_Dialog_Margin;
    // Holds two rows below the title: with a unit of 20 and a title of 16 the height is 68, the
    // rows start at 18 and 40, and the second ends at 60.
    const int group_height = 3 * unit + title / 2;
    tolerance_group_->setGeometry(Spline_Dialog_Margin, top, half, group_height);
    convert_group_->setGeometry(2 * Spline_Dialog_Margin + half, top, half, group_height);
    const int row1 = title + Spline_Dialog_Margin / 2;
    const int row2 = row1 + unit + Spline_Dialog_Margin / 2;
    // The radio button gets half of what three margins leave, and the edit takes the rest with any
    // odd pixel: 222 gives 103 and 104.
    const int radio = (half - 3 * Spline_Dialog_Margin) / 2;
    relative_->setGeometry(Spline_Dialog_Margin, row1, radio, unit);
    relative_edit_->setGeometry(2 * Spline_Dialog_Margin + radio, row1,
                                half - 3 * Spline_Dialog_Margin - radio, unit);
    absolute_->setGeometry(Spline_Dialog_Margin, row2, radio, unit);
    absolute_edit_->setGeometry(2 * Spline_Dialog_Margin + radio, row2,
                                half - 3 * Spline_Dialog_Margin - radio, unit);
    point_list_->setGeometry(Spline_Dialog_Margin, row1, half - 2 * Spline_Dialog_Margin, unit);
    biarc_list_->setGeometry(Spline_Dialog_Margin, row2, half - 2 * Spline_Dialog_Margin, unit);

    const int button = std::max(Dialog_Placement.W, 60);
    // The buttons hang from the bottom edge, not from the groups: a height of 300 and a unit of 20
    // put them at 273 to 295.
    const int button_top = h - Spline_Dialog_Margin - unit - 2;
    cancel_->setGeometry(w - Spline_Dialog_Margin - button, button_top, button, unit + 2);
    // OK stands one margin to the left of Cancel, which keeps the right edge.
    ok_->setGeometry(w - 2 * Spline_Dialog_Margin - 2 * button, button_top, button, unit + 2);
}

int DXF_Spline_Proc(QWidget* owner) {
    Dialog_DXF_Spline dialog(owner);
    return dialog.exec() > 0 ? 1 : 0;
}
