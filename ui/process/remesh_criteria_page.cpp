#include "ui/process/remesh_criteria_page.h"

#include "model/shell/text_translations.h"

#include "model/shell/shell_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// One text in English and Korean.
struct Remesh_Text {
    const char* English;
    const char* Korean;
};

constexpr Remesh_Text REMESH_CRITERIA_PAGE_METHODS_2D[] = {{"NONE", "없음"},
                                                           {"Looping", "루핑"},
                                                           {"Grid Based", "격자 기반"},
                                                           {"Optimal Node Placement", "최적 절점 배치"}};
constexpr Remesh_Text REMESH_CRITERIA_PAGE_METHODS_3D[] = {
    {"NONE", "없음"}, {"Advancing Front & Delaunay", "전진 경계 & 들로네"}};

constexpr Remesh_Text TEXT_CRITERION{"Remeshing Criterion", "리메싱 기준"};
constexpr Remesh_Text TEXT_FOLDING{"Check Folding / Self-Intersection", "접힘 / 자기 교차 검사"};
constexpr Remesh_Text TEXT_SAVE_DEFAULT{"Save as Default Value", "기본값으로 저장"};
constexpr Remesh_Text TEXT_DEFAULT{"Defa&ult", "기본값(&U)"};

// Row label texts and range texts by dimension; the range texts are the same in both languages.
struct Criterion_Row {
    Remesh_Text Name_2D;
    const char* Range_2D;
    Remesh_Text Name_3D;
    const char* Range_3D;
    const char* Default_2D; // the Default button's texts
    const char* Default_3D;
};

constexpr Criterion_Row REMESH_CRITERIA_PAGE_ROWS[REMESH_CRITERIA_ROWS] = {
    {{" Distortion Angle", " 뒤틀림 각도"},
     "(75 - 85)",
     {" Distortion Angle", " 뒤틀림 각도"},
     "( 180.0 )",
     "80",
     "180"},
    {{" Relative Distortion", " 상대 뒤틀림"},
     "(0.8-1.0)",
     {" Relative Distortion", " 상대 뒤틀림"},
     "(0.2-0.3)",
     "0.9",
     "0.25"},
    {{" Penetration Depth", " 침투 깊이"},
     "(0.1-3.0)",
     {" Relative Penetration", " 상대 침투량"},
     "(0.4-0.6)",
     "2",
     "0.5"},
    {{" Boundary Stretching", " 경계 늘어남"},
     "(2.0-5.0)",
     {" Surface Expansion", " 표면 확장률"},
     "(2.0-3.0)",
     "2.5",
     "2.5"},
    {{" After Last Remeshing", " 마지막 리메싱 이후"},
     "(25 - 50)",
     {" After Last Remeshing", " 마지막 리메싱 이후"},
     "(40 - 60)",
     "50",
     "50"},
};

// The method a stored code opens on: 2-D codes outside 0 .. 3 move to the nearer end; a 3-D code
// above 1 is 1, and a negative one leaves the list without a selection.
int Remesh_Criteria_Page_Method_Row(std::int32_t code, bool two_d) {
    if (two_d) return std::clamp<std::int32_t>(code, 0, 3);
    return code < 0 ? -1 : std::min<std::int32_t>(code, 1);
}

QLabel* Remesh_Criteria_Page_Plain_Label(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // keeps the blanks of the texts
    return label;
}

// A read-only field looks like one: it takes the page's background.
void Show_Read_Only(QLineEdit* edit, bool read_only) {
    edit->setReadOnly(read_only);
    QPalette palette = edit->parentWidget()->palette();
    if (read_only) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

} // namespace

