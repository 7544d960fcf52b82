/*
 * Lets the user choose one of five basic bodies by picture button and type its sizes, working on
 * work_, a copy of the global AutoShape. Set_Labels fills the window from that copy, and
 * Shape_Command relabels and shows the rows the chosen shape needs. accept gathers buttons and
 * fields into an AutoShape_Input, has AutoShape_Check read it into a second copy, and replaces
 * AutoShape only if that succeeds. done is the common way out and records the window's frame.
 */
#include "ui/bodies/auto_shape_dialog.h"

#include "base/text_helpers.h"
#include "model/records/project_info.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int MARGIN = 5;
constexpr int PICTURE = 48;
constexpr int DEFAULT_ROW_HEIGHT = 21;

// Column of a language in the text tables (English, simplified Chinese, traditional Chinese,
// Japanese, Korean); -1 for an index whose texts stay as they are.
int Language_Column() {
    // The leading :: reaches the shared function; without it this one would call itself.
    const int column = ::Language_Column(Language_Index);
    // Column 0 counts only when the language really is English; for another index it means that no
    // column was found and becomes -1.
    return column == 0 && Language_Index != LANGUAGE_ENGLISH ? -1 : column;
}

using Texts = std::array<const char*, 5>;

// Dialog-wide texts.
constexpr Texts AUTO_SHAPE_DIALOG_CAPTION = {"Auto Shape", "自动形状定义", "自動形狀定義", "自動形状作成",
                                             "자동형상 작성"};
constexpr Texts TYPE_GROUP = {"Type of Shape", "模型类型", "模型類型", "形状", "형상"};
constexpr Texts SIZE_GROUP = {"Size", "模型尺寸", "模型尺寸", "寸法", "치수"};
constexpr Texts UNIT_LABEL = {" Unit Length", " 长度单位", " 長度單位", " 単位系", " 단위계"};
// Both Chinese and Japanese keep the buttons' own "&OK" and "&Cancel".
constexpr Texts OK_TEXT = {"&OK", nullptr, nullptr, nullptr, "확인(&O)"};
// A null entry makes Set_Text leave the widget alone, so the button keeps the text given in the
// constructor.
constexpr Texts CANCEL_TEXT = {"&Cancel", nullptr, nullptr, nullptr, "취소(&C)"};

// Texts by shape: the size group's caption and the four row labels.
constexpr Texts BLANK = {" ", " ", " ", " ", " "};
constexpr Texts RADIUS = {" Radius", " 半径", " 半徑", " 半径", " 반지름"};
constexpr Texts HEIGHT = {" Height", " 高度", " 高度", " 高さ", " 높이"};
constexpr Texts AUTO_SHAPE_DIALOG_ANGLE = {" Angle (0-360)", " 角度 (0-360)", " 角度 (0-360)",
                                           " 角度 (0-360)", " 각도 (0-360)"};
// Indexed by shape number less one, then 0 for the caption and 1 to 4 for the rows. BLANK fills
// the rows a shape does not use, which keeps the angle in the last row. This order has to match
// SHAPE_ROWS and Field_Values.
constexpr std::array<std::array<Texts, 5>, 5> SHAPE_TEXTS = {{
    {{{"Circular Cylinder Size", "模型尺寸", "模型尺寸", "寸法", "원형 실린더 치수"},
      RADIUS,
      HEIGHT,
      BLANK,
      AUTO_SHAPE_DIALOG_ANGLE}},
    {{{"Cylindrical Pipe Size", "模型尺寸", "模型尺寸", "寸法", "파이프 치수"},
      {" Radius1 (In)", " 半径1 (内径)", " 半徑1 (內側)", " 半径1 (内部)", " 반지름1 (안쪽)"},
      {" Radius2 (Out)", " 半径2 (外径)", " 半徑2 (外側)", " 半径2 (外部)", " 반지름2 (바깥쪽)"},
      HEIGHT,
      AUTO_SHAPE_DIALOG_ANGLE}},
    {{{"Box Size", "模型尺寸", "模型尺寸", "寸法", "박스 치수"},
      {" Width", " 长度", " 長度", " 幅", " 너비"},
      {" Depth", " 宽度", " 寬度", " 深さ", " 깊이"},
      {" Height", " 高度", " 高度", " 深度", " 높이"},
      BLANK}},
    {{{"Sphere Size", "模型尺寸", "模型尺寸", "寸法", "구 치수"},
      RADIUS,
      BLANK,
      BLANK,
      AUTO_SHAPE_DIALOG_ANGLE}},
    {{{"Elliptic Cylinder Size", "模型尺寸", "模型尺寸", "寸法", "타원형 실린더 치수"},
      {" Radius1 (Major)", " 半径1 (长轴)", " 半徑1 (長軸)", " 半径1 (長軸)", " 반지름1 (장축)"},
      {" Radius2 (Minor)", " 半径2 (短軸)", " 半徑2 (短軸)", " 半径2 (短軸)", " 반지름2 (단축)"},
      HEIGHT,
      AUTO_SHAPE_DIALOG_ANGLE}},
}};

