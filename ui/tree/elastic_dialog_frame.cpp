/*
 * Builds the controls that two analysis dialogs share, fills them from a case and reads them back
 * with checks. Set_Up_Case yields the steps that Open_Frame lists, Show_Values fills the fields,
 * and the Read_ methods later copy accepted input out, or show a message and return false.
 * Show_Values keeps the shown number texts beside their exact doubles, so that Read_Field can hand
 * both to the number reader. The caller's layout word, held by reference, changes sign on each
 * toggle and once more in the destructor.
 */
#include "ui/tree/elastic_dialog_frame.h"

#include "mesh/analysis_records.h"
#include "model/records/project_tree_sinks.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "model/tree/analysis_case_names.h"
#include "model/tree/tree_texts.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/common/typed_field_refusal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t CASE_EXTENSION = 7; // ".e3ddlf", ".e2dslf": the longest extension of the case's files

// The parent owns the new widget. The setText call is compiled for every W, even when no text is
// given, so classes without setText, such as QComboBox, are built with plain new instead.
template <class W> W* Made(QWidget* parent, const char* text = nullptr) {
    W* w = new W(parent);
    if (text) w->setText(QString::fromUtf8(text));
    return w;
}

QGroupBox* Group(QWidget* parent, const char* title) {
    return new QGroupBox(QString::fromUtf8(title), parent);
}

} // namespace

const char* Tree_Dialog_Text(const char* english, const char* korean) {
    return Tree_Text(english, korean, Language_Index);
}

// An English_Or_Korean dialog gives English for every language but Korean. Refusal messages call
// Tree_Dialog_Text directly, so this limit covers captions and field names but not the messages.
const char* Elastic_Dialog_Frame::Frame_Text(const char* english, const char* korean) const {
    if (languages_ == Frame_Languages::English_Or_Korean)
        return Language_Index == LANGUAGE_KOREAN ? korean : english;
    return Tree_Dialog_Text(english, korean);
}

