#include "ui/process/solver_options_tab.h"

#include "model/shell/text_translations.h"

#include "model/process/core_steps.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

// One text in English and Korean.
struct Solver_Text {
    const char* English;
    const char* Korean;
};

constexpr Solver_Text TEXT_ITERATIVE{"Iterative", "반복법"};
constexpr Solver_Text TEXT_DIRECT{"Direct", "직접법"};
constexpr Solver_Text TEXT_SERIAL{"Serial", "순차법"};
constexpr Solver_Text TEXT_HAS{"This Computer Has ", "이 컴퓨터에는 "};
constexpr Solver_Text TEXT_CORES{" Cores", "개의 코어가 있습니다"};
constexpr Solver_Text TEXT_CORES_LABEL{" Number of Cores for Parallel Computing",
                                       " 병렬 계산에 사용할 코어 수"};
constexpr Solver_Text TEXT_ITERATIVE_SOLVER{"Iterative Solver", "반복법 솔버"};
constexpr Solver_Text TEXT_DIRECT_SOLVER{"Direct Solver", "직접법 솔버"};
constexpr Solver_Text TEXT_SERIAL_SOLVER{"Serial Solver", "순차법 솔버"};
constexpr Solver_Text TEXT_BICG{"Stabilized BiConjugate Gradient", "안정화 쌍공액 구배법"};
constexpr Solver_Text TEXT_SPARSE{"Parallel Direct Sparse", "병렬 직접 희소 행렬법"};
constexpr Solver_Text TEXT_SKYLINE{"Sky-line", "스카이라인"};
constexpr Solver_Text TEXT_INCOMPRESSIBILITY{"Incompressibility Treatment", "비압축성 처리"};
constexpr Solver_Text TEXT_PENALTY{"Penalty", "벌칙법"};
constexpr Solver_Text TEXT_LAGRANGE{"Lagrange Multiplier", "라그랑주 승수법"};
constexpr Solver_Text TEXT_CONVERGENCE{"Convergence Error Limit", "수렴 오차 한계"};
constexpr Solver_Text TEXT_VP_ERROR{" Velocity / Pressure Error", " 속도 / 압력 오차"};
constexpr Solver_Text TEXT_FE_ERROR{" FE Error", " 유한요소 오차"};
constexpr Solver_Text TEXT_CONTACT{"Contact Treatment Criteria", "접촉 처리 기준"};
constexpr Solver_Text TEXT_NODE_STEP{" Step ID for Node Separation Criterion2", " 절점 분리 기준2 적용 스텝"};
constexpr Solver_Text TEXT_CRITERION1{" Node Separation Criterion1", " 절점 분리 기준1"};
constexpr Solver_Text TEXT_CRITERION2{" Node Separation Criterion2", " 절점 분리 기준2"};
constexpr Solver_Text SOLVER_OPTIONS_TAB_TEXT_SAVE_DEFAULT{"Save as Default Value", "기본값으로 저장"};
constexpr Solver_Text SOLVER_OPTIONS_TAB_TEXT_DEFAULT{"Defa&ult", "기본값(&U)"};

// The range texts are the same in both languages.
constexpr const char* RANGE_VP_ERROR = "(0.000001-  0.000100)";
constexpr const char* RANGE_FE_ERROR = "(0.010000-10.000000)";
constexpr const char* RANGE_CRITERION = "(0.01-0.05)";

QLabel* Solver_Options_Tab_Plain_Label(QWidget* parent, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // keeps the blanks of the range texts
    return label;
}

} // namespace

Core_Spin_Box::Core_Spin_Box(int processors, QWidget* parent)
    : QSpinBox(parent), processors_(std::max(processors, 1)) {
    setRange(Core_Steps_Lowest(processors_), Core_Steps_Largest(processors_));
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // The number is chosen with the arrows only: the field itself takes no typing.
    lineEdit()->setReadOnly(true);
}

void Core_Spin_Box::stepBy(int steps) {
    // A number typed but not yet taken counts from where it moves to.
    const QByteArray typed = text().toUtf8();
    const int from = Core_Steps_From_Text(
        std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())), value(), processors_);
    setValue(Core_Steps_Step(from, steps, processors_));
    selectAll();
}

QValidator::State Core_Spin_Box::validate(QString& text, int&) const {
    const QByteArray typed = text.toUtf8();
    switch (Core_Steps_Text_State(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())),
                                  processors_)) {
    case Core_Text_State::Acceptable:
        return QValidator::Acceptable;
    case Core_Text_State::Intermediate:
        return QValidator::Intermediate;
    case Core_Text_State::Invalid:
        break;
    }
    return QValidator::Invalid;
}

void Core_Spin_Box::fixup(QString& input) const { input = QString::number(valueFromText(input)); }