// Rows each shape uses; the angle row (4) only outside two-dimensional work.
constexpr std::array<std::array<bool, 4>, 5> SHAPE_ROWS = {{
    {true, true, false, true},
    {true, true, true, true},
    {true, true, true, false},
    {true, false, false, true},
    {true, true, true, true},
}};

// Tries the three widget kinds the dialog labels; a widget of another kind is left unchanged. The
// column is tested before it is used as an index, so -1 keeps the present text.
void Set_Text(QWidget* w, const Texts& texts, int column) {
    if (column < 0 || texts[static_cast<std::size_t>(column)] == nullptr) return;
    const QString text = QString::fromUtf8(texts[static_cast<std::size_t>(column)]);
    if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(text);
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
}

// The values the four fields show for a shape, from the record.
std::array<double, 4> Field_Values(std::int32_t shape, const AutoShape_Record& r) {
    // The order is that of the rows on screen, with 0 in those the shape does not use. The angle
    // is stored negated: a Sweep2 of -360 is shown as 360.
    switch (shape) {
    case AUTOSHAPE_CYLINDRICAL_PIPE:
    case AUTOSHAPE_ELLIPTIC_CYLINDER:
        return {r.X1, r.X2, r.Y2, -r.Sweep2};
    case AUTOSHAPE_BOX:
        // A box has no angle, and its second row, the depth, comes from Sweep1.
        return {r.X2, r.Sweep1, r.Y2, 0};
    case AUTOSHAPE_SPHERE:
        return {r.Radius, 0, 0, -r.Sweep2};
    // Serves the circular cylinder, and any number without a case of its own.
    default:
        return {r.X2, r.Y2, 0, -r.Sweep2};
    }
}

// Without a positive menu height the rows are 21 pixels high.
int Auto_Shape_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : DEFAULT_ROW_HEIGHT; }
int Cell_Width() { return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT; }

// Pictures: a body lit from the upper left on a transparent ground.
void Draw_Cylinder(QPainter& p, QRectF body, double ry, double hole) {
    // body is the side wall between the centres of the two end ellipses, ry is half an ellipse's
    // height, and hole is the opening's share of the width, 0 for a solid body. The drawing thus
    // reaches ry above and below body.
    const QColor light(170, 200, 240), dark(40, 80, 150), top(120, 160, 220);
    QLinearGradient side(body.left(), 0, body.right(), 0);
    side.setColorAt(0, light);
    side.setColorAt(1, dark);
    QPainterPath shell;
    shell.moveTo(body.left(), body.top());
    shell.lineTo(body.left(), body.bottom());
    // Qt counts angles counter-clockwise from the right, so half a turn from 180 runs from the
    // left edge through the lowest point to the right edge.
    shell.arcTo(QRectF(body.left(), body.bottom() - ry, body.width(), 2 * ry), 180, 180);
    shell.lineTo(body.right(), body.top());
    shell.closeSubpath();
    p.setPen(QPen(QColor(20, 40, 80), 1));
    p.setBrush(side);
    p.drawPath(shell);
    const QRectF cap(body.left(), body.top() - ry, body.width(), 2 * ry);
    // Drawn after the shell to cover its straight upper edge. With the top at 10 and ry at 5, the
    // cap spans 5 to 15.
    p.setBrush(top);
    p.drawEllipse(cap);
    if (hole > 0) {
        // The opening shrinks both ways by the same factor and stays centred in the cap: for the
        // pipe, 32 wide with ry 6 and 0.55, it is 17.6 by 6.6.
        const double w = body.width() * hole, h = 2 * ry * hole;
        p.setBrush(QColor(30, 50, 90));
        p.drawEllipse(QRectF(cap.center().x() - w / 2, cap.center().y() - h / 2, w, h));
    }
}

} // namespace