int Elastic_Dialog_Frame::Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Elastic_Dialog_Frame::Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// Every control is a child of the dialog, not of the group box drawn around it. Lay_Out can
// therefore use dialog coordinates throughout, but a box passes on neither its enabled state nor
// its visibility.
Elastic_Dialog_Frame::Elastic_Dialog_Frame(std::int32_t& advanced, Frame_Languages languages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      advanced_(advanced), languages_(languages) {
    // Group boxes first, so that the controls inside them are drawn above them.
    file_ = Group(this, Frame_Text("File Information", "파일 정보"));
    steps_ = Group(this, Frame_Text("Step Range", "스텝 범위"));
    third_ = Group(this, "");
    constants_ = Group(this, Frame_Text("Constants for Elastic Material", "탄성 재료 상수"));
    touch_ = Group(this, Frame_Text("Touch Limit", "접촉 한계"));
    forced_ = Group(this, Frame_Text("Forced Change", "강제 변경"));
    forced_->setEnabled(false);

    name_label_ = Made<QLabel>(this, Frame_Text(" Name", " 이름"));
    path_label_ = Made<QLabel>(this, Frame_Text(" Path", " 경로"));
    name_ = Made<QLineEdit>(this);
    name_->setMaxLength(260);
    path_ = Made<QLineEdit>(this);
    path_->setReadOnly(true);

    all_steps_ = Made<QRadioButton>(this, Frame_Text("&All", "전체(&A)"));
    user_steps_ = Made<QRadioButton>(this, Frame_Text("&User Defined...", "사용자 정의(&U)..."));
    // All six radio buttons have the same parent, so without separate button groups Qt would make
    // them exclusive together, and a touch limit choice would clear the step choice.
    auto* step_choice = new QButtonGroup(this);
    step_choice->addButton(all_steps_);
    step_choice->addButton(user_steps_);
    first_step_ = new QComboBox(this);
    dash_ = Made<QLabel>(this, "-");
    dash_->setAlignment(Qt::AlignCenter);
    last_step_ = new QComboBox(this);

    third_first_ = Made<QRadioButton>(this);
    third_second_ = Made<QRadioButton>(this);
    auto* third_choice = new QButtonGroup(this);
    third_choice->addButton(third_first_);
    third_choice->addButton(third_second_);

    young_label_ = Made<QLabel>(this, Frame_Text(" Young's Modulus", " 영률"));
    young_ = Made<QLineEdit>(this);
    stress_unit_ = new QComboBox(this);
    poisson_label_ = Made<QLabel>(this, Frame_Text(" Poisson's Ratio", " 포아송비"));
    poisson_ = Made<QLineEdit>(this);

    auto_touch_ = Made<QRadioButton>(this, Frame_Text("Automatic Generation", "자동생성"));
    user_touch_ = Made<QRadioButton>(this, Frame_Text("User Defined...", "사용자 정의..."));
    auto* touch_choice = new QButtonGroup(this);
    touch_choice->addButton(auto_touch_);
    touch_choice->addButton(user_touch_);
    touch_edit_ = Made<QLineEdit>(this);
    length_unit_ = new QComboBox(this);
    length_unit_->addItem(QStringLiteral("mm"));

    forced_constants_ = Made<QCheckBox>(this, Frame_Text("Constants for Elastic Material", "탄성 재료 상수"));
    forced_touch_ = Made<QCheckBox>(this, Frame_Text("Touch Limit", "접촉 한계"));
    // Disabled one by one, because disabling forced_ does not reach its siblings.
    forced_constants_->setEnabled(false);
    forced_touch_->setEnabled(false);

    run_ = Made<QPushButton>(this, Frame_Text("&Run", "실행(&R)"));
    cancel_ = Made<QPushButton>(this, Frame_Text("&Cancel", "취소(&C)"));
    toggle_ = Made<QPushButton>(this, Frame_Text("&Advanced    >>", "고급(&A)    >>"));
    run_->setDefault(true);
    // An auto-default button becomes the default while it has the focus. Turning that off here and
    // on the toggle keeps Enter with Run.
    cancel_->setAutoDefault(false);
    toggle_->setAutoDefault(false);

    // clicked comes from the user, not from setChecked, so code that checks one of these buttons
    // must also call the matching Show_ method, as Open_Frame does.
    connect(all_steps_, &QRadioButton::clicked, this, [this] { Show_Step_Lists(false); });
    connect(user_steps_, &QRadioButton::clicked, this, [this] { Show_Step_Lists(true); });
    connect(auto_touch_, &QRadioButton::clicked, this, [this] { Show_Touch_Edit(false); });
    connect(user_touch_, &QRadioButton::clicked, this, [this] { Show_Touch_Edit(true); });
    connect(toggle_, &QPushButton::clicked, this, &Elastic_Dialog_Frame::Toggle_Layout);

    // Not resizable: only the toggle changes the height.
    const int w = 7 * Unit_W() + 20;
    // A provisional height, used for centring on the parent; Open_Frame replaces it. With H = 21
    // it is 214, against 194 for Basic and 333 for Advanced.
    const int h = 9 * Unit_H() + 25;
    setFixedSize(w, h);
    if (parent) {
        const QRect f = parent->window()->frameGeometry();
        move(f.center().x() - w / 2, f.center().y() - h / 2);
    }
}

// Undoes the sign change that is outstanding after Open_Frame or any later toggle. Without a call
// of Open_Frame the remembered layout would come out reversed.
Elastic_Dialog_Frame::~Elastic_Dialog_Frame() {
    // The toggle left the word pointing at the other layout: the next opening shows this one.
    advanced_ = -advanced_;
}

void Elastic_Dialog_Frame::Open_Frame(const std::int32_t* steps, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        first_step_->addItem(QString::number(steps[i]));
        last_step_->addItem(QString::number(steps[i]));
    }
    // With 5 steps the lists start at indexes 0 and 4, the whole range. With none both get -1, no
    // selection, which Read_Steps refuses.
    first_step_->setCurrentIndex(count > 0 ? 0 : -1);
    last_step_->setCurrentIndex(count - 1);
    all_steps_->setChecked(true);
    Show_Step_Lists(false);
    auto_touch_->setChecked(true);
    Show_Touch_Edit(false);
    forced_constants_->setChecked(true);
    forced_touch_->setChecked(true);
    // Reduces the word to its sign, with 0 counting as Advanced. Toggle_Layout then shows that
    // layout and negates: -1 shows Basic and becomes 1, and the destructor turns it back to -1 for
    // the next opening.
    advanced_ = advanced_ < 0 ? -1 : 1;
    // Called directly because Qt holds back the resize event of a hidden window until it is shown.
    Lay_Out();
    Toggle_Layout();
    // Has to follow Toggle_Layout, which sets the final height.
    Keep_On_Screen(this);
}

