#include "ui/tools/transform_pages.h"

#include "mesh/model_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/tools/model_transform_apply.h"
#include "model/tools/model_transform_points.h"
#include "ui/process/forming_page_common.h"
#include "ui/tools/transform_point_table.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

enum class Transform_Pages_Text_Id {
    Angle,
    Displacement,
    Two_Point,
    X_Axis,
    Y_Axis,
    Z_Axis,
    XY_Plane,
    YZ_Plane,
    ZX_Plane,
    Three_Point,
    Move,
    Rotation,
    Mirror,
    Undo,
    Tab_Translation,
    Tab_Rotation,
    Tab_Mirror,
};

struct Transform_Pages_Text_Pair {
    const char* English;
    const char* Korean;
};

// In Transform_Pages_Text_Id order.
constexpr Transform_Pages_Text_Pair TRANSFORM_PAGES_TEXTS[] = {
    {"Angle", "각도"},       {"Displacement", "변위"},  {"2-Point", "2-점"},     {"X-Axis", "X-축"},
    {"Y-Axis", "Y-축"},      {"Z-Axis", "Z-축"},        {"XY-Plane", "XY-면"},   {"YZ-Plane", "YZ-면"},
    {"ZX-Plane", "ZX-면"},   {"3-Point", "3-점"},       {"&Move", "이동(&M)"},   {"&Rotation", "회전(&R)"},
    {"&Mirror", "미러(&M)"}, {"&Undo", "되돌리기(&U)"}, {"Translation", "이동"}, {"Rotation", "회전"},
    {"Mirror", "미러"},
};

// Korean in Korean, English in every other language.
QString Transform_Pages_Text(Transform_Pages_Text_Id id) {
    const Transform_Pages_Text_Pair& t = TRANSFORM_PAGES_TEXTS[static_cast<int>(id)];
    return QString::fromUtf8(English_Or_Korean(t.English, t.Korean, Language_Index));
}

struct Page_Family {
    std::vector<Transform_Pages_Text_Id> Options;
    int Initial;
    Transform_Pages_Text_Id Apply;
};

const Page_Family& Family(std::int32_t page) {
    static const Page_Family move{{Transform_Pages_Text_Id::Displacement, Transform_Pages_Text_Id::Two_Point},
                                  1,
                                  Transform_Pages_Text_Id::Move};
    static const Page_Family rotate{{Transform_Pages_Text_Id::X_Axis, Transform_Pages_Text_Id::Y_Axis,
                                     Transform_Pages_Text_Id::Z_Axis, Transform_Pages_Text_Id::Two_Point},
                                    3,
                                    Transform_Pages_Text_Id::Rotation};
    static const Page_Family mirror{{Transform_Pages_Text_Id::XY_Plane, Transform_Pages_Text_Id::YZ_Plane,
                                     Transform_Pages_Text_Id::ZX_Plane, Transform_Pages_Text_Id::Three_Point},
                                    3,
                                    Transform_Pages_Text_Id::Mirror};
    return page == TRANSFORM_PAGE_ROTATE ? rotate : page == TRANSFORM_PAGE_MIRROR ? mirror : move;
}

QPointer<Transform_Page> registered[3];

// The row unit of the dialogs: the standard height of a one-line control.
int Transform_Pages_Row_Height() { return std::max<int>(Menu_Height, 22); }

} // namespace

void Transform_Page_Sinks_Install() {
    Transform_Set_Page_Sinks({[](std::int32_t page, bool enabled) {
                                  if (Transform_Page* p = Transform_Page_Of(page))
                                      p->Undo_Button()->setEnabled(enabled);
                              },
                              [] {
                                  if (Transform_Page* p = Transform_Page_Of(Transform_Active_Page()))
                                      p->Table()->Show_Values();
                              }});
}

QIcon Positioner_Pick_Icon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The vertex picked: a small filled circle at the lower right.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QPointF(12.0, 12.0), 2.6, 2.6);
    // The arrow pointing at it from the upper left.
    QPainterPath arrow;
    arrow.moveTo(2, 2);
    arrow.lineTo(2, 11);
    arrow.lineTo(4.5, 8.5);
    arrow.lineTo(6.5, 12.5);
    arrow.lineTo(8, 11.8);
    arrow.lineTo(6, 7.8);
    arrow.lineTo(9.5, 7.8);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    return QIcon(pixmap);
}

Transform_Page* Transform_Page_Of(std::int32_t page) {
    return page >= 1 && page <= 3 ? registered[page - 1].data() : nullptr;
}

