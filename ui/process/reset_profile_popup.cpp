#include "ui/process/reset_profile_popup.h"

#include "model/conditions/condition_messages.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/dialog_columns.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_value_grid.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* RESET_PROFILE_POPUP_LIMIT_MESSAGE = "Maximum # of Items should be <= 20...!";

struct Quantity_Texts {
    std::int32_t Key;
    const char* Heading[2]; // English, Korean
    const char* Group[2];
};

constexpr Quantity_Texts QUANTITIES[] = {
    {RESET_PROFILE_STRAIN,
     {"Effective Strain", "유효 변형률"},
     {"Effective Strain (mm,   )", "유효 변형률 (mm,   )"}},
    {RESET_PROFILE_TEMPERATURE, {"Temperature", "온도"}, {"Temperature (mm, °C)", "온도 (mm, °C)"}},
    {RESET_PROFILE_DAMAGE, {"Damage", "손상도"}, {"Damage (mm,   )", "손상도 (mm,   )"}},
    {RESET_PROFILE_GRAIN_SIZE,
     {"Grain Size", "결정립 크기"},
     {"Grain Size (mm, um)", "결정립 크기 (mm, um)"}},
};

const Quantity_Texts* Quantity_Of(std::int32_t key) {
    const std::int32_t low = key & 0xFFFF;
    for (const Quantity_Texts& q : QUANTITIES)
        if (q.Key == low) return &q;
    return nullptr;
}

bool Horizontal(std::int32_t key) { return static_cast<std::int16_t>((key >> 16) & 0xFFFF) == 2; }

int Reset_Profile_Popup_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Reset_Profile_Popup_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

QPushButton* Reset_Profile_Popup_Button(QWidget* parent, const char* english, const char* korean, int width) {
    auto* b = new QPushButton(Forming_Own_Text(english, korean), parent);
    b->setFixedSize(width, Reset_Profile_Popup_Unit_H());
    b->setAutoDefault(false);
    return b;
}

} // namespace

QPixmap Reset_Profile_Picture(bool horizontal) {
    QPixmap picture(150, 140);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The half section of a round workpiece standing on its axis (left), with a graded fill that
    // runs in the direction of the distribution.
    const QRectF body(30, 30, 95, 80);
    QLinearGradient shade(horizontal ? body.topLeft() : body.bottomLeft(),
                          horizontal ? body.topRight() : body.topLeft());
    shade.setColorAt(0, horizontal ? QColor(255, 210, 160) : QColor(160, 200, 255));
    shade.setColorAt(1, horizontal ? QColor(200, 60, 40) : QColor(30, 70, 200));
    p.fillRect(body, shade);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawRect(body);
    QPen axis(Qt::black, 1.0, Qt::DashDotLine);
    p.setPen(axis);
    p.drawLine(QPointF(30, 18), QPointF(30, 126));
    // The position arrow from the origin (axis at the bottom face) and its letter.
    p.setPen(QPen(Qt::black, 1.5));
    const QPointF origin(30, 118);
    const QPointF tip = horizontal ? QPointF(105, 118) : QPointF(142, 45);
    const QPointF start = horizontal ? origin : QPointF(142, 110);
    p.drawLine(start, tip);
    const QPointF dir = (tip - start) / std::hypot(tip.x() - start.x(), tip.y() - start.y());
    const QPointF normal(-dir.y(), dir.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - 7 * dir + 3.5 * normal);
    head.lineTo(tip - 7 * dir - 3.5 * normal);
    head.closeSubpath();
    p.fillPath(head, Qt::black);
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    if (horizontal)
        p.drawText(QPointF(62, 136), QStringLiteral("R"));
    else
        p.drawText(QPointF(128, 82), QStringLiteral("H"));
    return picture;
}

Reset_Profile_Popup::Reset_Profile_Popup(Zaveduv& working, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      working_(working) {
    setObjectName(QStringLiteral("Dialog_Forming_Popup"));
    setModal(true);
    working_.Popup_Rows = std::clamp<std::int32_t>(working_.Popup_Rows, 0, RESET_PROFILE_MAX_ROWS);
    const int W = Reset_Profile_Popup_Unit_W();
    const int H = Reset_Profile_Popup_Unit_H();
    const bool horizontal = Horizontal(working_.Popup_Key);
    const Quantity_Texts* quantity = Quantity_Of(working_.Popup_Key);

    setWindowTitle(horizontal ? Forming_Own_Text("Horizontal Distribution...", "수평 분포...")
                              : Forming_Own_Text("Vertical Distribution...", "수직 분포..."));
    picture_ = new QLabel(this);
    picture_->setPixmap(Reset_Profile_Picture(horizontal));
    picture_->setFixedSize(150, 140);
    group_ =
        new QGroupBox(quantity ? Forming_Own_Text(quantity->Group[0], quantity->Group[1]) : QString(), this);
    const QStringList headings = {
        horizontal ? Forming_Own_Text("Radius", "반경") : Forming_Own_Text("Height", "높이"),
        quantity ? Forming_Own_Text(quantity->Heading[0], quantity->Heading[1]) : QString()};
    grid_ = new Forming_Value_Grid(
        &working_.Popup_Rows, working_.Popup_Table, 2, RESET_PROFILE_MAX_ROWS, headings,
        Condition_Message(RESET_PROFILE_POPUP_LIMIT_MESSAGE, Language_Index).c_str(), group_);
    insert_ = Reset_Profile_Popup_Button(group_, "&Insert", "삽입(&I)", W - 10);
    add_ = Reset_Profile_Popup_Button(group_, "&Add", "추가(&A)", W - 10);
    delete_ = Reset_Profile_Popup_Button(group_, "&Delete", "삭제(&D)", W - 10);
    ok_ = Reset_Profile_Popup_Button(this, "&OK", "확인(&O)", W);
    cancel_ = Reset_Profile_Popup_Button(this, "&Cancel", "취소(&C)", W);

    // Row buttons beside the table: one row down, a free row between Add and Delete.
    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    rows->addSpacing(H);
    rows->addWidget(insert_);
    rows->addWidget(add_);
    rows->addSpacing(H);
    rows->addWidget(delete_);
    rows->addStretch(1);
    auto* inside = new QHBoxLayout(group_);
    inside->setContentsMargins(5, 5, 5, 5);
    inside->addWidget(grid_, 1);
    inside->addLayout(rows);

    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 10, 0, 0);
    side->addWidget(picture_);
    side->addStretch(1);
    Columns_Over_Buttons(this, side, group_, ok_, cancel_);

    connect(insert_, &QPushButton::clicked, grid_, &Forming_Value_Grid::Insert_Row);
    connect(add_, &QPushButton::clicked, grid_, &Forming_Value_Grid::Add_Row);
    connect(delete_, &QPushButton::clicked, grid_, &Forming_Value_Grid::Delete_Row);
    connect(ok_, &QPushButton::clicked, this, &Reset_Profile_Popup::accept);
    connect(cancel_, &QPushButton::clicked, this, &Reset_Profile_Popup::Cancel);
    resize(Forming_Client_Size());
}

void Reset_Profile_Popup::accept() {
    // The table is the user's as typed: positions need not rise, rows left at (0, 0) stay.
    if (grid_->Editing()) return;
    done(1);
}

void Reset_Profile_Popup::Cancel() {
    if (grid_->Editing()) return;
    reject();
}

void Reset_Profile_Popup::done(int result) {
    Set_Status_Text("");
    QDialog::done(result);
}