void Elastic_Dialog_Frame::Toggle_Layout() {
    const bool advanced = advanced_ > 0;
    // The sign is read before it is flipped below: it names the layout to show now. On a visible
    // dialog the new size leads to resizeEvent and so to Lay_Out.
    setFixedSize(width(), advanced ? Advanced_Height() : Basic_Height());
    // The button's text names the way to the other layout.
    toggle_->setText(QString::fromUtf8(advanced ? Frame_Text("<<    &Basic", "<<    기본(&B)")
                                                : Frame_Text("&Advanced    >>", "고급(&A)    >>")));
    advanced_ = -advanced_;
}

void Elastic_Dialog_Frame::Set_Up_Case(Fixed_Text<261>& name, Fixed_Text<261>& path, std::string_view folder,
                                       std::string_view stem, std::int32_t stage, bool forming_only,
                                       Array_I4& steps, std::int32_t& count) {
    path.Set(folder);
    // name is input and output: the preset it holds on entry goes into the proposal that replaces
    // it.
    name.Set(Analysis_Case_Name(stem, stage, name.View()));
    Analysis_Stage_Steps(stage, forming_only, steps, count);
}

void Elastic_Dialog_Frame::Show_Values(std::string_view name, std::string_view path, double young,
                                       double poisson, double touch_limit) {
    auto q = [](std::string_view t) { return QString::fromUtf8(t.data(), static_cast<int>(t.size())); };
    name_->setText(q(name));
    path_->setText(q(path));
    young_stored_ = young;
    poisson_stored_ = poisson;
    young_shown_ = Forming_Real_Text(young);
    poisson_shown_ = Forming_Real_Text(poisson);
    young_->setText(q(young_shown_));
    poisson_->setText(q(poisson_shown_));
    // The raised value, not the argument, is kept as the stored one: a limit of 0.002 is shown as
    // 0.01 and an untouched field reads back as 0.01. With 0.01 as first argument a NaN also gives
    // 0.01.
    touch_shown_value_ = std::max(0.01, touch_limit);
    touch_shown_ = Forming_Real_Text(touch_shown_value_);
    touch_edit_->setText(q(touch_shown_));
}

bool Elastic_Dialog_Frame::Read_Name(Fixed_Text<261>& name, std::string_view folder) const {
    const std::string typed = name_->text().toStdString();
    const std::string refusal = Analysis_Case_Name_Refusal(typed, folder, CASE_EXTENSION);
    if (!refusal.empty()) {
        Refuse(name_, refusal);
        return false;
    }
    // Reached only without a refusal, so a refused text leaves the caller's name as it was.
    name.Set(typed);
    return true;
}

bool Elastic_Dialog_Frame::Read_Steps(const Array_I4& steps, std::int32_t count, bool positions,
                                      Analysis_Setting& set) const {
    // Positions count from 1, list indexes from 0. Choosing the 4th and then the 2nd entry gives 2
    // to 4, and a list without a selection gives 0, which the check below refuses. The table must
    // be the one the lists were filled from.
    int low = 1, high = count;
    if (!all_steps_->isChecked()) {
        const int a = first_step_->currentIndex() + 1;
        const int b = last_step_->currentIndex() + 1;
        low = std::min(a, b);
        high = std::max(a, b);
    }
    if (count < 1 || low < 1 || high > count || steps.Lower() != 1 || steps.Upper() < count) {
        Refuse(nullptr, Tree_Dialog_Text("The result shown holds no step of this stage.",
                                         "표시된 결과에 이 공정의 스텝이 없습니다."));
        return false;
    }
    // Step_Third is left untouched in this case.
    if (positions) {
        set.Step_First = low;
        set.Step_Last = high;
        return true;
    }
    set.Step_First = steps(low);
    set.Step_Last = steps(high);
    // With steps 10, 20, 30, positions 2 to 3 give First 20, Last 30, Third 20; position 2 alone
    // gives 20, 20 and -20.
    set.Step_Third = low == high ? -set.Step_First : set.Step_First;
    return true;
}