Transform_Page::Transform_Page(std::int32_t page, QWidget* parent)
    : QWidget(parent), page_(std::clamp<std::int32_t>(page, 1, 3)) {
    options_ = new QComboBox(this);
    pick_ = new QPushButton(this);
    pick_->setIcon(Positioner_Pick_Icon());
    angle_label_ = new QLabel(this);
    angle_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    angle_ = new QLineEdit(this);
    angle_->setMaxLength(260);
    unit_label_ = new QLabel(QString::fromUtf8(" °"), this);
    table_ = new Transform_Point_Table(this);
    apply_ = new QPushButton(this);
    undo_ = new QPushButton(this);
    for (std::size_t k = 0; k < Family(page_).Options.size(); ++k) options_->addItem(QString());
    Set_Texts();
    options_->setCurrentIndex(Family(page_).Initial);

    connect(options_, &QComboBox::currentIndexChanged, this, [this] { Option_Changed(); });
    // A choice of the option already shown counts too: after a drag took picking over, choosing it
    // again switches transform picking back on (Option_Changed ignores it while it is the page word).
    connect(options_, &QComboBox::activated, this, [this] { Option_Changed(); });
    connect(pick_, &QPushButton::clicked, this, [this] { Arm_Picking(); });
    connect(table_, &Transform_Point_Table::Edit_Started, this, [this] { Arm_Picking(); });
    connect(apply_, &QPushButton::clicked, this,
            [this] { Transform_Apply(page_, angle_->text().left(260).toStdString()); });
    connect(undo_, &QPushButton::clicked, this, [this] { Transform_Undo(page_); });

    registered[page_ - 1] = this;

    // The start: the initial option becomes the page word, picking on, nothing to undo yet.
    Option_Changed();
    undo_->setEnabled(false);
}

Transform_Page::~Transform_Page() {
    if (registered[page_ - 1] == this) registered[page_ - 1] = nullptr;
}

void Transform_Page::Set_Texts() {
    angle_label_->setText(Transform_Pages_Text(Transform_Pages_Text_Id::Angle));
    const Page_Family& f = Family(page_);
    for (std::size_t k = 0; k < f.Options.size(); ++k)
        options_->setItemText(static_cast<int>(k), Transform_Pages_Text(f.Options[k]));
    apply_->setText(Transform_Pages_Text(f.Apply));
    undo_->setText(Transform_Pages_Text(Transform_Pages_Text_Id::Undo));
}

void Transform_Page::Option_Changed() {
    const int s = options_->currentIndex();
    const std::int32_t mode = Tool.Positioner_State.Transform_Mode;
    if (Model_Word_Low(mode) == page_ && Model_Word_High(mode) == s) return;
    Tool.Positioner_State.Transform_Mode =
        Model_Word(static_cast<std::int16_t>(page_), static_cast<std::int16_t>(s));
    table_->Setup(page_, s);
    Show_Table_State();
    Transform_Points_Clear();
    Arm_Picking();
}

void Transform_Page::Show_Table_State() {
    const bool rotate = page_ == TRANSFORM_PAGE_ROTATE;
    angle_label_->setVisible(rotate);
    angle_->setVisible(rotate);
    unit_label_->setVisible(rotate);
    // The axis and plane options need no points: their table only shows.
    if (page_ != TRANSFORM_PAGE_MOVE) table_->setEnabled(options_->currentIndex() == 3);
}

void Transform_Page::Arm_Picking() {
    int tab = -1;
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            tab = tabs->currentIndex();
            break;
        }
    Transform_Arm_Picking(tab, options_->currentIndex());
}

void Transform_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Lay_Out();
}

void Transform_Page::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit Close_Requested();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Transform_Page::Lay_Out() {
    // Quarters of the width: the option list takes two, the buttons one each at the bottom right.
    const int q = width() / 4, h = Transform_Pages_Row_Height();
    const int L = 0, T = 0, R = width(), B = height();
    options_->setGeometry(L, T + 5, 2 * q + 5, h);
    pick_->setGeometry(L + 2 * q + 10, T + 5, h + 5, h);
    angle_label_->setGeometry(L + 2 * q + 20 + h, T + 5, std::max(q - h - 22, 1), h);
    angle_->setGeometry(L + 3 * q + 5, T + 5, std::max(R - h - 12 - (L + 3 * q + 5), 1), h);
    unit_label_->setGeometry(R - h - 6, T + 5, h + 6, h);
    table_->setGeometry(L, T + 5 + h, R - L, std::max(B - h - 5 - (T + 5 + h), 1));
    apply_->setGeometry(R - 2 * q, B - h, q, h);
    undo_->setGeometry(R - q, B - h, q, h);
}

Transform_Pages_Host::Transform_Pages_Host(QWidget* parent) : QWidget(parent) {
    tabs_ = new QTabWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(tabs_);
    const Transform_Pages_Text_Id titles[3] = {Transform_Pages_Text_Id::Tab_Translation,
                                               Transform_Pages_Text_Id::Tab_Rotation,
                                               Transform_Pages_Text_Id::Tab_Mirror};
    for (int k = 0; k < 3; ++k) {
        pages_[k] = new Transform_Page(k + 1);
        tabs_->addTab(pages_[k], Transform_Pages_Text(titles[k]));
        connect(pages_[k], &Transform_Page::Close_Requested, this, [this] { window()->close(); });
    }
    tabs_->setCurrentIndex(0);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { Tab_Changed(tab); });
    Tab_Changed(0);
    resize(4 * DIALOG_CELL_WIDTH_DEFAULT - 5, 8 * Transform_Pages_Row_Height() + 60);
}

Transform_Page* Transform_Pages_Host::Page(int tab) const {
    return tab >= 0 && tab < 3 ? pages_[tab] : nullptr;
}

void Transform_Pages_Host::Tab_Changed(int tab) {
    // The points belong to one page: a page shown afresh starts with none.
    Transform_Points_Clear();
    if (Transform_Page* p = Page(tab)) {
        p->Arm_Picking();
        p->Table()->Show_Values();
    }
}