int Core_Spin_Box::valueFromText(const QString& text) const {
    const QByteArray typed = text.toUtf8();
    return Core_Steps_From_Text(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())),
                                value(), processors_);
}

Solver_Options_Tab::Solver_Options_Tab(const Process& work, bool two_d, int processors, int language,
                                       QWidget* parent)
    : QWidget(parent), two_d_(two_d), processors_(std::max(processors, 1)), language_(language) {
    setObjectName(QStringLiteral("Solver_Page"));
    // The page's texts read in Korean in Korean and in English in every other language.
    auto tr = [language](const Solver_Text& t) {
        return QString::fromUtf8(English_Or_Korean(t.English, t.Korean, language));
    };
    const int w = std::max(Dialog_Placement.W, 40);
    const int edit_width = 2 * w - 5;

    filled_ = Solver_Page_Fill(work);
    // What the page itself decides: a 2-D project has the serial solver alone, 3-D counts every
    // value from 0 up as the iterative solver; the cores move onto an offered power of two; the
    // Lagrange multiplier is the only treatment offered; the save flag starts unticked each time.
    filled_.Solver_Row = two_d || work.Control.Solver >= 0 ? 0 : 1;
    filled_.Cores = std::to_string(Core_Steps_Value(work.Control.Cores, processors_));
    filled_.Penalty = false;
    filled_.Save_As_Default = false;

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(4);

    solver_list_ = new QComboBox(this);
    if (two_d) {
        solver_list_->addItem(tr(TEXT_SERIAL));
    } else {
        solver_list_->addItem(tr(TEXT_ITERATIVE));
        solver_list_->addItem(tr(TEXT_DIRECT));
    }
    solver_list_->setFixedWidth(3 * w + 25);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(solver_list_);
    page->addLayout(top);

    cores_group_ = new QGroupBox(tr(TEXT_HAS) + QString::number(processors_) + tr(TEXT_CORES), this);
    auto* cores_row = new QHBoxLayout(cores_group_);
    cores_row->setContentsMargins(8, 2, 8, 2);
    cores_label_ = Solver_Options_Tab_Plain_Label(cores_group_, tr(TEXT_CORES_LABEL));
    cores_ = new Core_Spin_Box(processors_, cores_group_);
    cores_->setFixedWidth(edit_width);
    cores_->setValue(std::stoi(filled_.Cores));
    cores_row->addWidget(cores_label_, 1);
    cores_row->addWidget(cores_);
    page->addWidget(cores_group_);

    method_group_ = new QGroupBox(this);
    auto* method_row = new QHBoxLayout(method_group_);
    method_row->setContentsMargins(8, 2, 8, 2);
    method_ = new QRadioButton(method_group_);
    method_->setChecked(true);
    method_row->addWidget(method_);
    page->addWidget(method_group_);

    auto* incompressibility = new QGroupBox(tr(TEXT_INCOMPRESSIBILITY), this);
    auto* incompressibility_row = new QHBoxLayout(incompressibility);
    incompressibility_row->setContentsMargins(8, 2, 8, 2);
    penalty_ = new QRadioButton(tr(TEXT_PENALTY), incompressibility);
    lagrange_ = new QRadioButton(tr(TEXT_LAGRANGE), incompressibility);
    penalty_->setEnabled(false);
    lagrange_->setChecked(true);
    incompressibility_row->addWidget(penalty_, 1);
    incompressibility_row->addWidget(lagrange_);
    page->addWidget(incompressibility);

    // The two groups of labelled edits; the range texts line up in one column across both.
    QList<QLabel*> names;
    auto add_row = [&](QGridLayout* grid, int row, const Solver_Text& name, const char* range, int index,
                       const std::string& value) {
        QWidget* group = grid->parentWidget();
        QLabel* label = Solver_Options_Tab_Plain_Label(group, tr(name));
        if (range) {
            names.push_back(label);
            grid->addWidget(label, row, 0);
            grid->addWidget(Solver_Options_Tab_Plain_Label(group, QString::fromUtf8(range)), row, 1);
        } else {
            grid->addWidget(label, row, 0, 1, 2);
        }
        edits_[index] = new QLineEdit(QString::fromStdString(value), group);
        edits_[index]->setFixedWidth(edit_width);
        grid->addWidget(edits_[index], row, 2);
    };
    auto* convergence = new QGroupBox(tr(TEXT_CONVERGENCE), this);
    auto* convergence_grid = new QGridLayout(convergence);
    convergence_grid->setContentsMargins(8, 2, 8, 2);
    convergence_grid->setVerticalSpacing(2);
    add_row(convergence_grid, 0, TEXT_VP_ERROR, RANGE_VP_ERROR, 0, filled_.Velocity_Pressure_Error);
    add_row(convergence_grid, 1, TEXT_FE_ERROR, RANGE_FE_ERROR, 1, filled_.FE_Error);
    convergence_grid->setColumnStretch(1, 1);
    page->addWidget(convergence);

    auto* contact = new QGroupBox(tr(TEXT_CONTACT), this);
    auto* contact_grid = new QGridLayout(contact);
    contact_grid->setContentsMargins(8, 2, 8, 2);
    contact_grid->setVerticalSpacing(2);
    add_row(contact_grid, 0, TEXT_NODE_STEP, nullptr, 2, filled_.Node_Separation_Step);
    add_row(contact_grid, 1, TEXT_CRITERION1, RANGE_CRITERION, 3, filled_.Contact_R1);
    add_row(contact_grid, 2, TEXT_CRITERION2, RANGE_CRITERION, 4, filled_.Contact_R2);
    contact_grid->setColumnStretch(1, 1);
    page->addWidget(contact);
    int name_width = 0;
    for (QLabel* label : names) name_width = std::max(name_width, label->sizeHint().width());
    for (QLabel* label : names) label->setMinimumWidth(name_width + 12);

    save_default_ = new QCheckBox(tr(SOLVER_OPTIONS_TAB_TEXT_SAVE_DEFAULT), this);
    default_ = new QPushButton(tr(SOLVER_OPTIONS_TAB_TEXT_DEFAULT), this);
    default_->setAutoDefault(false);
    default_->setFixedWidth(2 * w);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(save_default_, 1);
    bottom->addWidget(default_);
    page->addSpacing(4);
    page->addLayout(bottom);
    page->addStretch(1);

    solver_list_->setCurrentIndex(filled_.Solver_Row);
    Solver_Changed();
    connect(solver_list_, &QComboBox::currentIndexChanged, this, [this] { Solver_Changed(); });
    connect(default_, &QPushButton::clicked, this, [this] { Defaults(); });
}