// Both arguments are written only after both fields were read, so a refusal changes neither.
// Typing -0.3 gives 0.3.
bool Elastic_Dialog_Frame::Read_Constants(double& young, double& poisson) const {
    // Any number is taken, a negative one as its absolute value.
    double y = 0, p = 0;
    if (!Read_Field(young_, young_shown_, young_stored_, {Frame_Text("Young's Modulus", "영률"), Typed_Any()},
                    Tree_Dialog_Text("Enter Young's Modulus...!", "영률을 입력하십시오...!"), y) ||
        !Read_Field(poisson_, poisson_shown_, poisson_stored_,
                    {Frame_Text("Poisson's Ratio", "포아송비"), Typed_Any()},
                    Tree_Dialog_Text("Enter Poisson's Ratio...!", "포아송비를 입력하십시오...!"), p))
        return false;
    young = std::abs(y);
    poisson = std::abs(p);
    return true;
}

bool Elastic_Dialog_Frame::Read_Touch(Analysis_Setting& set) const {
    // Any number is taken, a negative one as its absolute value, and then held to its least size.
    double touch = set.Touch_Auto;
    // The automatic choice skips the text field and keeps Touch_Auto, which must be set
    // beforehand.
    if (!auto_touch_->isChecked() &&
        !Read_Field(touch_edit_, touch_shown_, touch_shown_value_,
                    {Frame_Text("Touch Limit", "접촉 한계"), Typed_Any()},
                    Tree_Dialog_Text("Enter Touch Limit...!", "접촉 한계를 입력하십시오...!"), touch))
        return false;
    // Written as a negated >= so that a NaN is refused too.
    if (!(std::abs(touch) >= 0.0001)) {
        // The edit is hidden under the automatic choice, so the focus goes to it only for a typed
        // value.
        Refuse(auto_touch_->isChecked() ? nullptr : touch_edit_,
               Tree_Dialog_Text("Too small value for Touch Limit...!", "접촉 한계 값이 너무 작습니다...!"));
        return false;
    }
    set.Touch_Limit = std::abs(touch);
    return true;
}

bool Elastic_Dialog_Frame::Read_Field(QLineEdit* edit, const std::string& shown, double stored,
                                      const Typed_Field& field, const char* empty_message,
                                      double& value) const {
    // The trimmed text serves only the test for blanks; the reader gets the text as typed.
    const std::string text = edit->text().trimmed().toStdString();
    if (text.empty()) {
        Refuse(edit, empty_message);
        return false;
    }
    const Typed_Number reading =
        Typed_Number_Read(edit->text().toStdString(), shown, stored, field, Language_Index);
    if (!reading) {
        Refuse(edit, reading.Refusal);
        return false;
    }
    value = reading.Value;
    return true;
}

void Elastic_Dialog_Frame::Refuse(QWidget* field, const std::string& message) {
    if (field)
        Typed_Field_Refuse(field, message);
    else
        Typed_Refusal_Show(message);
}

void Elastic_Dialog_Frame::Show_Step_Lists(bool shown) {
    // The casts give the braced list one element type, which it needs for the loop.
    for (QWidget* w : {static_cast<QWidget*>(first_step_), static_cast<QWidget*>(dash_),
                       static_cast<QWidget*>(last_step_)})
        w->setVisible(shown);
}

void Elastic_Dialog_Frame::Show_Touch_Edit(bool shown) {
    touch_edit_->setVisible(shown);
    length_unit_->setVisible(shown);
}

void Elastic_Dialog_Frame::Closing_Chores() {
    Set_Status_Text("");
    PRJ_Tree_Reactivate();
}

