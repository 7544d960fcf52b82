#include "ui/process/forming_stroke_tab.h"

#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "ui/common/screen_place.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/stroke_nodes_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Stroke_Text {
    const char* English;
    const char* Korean;
};

// What row 2 and row 3 of the page show for a method.
enum Value_Row { ROW_NONE, ROW_TIME, ROW_DISTANCE, ROW_RATIO };
enum Limit_Row { LIMIT_NONE, LIMIT_RADIUS, LIMIT_FORCE, LIMIT_LENGTH };

struct Stroke_Method {
    Stroke_Text Name; // nullptr English: a separator row
    Value_Row Value;
    Limit_Row Limit;
    bool Nodes; // the method needs P1 and P2: the "..." button shows
};

// The methods in list order; a 3-D project lists the first two only. The separator rows keep the
// row numbers the commit reads.
constexpr int METHODS_2D = 17;
constexpr int METHODS_3D = 2;
constexpr Stroke_Method METHODS[METHODS_2D] = {
    {{"Time", "시간"}, ROW_TIME, LIMIT_NONE, false},
    {{"Distance", "거리"}, ROW_DISTANCE, LIMIT_NONE, true},
    {{nullptr, nullptr}, ROW_NONE, LIMIT_NONE, false},
    {{"Piercing", "피어싱"}, ROW_RATIO, LIMIT_NONE, true},
    {{"Trimming", "트리밍"}, ROW_RATIO, LIMIT_NONE, true},
    {{nullptr, nullptr}, ROW_NONE, LIMIT_NONE, false},
    {{"Radius", "반경"}, ROW_NONE, LIMIT_RADIUS, false},
    {{"Radius / Time", "반경 / 시간"}, ROW_TIME, LIMIT_RADIUS, false},
    {{"Radius / Distance", "반경 / 거리"}, ROW_DISTANCE, LIMIT_RADIUS, true},
    {{nullptr, nullptr}, ROW_NONE, LIMIT_NONE, false},
    {{"Force", "최대 하중"}, ROW_NONE, LIMIT_FORCE, false},
    {{"Force / Time", "최대 하중 / 시간"}, ROW_TIME, LIMIT_FORCE, false},
    {{"Force / Distance", "최대 하중 / 거리"}, ROW_DISTANCE, LIMIT_FORCE, true},
    {{nullptr, nullptr}, ROW_NONE, LIMIT_NONE, false},
    {{"Length", "표면 길이"}, ROW_NONE, LIMIT_LENGTH, false},
    {{"Length / Time", "표면 길이 / 시간"}, ROW_TIME, LIMIT_LENGTH, false},
    {{"Length / Distance", "표면 길이 / 거리"}, ROW_DISTANCE, LIMIT_LENGTH, true},
};

constexpr Stroke_Text TEXT_CONTROL{"Control", "제어"};
constexpr Stroke_Text TEXT_PREVIEW{"Preview", "미리 보기"};
constexpr Stroke_Text TEXT_STOP{" Stop Criterion", " 정지 조건"};
constexpr Stroke_Text TEXT_PIERCING_TRIMMING{"Piercing / Trimming", "피어싱 / 트리밍"};
constexpr Stroke_Text TEXT_AUTO_REPEAT{"Auto Repeat", "자동 반복"};
constexpr Stroke_Text TEXT_ANIMATION{"Animation", "애니메이션"};
constexpr Stroke_Text CAPTION_TIME{"Time", "시간"};
constexpr Stroke_Text CAPTION_DISTANCE{"Y-direction", "Y 방향"};
constexpr Stroke_Text CAPTION_RATIO{"Ratio", "비율"};
constexpr Stroke_Text CAPTION_RADIUS{"Radius", "반경"};
constexpr Stroke_Text CAPTION_FORCE_KGF{"Force (kgf)", "최대 하중 (kgf)"};
constexpr Stroke_Text CAPTION_FORCE_N{"Force (N)", "최대 하중 (N)"};
constexpr Stroke_Text CAPTION_LENGTH{"Length", "표면 길이"};

QString Forming_Stroke_Tab_Text(const Stroke_Text& t) { return Forming_Own_Text(t.English, t.Korean); }

// The list row that a stored stroke code opens on; -1 leaves the list without a selection.
int Method_Row(std::int32_t code, bool two_d) {
    if (code == 1) return 0;
    if (code == 2) return 1;
    if (!two_d) return code == 60 ? 1 : -1;
    switch (code) {
    case 11:
    case -11:
    case -111:
    case -112:
        return 3;
    case 12:
    case -12:
    case -121:
    case -122:
        return 4;
    case -21:
    case -22:
        return 6;
    case 21:
        return 7;
    case 22:
        return 8;
    case -51:
    case -52:
        return 10;
    case 51:
        return 11;
    case 52:
        return 12;
    case -31:
    case -32:
        return 14;
    case 31:
        return 15;
    case 32:
        return 16;
    default:
        return -1;
    }
}

// The ratio a 2-D piercing or trimming starts with: by the project's forming class.
double Default_Ratio(std::int32_t forming_class) {
    if (forming_class <= 1) return 0.1;
    return forming_class == 2 ? 0.3 : 0.2;
}