Solver_Page_Values Solver_Options_Tab::Values() const {
    Solver_Page_Values v;
    v.Solver_Row = solver_list_->currentIndex();
    // A number still being typed counts as the offered one it moves to.
    const QByteArray typed = cores_->text().toUtf8();
    v.Cores = std::to_string(
        Core_Steps_From_Text(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())),
                             cores_->value(), processors_));
    v.Velocity_Pressure_Error = edits_[0]->text().toStdString();
    v.FE_Error = edits_[1]->text().toStdString();
    v.Node_Separation_Step = edits_[2]->text().toStdString();
    v.Contact_R1 = edits_[3]->text().toStdString();
    v.Contact_R2 = edits_[4]->text().toStdString();
    v.Penalty = penalty_->isChecked();
    v.Save_As_Default = save_default_->isChecked();
    return v;
}

void Solver_Options_Tab::Solver_Changed() {
    auto tr = [this](const Solver_Text& t) {
        return QString::fromUtf8(English_Or_Korean(t.English, t.Korean, language_));
    };
    const bool direct = !two_d_ && solver_list_->currentIndex() == 1;
    if (two_d_) {
        method_group_->setTitle(tr(TEXT_SERIAL_SOLVER));
        method_->setText(tr(TEXT_SKYLINE));
    } else if (direct) {
        method_group_->setTitle(tr(TEXT_DIRECT_SOLVER));
        method_->setText(tr(TEXT_SPARSE));
    } else {
        method_group_->setTitle(tr(TEXT_ITERATIVE_SOLVER));
        method_->setText(tr(TEXT_BICG));
    }
    // Only the parallel direct solver runs on more than one core.
    cores_group_->setEnabled(direct);
}

void Solver_Options_Tab::Defaults() {
    const QByteArray typed = cores_->text().toUtf8();
    cores_->setValue(
        Core_Steps_From_Text(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())),
                             cores_->value(), processors_));
    solver_list_->setCurrentIndex(0);
    method_->setChecked(true);
    lagrange_->setChecked(true);
    edits_[0]->setText(QString::fromStdString(filled_.Velocity_Pressure_Error));
    edits_[1]->setText(QString::fromStdString(filled_.FE_Error));
    // The node-separation defaults of a cold (1) or a hot (2) project, 0.03 for any other.
    const double criterion = PRJ.Info.Zaveduv == 1 ? 0.01 : PRJ.Info.Zaveduv == 2 ? 0.05 : 0.03;
    edits_[2]->setText(QStringLiteral("1"));
    edits_[3]->setText(QString::fromStdString(Process_Real_Text(criterion)));
    edits_[4]->setText(QString::fromStdString(Process_Real_Text(criterion)));
    Solver_Changed();
}