Remesh_Criteria_Page::Remesh_Criteria_Page(const Process& work, bool two_d, int language, QWidget* parent)
    : QWidget(parent), two_d_(two_d) {
    setObjectName(QStringLiteral("Remeshing_Page"));
    // The page's texts read in Korean in Korean and in English in every other language.
    auto tr = [language](const Remesh_Text& t) {
        return QString::fromUtf8(English_Or_Korean(t.English, t.Korean, language));
    };
    const int w = std::max(Dialog_Placement.W, 40);

    Remeshing_Page_Values filled = Remeshing_Page_Fill(work, two_d);
    // What the page itself decides: the method list's row, an angle within 0.001 of 180 shown as
    // 180, the folding check of any non-zero code, and the save flag unticked on every opening.
    filled.Method = Remesh_Criteria_Page_Method_Row(work.Remeshing_Type, two_d);
    if (std::fabs(work.Angle_Max - 180.0) < 0.001) filled.Angle_Max = "180";
    filled.Check_Folding = two_d && work.Control.Check_Folding != 0;
    filled.Save_As_Default = false;
    const std::string* values[REMESH_CRITERIA_ROWS] = {&filled.Angle_Max, &filled.Distortion,
                                                       &filled.Penetration, &filled.Expansion,
                                                       &filled.After_Remeshing};

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);

    method_list_ = new QComboBox(this);
    if (two_d) {
        for (const Remesh_Text& m : REMESH_CRITERIA_PAGE_METHODS_2D) method_list_->addItem(tr(m));
    } else {
        for (const Remesh_Text& m : REMESH_CRITERIA_PAGE_METHODS_3D) method_list_->addItem(tr(m));
    }
    method_list_->setFixedWidth(3 * w + 25);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(method_list_);
    page->addLayout(top);

    group_ = new QGroupBox(tr(TEXT_CRITERION), this);
    auto* grid = new QGridLayout(group_);
    int name_width = 0;
    for (int k = 0; k < REMESH_CRITERIA_ROWS; ++k) {
        const Criterion_Row& row = REMESH_CRITERIA_PAGE_ROWS[k];
        // The label and its range hint share one sunken frame, the range hints in one column.
        auto* frame = new QFrame(group_);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* inside = new QHBoxLayout(frame);
        inside->setContentsMargins(2, 1, 2, 1);
        names_[k] = Remesh_Criteria_Page_Plain_Label(frame, tr(two_d ? row.Name_2D : row.Name_3D));
        ranges_[k] =
            Remesh_Criteria_Page_Plain_Label(frame, QString::fromUtf8(two_d ? row.Range_2D : row.Range_3D));
        inside->addWidget(names_[k]);
        inside->addWidget(ranges_[k], 1);
        name_width = std::max(name_width, names_[k]->sizeHint().width());
        grid->addWidget(frame, k, 0);
        edits_[k] = new QLineEdit(QString::fromStdString(*values[k]), group_);
        edits_[k]->setFixedWidth(w);
        grid->addWidget(edits_[k], k, 1);
    }
    for (QLabel* name : names_) name->setMinimumWidth(name_width + 12);
    angle_unit_ = new QComboBox(group_);
    angle_unit_->addItem(QStringLiteral("°"));
    angle_unit_->setFixedWidth(w - 5);
    grid->addWidget(angle_unit_, 0, 2);
    depth_unit_ = new QComboBox(group_);
    depth_unit_->addItem(QStringLiteral("mm"));
    depth_unit_->setFixedWidth(w - 5);
    grid->addWidget(depth_unit_, 2, 2);
    depth_unit_->setVisible(two_d);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(2, w - 5);
    page->addWidget(group_);

    folding_ = new QCheckBox(tr(TEXT_FOLDING), this);
    folding_->setChecked(filled.Check_Folding);
    folding_->setVisible(two_d);
    page->addWidget(folding_);

    save_default_ = new QCheckBox(tr(TEXT_SAVE_DEFAULT), this);
    default_ = new QPushButton(tr(TEXT_DEFAULT), this);
    default_->setAutoDefault(false);
    default_->setFixedWidth(2 * w);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(save_default_, 1);
    bottom->addWidget(default_);
    page->addSpacing(6);
    page->addLayout(bottom);
    page->addStretch(1);

    method_list_->setCurrentIndex(filled.Method);
    Method_Changed();
    connect(method_list_, &QComboBox::currentIndexChanged, this, [this] { Method_Changed(); });
    connect(default_, &QPushButton::clicked, this, [this] { Defaults(); });
}

Remeshing_Page_Values Remesh_Criteria_Page::Values() const {
    Remeshing_Page_Values v;
    v.Method = method_list_->currentIndex();
    v.Angle_Max = edits_[0]->text().toStdString();
    v.Distortion = edits_[1]->text().toStdString();
    v.Penetration = edits_[2]->text().toStdString();
    v.Expansion = edits_[3]->text().toStdString();
    v.After_Remeshing = edits_[4]->text().toStdString();
    v.Check_Folding = two_d_ && folding_->isChecked();
    v.Save_As_Default = save_default_->isChecked();
    return v;
}

void Remesh_Criteria_Page::Method_Changed() {
    const bool none = method_list_->currentIndex() == 0;
    for (int k = 0; k < REMESH_CRITERIA_ROWS; ++k) Show_Read_Only(edits_[k], none || (k == 0 && !two_d_));
}

void Remesh_Criteria_Page::Defaults() {
    method_list_->setCurrentIndex(1);
    for (int k = 0; k < REMESH_CRITERIA_ROWS; ++k)
        edits_[k]->setText(QString::fromUtf8(two_d_ ? REMESH_CRITERIA_PAGE_ROWS[k].Default_2D
                                                    : REMESH_CRITERIA_PAGE_ROWS[k].Default_3D));
    Method_Changed();
}