std::string AutoShape_Field_Text(double value) { return Trimmed_Fixed_Text(value, 11); }

// Takes the shape number from 1 to 5; another number yields a fully transparent picture, not an
// error.
QPixmap AutoShape_Picture(std::int32_t shape) {
    QPixmap pixmap(PICTURE, PICTURE);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (shape) {
    case AUTOSHAPE_CIRCULAR_CYLINDER:
        Draw_Cylinder(p, QRectF(12, 10, 24, 28), 5, 0);
        break;
    case AUTOSHAPE_CYLINDRICAL_PIPE:
        Draw_Cylinder(p, QRectF(8, 12, 32, 26), 6, 0.55);
        break;
    case AUTOSHAPE_BOX: {
        // a, b, f and e bound the front, 20 by 24. The back corners c, d and g lie 12 to the right
        // of and 8 above d's, b's and f's front partners, which gives the top and the right side.
        const QPointF a(8, 16), b(28, 16), c(40, 8), d(20, 8), e(8, 40), f(28, 40), g(40, 32);
        p.setPen(QPen(QColor(20, 40, 80), 1));
        p.setBrush(QColor(120, 160, 220));
        p.drawPolygon(QPolygonF({a, b, c, d}));
        p.setBrush(QColor(150, 185, 235));
        p.drawPolygon(QPolygonF({a, b, f, e}));
        p.setBrush(QColor(50, 90, 160));
        p.drawPolygon(QPolygonF({b, c, g, f}));
        break;
    }
    case AUTOSHAPE_SPHERE: {
        // The bright focus lies up and to the left of the ball's centre at 24, 24, in keeping with
        // the light on the other bodies.
        QRadialGradient shade(QPointF(18, 17), 22, QPointF(17, 15));
        shade.setColorAt(0, QColor(225, 235, 255));
        shade.setColorAt(0.5, QColor(110, 150, 215));
        shade.setColorAt(1, QColor(30, 60, 120));
        p.setPen(QPen(QColor(20, 40, 80), 1));
        p.setBrush(shade);
        p.drawEllipse(QRectF(7, 7, 34, 34));
        break;
    }
    case AUTOSHAPE_ELLIPTIC_CYLINDER:
        Draw_Cylinder(p, QRectF(5, 16, 38, 22), 4, 0);
        break;
    default:
        break;
    }
    return pixmap;
}