// accept, reject and the window's close button all end here in Qt, so the chores run for each of
// them, before the dialog hides and its result is signalled.
void Elastic_Dialog_Frame::done(int result) {
    Closing_Chores();
    QDialog::done(result);
}

void Elastic_Dialog_Frame::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Lay_Out();
}

// With H = 21 the button row covers y 162 to 183 and the Basic height of 194 ends just beneath it.
void Elastic_Dialog_Frame::Lay_Out() {
    const int W = Unit_W();
    const int H = Unit_H();
    // The layout is that of the Advanced height whatever the height shown: the Basic height only
    // cuts it off below the buttons.
    const int L = 5, T = 5, R = width() - 5, B = Advanced_Height() - 5;
    const int half = R / 2;
    auto place = [](QWidget* w, int x, int y, int width, int height) { w->setGeometry(x, y, width, height); };
    place(file_, L, T, R - L, 3 * H);
    place(steps_, L, T + 3 * H + 5, half - L - 5, 4 * H);
    place(third_, half, T + 3 * H + 5, R - half, 4 * H);
    place(constants_, L, T + 8 * H + 20, half - L - 5, 3 * H);
    place(touch_, L, T + 11 * H + 25, half - L - 5, B - (T + 11 * H + 25));
    place(forced_, half, T + 8 * H + 20, R - half, B - (T + 8 * H + 20));
    place(toggle_, half, T + 7 * H + 10, R - 2 * W - half, H);
    place(run_, R - 2 * W, T + 7 * H + 10, W, H);
    place(cancel_, R - W, T + 7 * H + 10, W, H);

    // T2 leaves 20 pixels for the title of the first box. M, half the inner width, divides the
    // left column from the right one, and the left fields are placed back from it in steps of W.
    const int L2 = L + 5, T2 = T + 20, R2 = R - 5, S = R2 / 6, M = R2 / 2;
    place(name_label_, L2, T2, W / 2, H);
    place(path_label_, L2, T2 + H, W / 2, H);
    place(name_, L2 + W / 2, T2, R2 - L2 - W / 2, H);
    place(path_, L2 + W / 2, T2 + H, R2 - L2 - W / 2, H);
    place(all_steps_, L2 + 5, T2 + 3 * H + 2, S - 15, H);
    place(user_steps_, L2 + 5, T2 + 4 * H + 2, M - 2 * W - L2 - 10, H);
    place(first_step_, M - 2 * W - 5, T2 + 4 * H + 2, W - 8, H);
    place(dash_, M - W - 13, T2 + 4 * H + 2, 10, H);
    place(last_step_, M - W - 3, T2 + 4 * H + 2, W - 5, H);
    place(third_first_, M + 10, T2 + 3 * H + 2, R2 - W - M - 15, H);
    // Ends one W further left than the button above it.
    place(third_second_, M + 10, T2 + 4 * H + 2, R2 - 2 * W - M - 15, H);
    // The stress unit list takes 12 pixels of the labels, so that "kgf/mm^2" shows beside its arrow.
    place(young_label_, L2, T2 + 7 * H + 37, M - 2 * W - 19 - L2, H);
    place(poisson_label_, L2, T2 + 8 * H + 37, M - 2 * W - 19 - L2, H);
    place(young_, M - 2 * W - 19, T2 + 7 * H + 37, W, H);
    place(poisson_, M - 2 * W - 19, T2 + 8 * H + 37, W, H);
    place(stress_unit_, M - W - 19, T2 + 7 * H + 37, W + 12, H);
    place(auto_touch_, L2 + 5, T2 + 11 * H + 17, M - W - L2 - 12, H);
    place(user_touch_, L2 + 5, T2 + 12 * H + 17, M - 2 * W - L2 - 12, H);
    place(touch_edit_, M - 2 * W - 7, T2 + 12 * H + 17, W, H);
    place(length_unit_, M - W - 7, T2 + 12 * H + 17, W, H);
    place(forced_constants_, M + 10, T2 + 7 * H + 37, R2 - W - M - 15, H);
    place(forced_touch_, M + 10, T2 + 8 * H + 37, R2 - W - M - 15, H);
}
