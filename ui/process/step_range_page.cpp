#include "ui/process/step_range_page.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The continuation codes in the order the radio buttons are read back.
constexpr std::int32_t STAGE_CODES[5] = {0, 1, -1, 2, -3};
constexpr int RADIO_AUTO_STEP = 0;     // IC = +0
constexpr int RADIO_AUTO_STAGE = 1;    // IC = +1
constexpr int RADIO_CURRENT_STAGE = 2; // IC = -1
constexpr int RADIO_SPECIAL = 3;       // IC = +2
constexpr int RADIO_CURRENT_STEP = 4;  // IC = -3

// Tips wrap at this width, in pixels.
constexpr int STEP_RANGE_PAGE_TIP_WIDTH = 300;

struct Step_Page_Text_Set {
    const char* Step_Group;
    const char* First_Step;
    const char* Last_Step;
    const char* Normal_Group;
    const char* Forced_Group;
    const char* Special_Group;
    const char* Die_Positioning;
    const char* Special_Example;
    const char* Radio[5]; // in the order of STAGE_CODES
};

const Step_Page_Text_Set ENGLISH_TEXTS = {
    "Step Control",
    " First Step\t(IS)",
    " Last Step\t(LS)",
    "Normal Change of Step / Stroke",
    "Forced Change of Stage",
    "Special Case",
    "Die Positioning",
    "(ex) Die Shape, Velocity, Friction... etc.",
    {"Automatically (IC = +0)", "Automatically (IC = +1)", "Current State  (IC = -1)",
     "Processing Parameters are Changed (IC = +2)", "Current State  (IC = -3)"},
};

const Step_Page_Text_Set KOREAN_TEXTS = {
    "스텝 제어",
    " 시작 스텝\t(IS)",
    " 종료 스텝\t(LS)",
    "스텝 / 스트로크의 일반 변경",
    "공정의 강제 변경",
    "특수한 경우",
    "금형 위치 결정",
    "(예) 금형 형상, 속도, 마찰... 등",
    {"자동 (IC = +0)", "자동 (IC = +1)", "현재 상태  (IC = -1)", "공정 변수 변경 (IC = +2)",
     "현재 상태  (IC = -3)"},
};

// Tooltips, in English in every language.
const char* const FIRST_STEP_TIP =
    "When IS=1, that is, it is an initial run. When IS>1, that is, it is a continuing run, all the "
    "information of (IS-1) solution step stored in simulation result file is employed.";

const char* const RADIO_TIPS[5] = {
    // IC = +0
    "When IS=1, that is, it is an initial run, running starts after positioning dies by the software's "
    "auto-positioning capability. When IS > 1, that is, it is a continuing run, all the information of "
    "(IS-1) solution step stored in simulation result file (SRF file) is employed. Thus running starts "
    "without positioning dies or increasing the number of stage and thus the simulation information "
    "file (SIF file) has nothing to do with this case, i.e., IC=+0 and IS>1.",
    // IC = +1
    "Change dies and their related process parameters with increase in forming stage by one. Running "
    "starts after  positioning dies by the software's auto-positioning capability.",
    // IC = -1
    "The same as IC=+1 but the auto-positioning option. That is, running starts without positioning "
    "dies and thus attention to die positioning should be paid in preparing input information.",
    // IC = +2
    "Change dies and their related process parameters without increase in forming stage. User should "
    "edit the  simulation control file (SCF file).",
    // IC = -3
    "Current default option. Running starts without positioning dies by the software's "
    "auto-positioning capability. User should position the dies in preparing input information.",
};

// A group whose grid has two equal halves: labels on the left, values and choices on the right.
QGridLayout* Half_Grid(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(2);
    return grid;
}

} // namespace