QLabel* Forming_Stroke_Tab_Plain_Label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // keeps the leading blank of the texts
    return label;
}

// Refills a caption list with its one entry and selects it.
void Set_Caption(QComboBox* list, const QString& caption) {
    list->clear();
    list->addItem(caption);
    list->setCurrentIndex(0);
}

} // namespace

Forming_Stroke_Tab::Forming_Stroke_Tab(Zaveduv& working, QWidget* parent)
    : QWidget(parent), working_(working) {
    setObjectName(QStringLiteral("Forming_Stroke_Page"));
    two_d_ = PRJ_Type_Is_2D(PRJ.Info.Type);
    const int w = std::max<int>(Dialog_Placement.W, 40);
    const int value_width = 2 * w - 5;
    const int button_width = w / 4;

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(5);

    auto* control = new QGroupBox(Forming_Stroke_Tab_Text(TEXT_CONTROL), this);
    auto* grid = new QGridLayout(control);
    grid->setHorizontalSpacing(0);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, value_width - button_width);

    grid->addWidget(Forming_Stroke_Tab_Plain_Label(Forming_Stroke_Tab_Text(TEXT_STOP), control), 0, 0);
    method_list_ = new QComboBox(control);
    method_list_->setFixedWidth(value_width);
    const int rows = two_d_ ? METHODS_2D : METHODS_3D;
    for (int row = 0; row < rows; ++row) {
        if (METHODS[row].Name.English)
            method_list_->addItem(Forming_Stroke_Tab_Text(METHODS[row].Name));
        else
            method_list_->insertSeparator(row); // a row of its own: the rows after keep their numbers
    }
    grid->addWidget(method_list_, 0, 1, 1, 2, Qt::AlignLeft);

    // Row 2: a caption list and the time box, or the distance or ratio box with the "..." button.
    value_caption_ = new QComboBox(control);
    grid->addWidget(value_caption_, 1, 0);
    time_edit_ = new QLineEdit(control);
    time_edit_->setFixedWidth(value_width);
    grid->addWidget(time_edit_, 1, 1, 1, 2, Qt::AlignLeft);
    distance_edit_ = new QLineEdit(control);
    distance_edit_->setFixedWidth(value_width - button_width);
    grid->addWidget(distance_edit_, 1, 1, Qt::AlignLeft);
    ratio_edit_ = new QLineEdit(control);
    ratio_edit_->setFixedWidth(value_width - button_width);
    grid->addWidget(ratio_edit_, 1, 1, Qt::AlignLeft);
    pick_button_ = new QPushButton(QStringLiteral("..."), control);
    pick_button_->setFixedWidth(button_width);
    grid->addWidget(pick_button_, 1, 2, Qt::AlignLeft);

    // Row 3: the limit's caption list and box; in 3-D the piercing / trimming mark in its place.
    limit_caption_ = new QComboBox(control);
    grid->addWidget(limit_caption_, 2, 0);
    piercing_check_ = new QCheckBox(Forming_Stroke_Tab_Text(TEXT_PIERCING_TRIMMING), control);
    grid->addWidget(piercing_check_, 2, 0);
    limit_edit_ = new QLineEdit(control);
    limit_edit_->setFixedWidth(value_width);
    grid->addWidget(limit_edit_, 2, 1, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(3, 1);
    page->addWidget(control);

    // Shown only: nothing reads these two marks.
    auto* preview = new QGroupBox(Forming_Stroke_Tab_Text(TEXT_PREVIEW), this);
    auto* preview_grid = new QGridLayout(preview);
    preview_grid->setColumnStretch(0, 1);
    auto* auto_repeat = new QCheckBox(Forming_Stroke_Tab_Text(TEXT_AUTO_REPEAT), preview);
    auto_repeat->setEnabled(false);
    preview_grid->addWidget(auto_repeat, 0, 0);
    auto* animation = new QCheckBox(Forming_Stroke_Tab_Text(TEXT_ANIMATION), preview);
    animation->setFixedWidth(value_width);
    preview_grid->addWidget(animation, 0, 1);
    page->addWidget(preview);
    page->addStretch(1);

    limit_caption_->hide();
    for (QWidget* box : {static_cast<QWidget*>(time_edit_), static_cast<QWidget*>(distance_edit_),
                         static_cast<QWidget*>(ratio_edit_), static_cast<QWidget*>(limit_edit_),
                         static_cast<QWidget*>(pick_button_)})
        box->hide();
    piercing_check_->setEnabled(false);
    piercing_check_->setVisible(!two_d_);

    // The stored method; code 60 is a 3-D distance marked as piercing or trimming.
    const std::int32_t code = working_.Stroke_Control;
    method_list_->setCurrentIndex(Method_Row(code, two_d_));
    if (!two_d_ && code == 60) {
        piercing_check_->setChecked(true);
        piercing_check_->setEnabled(true);
    }
    connect(method_list_, &QComboBox::currentIndexChanged, this, [this] { Show_Method(); });
    connect(pick_button_, &QPushButton::clicked, this, [this] { Pick_Nodes(); });
    Show_Method();

    // The values. A 3-D project shows its one stroke value in every box; a 2-D project shows the
    // value in the box of its method and the forming class's ratio in the ratio box otherwise.
    const double value = working_.Stroke_Value;
    const double positive = std::max(value, 0.0);
    const double limit = std::max(working_.Stroke_Limit, 0.0);
    if (!two_d_) {
        for (QLineEdit* box : {time_edit_, distance_edit_, ratio_edit_, limit_edit_})
            Forming_Set_Real(box, positive);
        return;
    }
    double shown[4] = {0, 0, Default_Ratio(PRJ.Info.Zaveduv), 0}; // time, distance, ratio, limit
    switch (code) {
    case 1:
        shown[0] = positive;
        break;
    case 2:
        shown[1] = value;
        break;
    case 11:
    case -11:
    case -111:
    case -112:
    case 12:
    case -12:
    case -121:
    case -122:
        shown[2] = positive;
        break;
    case 21:
    case 31:
    case 51:
        shown[0] = positive;
        shown[3] = limit;
        break;
    case 22:
    case 32:
    case 52:
        shown[1] = value;
        shown[3] = limit;
        break;
    case -21:
    case -31:
    case -51:
    case -22:
    case -32:
    case -52:
        shown[3] = limit;
        working_.Stroke_Value = 0; // the criterion alone has no stroke value
        break;
    default:
        break;
    }
    Forming_Set_Real(time_edit_, shown[0]);
    Forming_Set_Real(distance_edit_, shown[1]);
    Forming_Set_Real(ratio_edit_, shown[2]);
    Forming_Set_Real(limit_edit_, shown[3]);
}