// Copying AutoShape into work_ at the start means that cancelling has nothing to undo.
AutoShape_Dialog::AutoShape_Dialog(QWidget* parent) : QDialog(parent), work_(AutoShape) {
    setWindowTitle(QStringLiteral("AutoShape"));
    type_ = new QGroupBox(QStringLiteral("Type of Shape"), this);
    size_ = new QGroupBox(QStringLiteral("Shape Size"), this);
    for (int k = 0; k < 5; ++k) {
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        // Buttons under one parent exclude each other when checkable, so choosing a shape releases
        // the previous one; the remaining buttons are not checkable and do not take part.
        b->setAutoExclusive(true);
        b->setAutoDefault(false);
        b->setIcon(QIcon(AutoShape_Picture(k + 1)));
        b->setIconSize(QSize(PICTURE, PICTURE));
        // Button k stands for shape k + 1, here as in the picture and in Checked_Shape.
        connect(b, &QPushButton::clicked, this, [this, k] { Shape_Command(k + 1); });
        shape_[static_cast<std::size_t>(k)] = b;
    }
    const char* const rows[4] = {" Width", " Depth", " Height", " Angle(0-360)"};
    for (int k = 0; k < 4; ++k) {
        label_[static_cast<std::size_t>(k)] = new QLabel(QString::fromUtf8(rows[k]), this);
        field_[static_cast<std::size_t>(k)] = new QLineEdit(this);
        field_[static_cast<std::size_t>(k)]->setMaxLength(260);
        // Rows start hidden; Shape_Command shows those that the selected shape uses.
        label_[static_cast<std::size_t>(k)]->hide();
        field_[static_cast<std::size_t>(k)]->hide();
    }
    unit_label_ = new QLabel(QStringLiteral(" Length Unit"), this);
    unit_ = new QComboBox(this);
    default_ = new QPushButton(QStringLiteral("Defa&ult"), this);
    default_->setAutoDefault(false);
    default_->hide();
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &AutoShape_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &AutoShape_Dialog::reject);

    // No sizing frame: the client area is computed from the shared width unit and row height.
    const int W = Cell_Width(), H = Auto_Shape_Dialog_Row_Height();
    // With a unit of 100 and a row of 21 this is 352 by 261.
    setFixedSize(3 * W + 52, 9 * H + 72);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Move_To_Last_Dialog_Place(this);
    Keep_On_Screen(this);
    // Qt delays the resize event of a window not yet shown, so the children are placed now without
    // waiting for it.
    Place();
    // Comes last because it writes to all the widgets created above.
    Set_Labels();
}

// Answers from the buttons and not from work_, which keeps the shape stored at opening; 0 means
// that none is checked.
std::int32_t AutoShape_Dialog::Checked_Shape() const {
    for (int k = 0; k < 5; ++k)
        if (shape_[static_cast<std::size_t>(k)]->isChecked()) return k + 1;
    return 0;
}

void AutoShape_Dialog::Set_Labels() {
    const int column = Language_Column();
    if (column >= 0) {
        setWindowTitle(QString::fromUtf8(AUTO_SHAPE_DIALOG_CAPTION[static_cast<std::size_t>(column)]));
        Set_Text(type_, TYPE_GROUP, column);
        Set_Text(size_, SIZE_GROUP, column);
        Set_Text(unit_label_, UNIT_LABEL, column);
        Set_Text(ok_, OK_TEXT, column);
        Set_Text(cancel_, CANCEL_TEXT, column);
    }
    // Emptied first, so that a repeated call does not list the unit twice.
    unit_->clear();
    unit_->addItem(QStringLiteral("mm"));
    unit_->setCurrentIndex(0);
    // The stored shape when it is offered here, else the circular cylinder.
    const std::int32_t shape = AutoShape_Shown_Shape(work_.Dimension, work_.Shape);
    // The number is used as an index without a test here, so AutoShape_Shown_Shape has to return 1
    // to 5.
    shape_[static_cast<std::size_t>(shape - 1)]->setChecked(true);
    // Called by hand, since checking a button from code does not emit clicked.
    Shape_Command(shape);
    const std::array<double, 4> values = Field_Values(shape, work_);
    for (int k = 0; k < 4; ++k)
        field_[static_cast<std::size_t>(k)]->setText(
            QString::fromStdString(AutoShape_Field_Text(values[static_cast<std::size_t>(k)])));
    // The buttons follow the record's Dimension, while the angle row in Shape_Command follows the
    // project type.
    if (work_.Dimension == 2) {
        shape_[AUTOSHAPE_BOX - 1]->hide();
        shape_[AUTOSHAPE_ELLIPTIC_CYLINDER - 1]->hide();
    }
}