QString Step_Tip_Wrapped(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    int at = 0;
    const int n = static_cast<int>(text.size());
    while (at < n) {
        // The next word with the blanks before it.
        int start = at;
        while (at < n && text[at] == QLatin1Char(' ')) ++at;
        const int word_start = at;
        while (at < n && text[at] != QLatin1Char(' ')) ++at;
        const QString blanks = text.mid(start, word_start - start);
        const QString word = text.mid(word_start, at - word_start);
        if (line.isEmpty()) {
            line = lines.isEmpty() ? blanks + word : word;
        } else if (metrics.horizontalAdvance(line + blanks + word) <= width) {
            line += blanks + word;
        } else {
            lines << line;
            line = word;
        }
        // A run without blanks wider than the width (Chinese, Japanese) breaks between characters.
        while (line.size() > 1 && metrics.horizontalAdvance(line) > width) {
            int cut = 1;
            while (cut < line.size() && metrics.horizontalAdvance(line.left(cut + 1)) <= width) ++cut;
            if (cut < line.size() && line[cut].isLowSurrogate()) ++cut;
            lines << line.left(cut);
            line = line.mid(cut);
        }
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

Step_Range_Page::Step_Range_Page(const Process& work, bool two_d, int language, QWidget* parent)
    : QWidget(parent) {
    (void)two_d; // the page is the same in both dimensions
    setObjectName(QStringLiteral("Step_Range_Page"));
    // The page's texts read in Korean in Korean and in English in every other language.
    auto page_text = [language](const char* Step_Page_Text_Set::*field) {
        return QString::fromUtf8(English_Or_Korean(ENGLISH_TEXTS.*field, KOREAN_TEXTS.*field, language));
    };
    if (Menu_Height < 1) Setup_Menu_Height();
    const int h = std::max<int>(Menu_Height, 20);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);

    // The step range.
    auto* step_group = new QGroupBox(page_text(&Step_Page_Text_Set::Step_Group), this);
    QGridLayout* step_grid = Half_Grid(step_group);
    first_edit_ = new QLineEdit(step_group);
    first_edit_->setObjectName(QStringLiteral("First_Step_Edit"));
    last_edit_ = new QLineEdit(step_group);
    last_edit_->setObjectName(QStringLiteral("Last_Step_Edit"));
    auto* first_label = new QLabel(page_text(&Step_Page_Text_Set::First_Step), step_group);
    auto* last_label = new QLabel(page_text(&Step_Page_Text_Set::Last_Step), step_group);
    for (QWidget* w : {static_cast<QWidget*>(first_label), static_cast<QWidget*>(last_label),
                       static_cast<QWidget*>(first_edit_), static_cast<QWidget*>(last_edit_)})
        w->setMinimumHeight(h);
    step_grid->addWidget(first_label, 0, 0);
    step_grid->addWidget(first_edit_, 0, 1);
    step_grid->addWidget(last_label, 1, 0);
    step_grid->addWidget(last_edit_, 1, 1);
    page->addWidget(step_group);

    page->addSpacing(h / 2);
    auto* separator = new QFrame(this);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    separator->setFixedHeight(3);
    page->addWidget(separator);
    page->addSpacing(h / 2);

    // The stage control: five choices in three groups, one exclusive set for mouse and keyboard.
    auto* choices = new QButtonGroup(this);
    choices->setExclusive(true);
    for (int i = 0; i < 5; ++i) {
        radios_[i] = new QRadioButton(
            QString::fromUtf8(English_Or_Korean(ENGLISH_TEXTS.Radio[i], KOREAN_TEXTS.Radio[i], language)));
        radios_[i]->setObjectName(QStringLiteral("Stage_Radio_%1").arg(STAGE_CODES[i]));
        radios_[i]->setMinimumHeight(h);
        choices->addButton(radios_[i], i);
    }

    auto* normal_group = new QGroupBox(page_text(&Step_Page_Text_Set::Normal_Group), this);
    QGridLayout* normal_grid = Half_Grid(normal_group);
    normal_grid->addWidget(new QLabel(page_text(&Step_Page_Text_Set::Die_Positioning), normal_group), 0, 0);
    normal_grid->addWidget(radios_[RADIO_AUTO_STEP], 0, 1);
    normal_grid->addWidget(radios_[RADIO_CURRENT_STEP], 1, 1);
    page->addWidget(normal_group);

    auto* forced_group = new QGroupBox(page_text(&Step_Page_Text_Set::Forced_Group), this);
    QGridLayout* forced_grid = Half_Grid(forced_group);
    forced_grid->addWidget(new QLabel(page_text(&Step_Page_Text_Set::Die_Positioning), forced_group), 0, 0);
    forced_grid->addWidget(radios_[RADIO_AUTO_STAGE], 0, 1);
    forced_grid->addWidget(radios_[RADIO_CURRENT_STAGE], 1, 1);
    page->addWidget(forced_group);

    // Disabled: the user can't choose IC = +2, but a record holding it shows it and keeps it.
    special_group_ = new QGroupBox(page_text(&Step_Page_Text_Set::Special_Group), this);
    auto* special_box = new QVBoxLayout(special_group_);
    special_box->setSpacing(2);
    special_box->addWidget(radios_[RADIO_SPECIAL]);
    auto* example = new QLabel(page_text(&Step_Page_Text_Set::Special_Example), special_group_);
    example->setMinimumHeight(h);
    example->setContentsMargins(15, 0, 0, 0);
    special_box->addWidget(example);
    special_group_->setEnabled(false);
    page->addWidget(special_group_);
    page->addStretch(1);

    // Keyboard order: the step range, then the choices top to bottom.
    setTabOrder(first_edit_, last_edit_);
    setTabOrder(last_edit_, radios_[RADIO_AUTO_STEP]);
    setTabOrder(radios_[RADIO_AUTO_STEP], radios_[RADIO_CURRENT_STEP]);
    setTabOrder(radios_[RADIO_CURRENT_STEP], radios_[RADIO_AUTO_STAGE]);
    setTabOrder(radios_[RADIO_AUTO_STAGE], radios_[RADIO_CURRENT_STAGE]);

    // Tooltips, shown wrapped by eventFilter.
    first_edit_->setToolTip(QString::fromLatin1(FIRST_STEP_TIP));
    first_edit_->installEventFilter(this);
    for (int i = 0; i < 5; ++i) {
        radios_[i]->setToolTip(QString::fromLatin1(RADIO_TIPS[i]));
        radios_[i]->installEventFilter(this);
    }

    // The record's values.
    const Step_Page_Values v = Step_Page_Fill(work);
    first_edit_->setText(QString::fromStdString(v.First_Step));
    last_edit_->setText(QString::fromStdString(v.Last_Step));
    if (v.Stage_Control)
        if (QRadioButton* r = Stage_Radio(*v.Stage_Control)) r->setChecked(true);
}

QRadioButton* Step_Range_Page::Stage_Radio(std::int32_t ic) const {
    for (int i = 0; i < 5; ++i)
        if (STAGE_CODES[i] == ic) return radios_[i];
    return nullptr;
}

Step_Page_Values Step_Range_Page::Values() const {
    Step_Page_Values v;
    v.First_Step = first_edit_->text().toStdString();
    v.Last_Step = last_edit_->text().toStdString();
    for (int i = 0; i < 5; ++i) {
        if (radios_[i]->isChecked()) {
            v.Stage_Control = STAGE_CODES[i];
            break;
        }
    }
    return v;
}

bool Step_Range_Page::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && !w->toolTip().isEmpty()) {
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(),
                               Step_Tip_Wrapped(w->toolTip(), QToolTip::font(), STEP_RANGE_PAGE_TIP_WIDTH), w,
                               w->rect());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