void Forming_Stroke_Tab::Show_Method() {
    const int row = method_list_->currentIndex();
    if (row < 0 || row >= METHODS_2D) return;
    const Stroke_Method& m = METHODS[row];

    value_caption_->setVisible(m.Value != ROW_NONE);
    time_edit_->setVisible(m.Value == ROW_TIME);
    distance_edit_->setVisible(m.Value == ROW_DISTANCE);
    ratio_edit_->setVisible(m.Value == ROW_RATIO);
    pick_button_->setVisible(m.Nodes);
    limit_caption_->setVisible(m.Limit != LIMIT_NONE);
    limit_edit_->setVisible(m.Limit != LIMIT_NONE);

    if (m.Value == ROW_TIME) Set_Caption(value_caption_, Forming_Stroke_Tab_Text(CAPTION_TIME));
    if (m.Value == ROW_DISTANCE) Set_Caption(value_caption_, Forming_Stroke_Tab_Text(CAPTION_DISTANCE));
    if (m.Value == ROW_RATIO) Set_Caption(value_caption_, Forming_Stroke_Tab_Text(CAPTION_RATIO));
    if (m.Limit == LIMIT_RADIUS) Set_Caption(limit_caption_, Forming_Stroke_Tab_Text(CAPTION_RADIUS));
    if (m.Limit == LIMIT_FORCE)
        Set_Caption(limit_caption_,
                    Forming_Stroke_Tab_Text(PRJ.Info.Unit == 2 ? CAPTION_FORCE_N : CAPTION_FORCE_KGF));
    if (m.Limit == LIMIT_LENGTH) Set_Caption(limit_caption_, Forming_Stroke_Tab_Text(CAPTION_LENGTH));

    // The piercing / trimming mark belongs to a distance only.
    if (row == 0) {
        piercing_check_->setChecked(false);
        piercing_check_->setEnabled(false);
    } else if (row == 1) {
        piercing_check_->setEnabled(true);
    }
}

void Forming_Stroke_Tab::Pick_Nodes() {
    // The node dialog opens where the forming-condition dialog stands, which it hides meanwhile.
    QWidget* owner = Forming_Dialog_Window ? Forming_Dialog_Window.data() : window();
    Record_Dialog_Frame(*owner);
    Open_Dialog_Stroke(owner, 0);
}

void Forming_Stroke_Tab::Show_Converted(const Zaveduv_Carried& before) {
    // A 3-D page shows the stroke value in its limit box; only a 2-D force limit carries the unit.
    const int row = method_list_->currentIndex();
    if (two_d_ && row >= 0 && row < METHODS_2D && METHODS[row].Limit == LIMIT_FORCE)
        Forming_Follow_Real(limit_edit_, std::max(before.Stroke_Limit, 0.0),
                            std::max(working_.Stroke_Limit, 0.0));
    Show_Method();
}

Forming_Stroke_Values Forming_Stroke_Tab::Values() const {
    Forming_Stroke_Values v;
    v.Method = method_list_->currentIndex();
    v.Time = time_edit_->text().toStdString();
    v.Distance = distance_edit_->text().toStdString();
    v.Ratio = ratio_edit_->text().toStdString();
    v.Limit = limit_edit_->text().toStdString();
    v.Code_60 = !two_d_ && piercing_check_->isChecked();
    return v;
}