// Changes labels and visibility only. Numbers already typed stay in their rows, so a value in the
// first row carries over from one shape to the next. The range test guards the table lookups
// below.
void AutoShape_Dialog::Shape_Command(std::int32_t shape) {
    if (shape < 1 || shape > 5) return;
    const auto s = static_cast<std::size_t>(shape - 1);
    const int column = Language_Column();
    // Replaces the general size caption set by Set_Labels with the shape's own.
    Set_Text(size_, SHAPE_TEXTS[s][0], column);
    const bool two_d = PRJ_Type_Is_2D(WSP.Info.Type);
    for (int k = 0; k < 4; ++k) {
        const auto r = static_cast<std::size_t>(k);
        Set_Text(label_[r], SHAPE_TEXTS[s][r + 1], column);
        // A pipe shows all four rows in three-dimensional work and only its two radii and height
        // in two-dimensional work.
        const bool shown = SHAPE_ROWS[s][r] && !(k == 3 && two_d);
        label_[r]->setVisible(shown);
        field_[r]->setVisible(shown);
    }
}

// Every row has a fixed slot, hidden or not, so changing the shape moves nothing.
void AutoShape_Dialog::Place() {
    const int H = Auto_Shape_Dialog_Row_Height();
    const int l = MARGIN, t = MARGIN, r = width() - MARGIN, b = height() - MARGIN;
    const int half = (r - l - 10) / 2;
    type_->setGeometry(l, t, r - l, 4 * H - 5);
    size_->setGeometry(l, t + 4 * H, r - l, (b - t) - 5 * H - 5);
    // The 30 pixels are four gaps and two side margins of 5. At width 352 the inner width is 342
    // and B is 62; the fifth button takes the 2 pixels lost in the division and is 64 wide.
    const int B = (r - l - 30) / 5;
    for (int i = 0; i < 4; ++i)
        shape_[static_cast<std::size_t>(i)]->setGeometry(l + 5 + i * (B + 5), t + 15, B, 3 * H - 5);
    shape_[4]->setGeometry(l + 4 * B + 25, t + 15, (r - l) - 4 * B - 30, 3 * H - 5);
    for (int k = 1; k <= 4; ++k) {
        // With rows of 21 the first row starts at 104 and the fourth at 167, above the unit row,
        // which is placed from the bottom edge.
        const int top = t + (3 + k) * H + 15;
        label_[static_cast<std::size_t>(k - 1)]->setGeometry(l + 5, top, half, H);
        field_[static_cast<std::size_t>(k - 1)]->setGeometry(r - half - 5, top, half, H);
    }
    unit_label_->setGeometry(l + 5, b - 2 * H - 10, half, H);
    unit_->setGeometry(r - half - 5, b - 2 * H - 10, half, H);
    ok_->setGeometry(l, b - H, (r - l) / 2, H);
    cancel_->setGeometry(l + (r - l) / 2, b - H, r - l - (r - l) / 2, H);
}

void AutoShape_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Place();
}

void AutoShape_Dialog::accept() {
    AutoShape_Input input;
    for (int k = 0; k < 5; ++k)
        input.Button[static_cast<std::size_t>(k)] = shape_[static_cast<std::size_t>(k)]->isChecked();
    for (int k = 0; k < 4; ++k)
        input.Field[static_cast<std::size_t>(k)] = field_[static_cast<std::size_t>(k)]->text().toStdString();
    // The checks read into a copy; AutoShape changes only when they all pass.
    AutoShape_Record checked = work_;
    // Starts at 0, so only a verdict of 1 from the check counts as success; otherwise the window
    // stays open with the fields as typed.
    std::int32_t accepted = 0;
    AutoShape_Check(input, accepted, checked);
    if (accepted != 1) return;
    // Stored before the base accept ends the modal loop, so the caller finds the new record once
    // exec returns.
    AutoShape = checked;
    QDialog::accept();
}

// QDialog sends accept, reject and the close box through this virtual method, so one override
// covers them all. The frame is recorded before the base call hides the window.
void AutoShape_Dialog::done(int result) {
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
    QDialog::done(result);
}

int AutoShape_Dimension_Dialog(QWidget* owner) {
    // Without an owner the active window becomes the parent; if there is none either, the dialog
    // opens without a parent.
    AutoShape_Dialog dialog(owner ? owner : QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
