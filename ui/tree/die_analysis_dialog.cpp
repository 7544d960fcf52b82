/*
 * Runs the die structural analysis dialog for 2-D and 3-D projects with one class. Set_Up fills a
 * working run from the global record and shows it, the element field and its slider follow each
 * other, and Check reads the fields into a second copy that replaces the global run only when
 * every value passes. Command then splits the paths: 3-D accepts and leaves the launch to the
 * opener, while 2-D closes itself, launches and clears E2D. The 2-D dialog is a single instance
 * held in a file-level pointer, and its closings go through Close_2D.
 */
#include "ui/tree/die_analysis_dialog.h"

#include "jobs/analysis_launch.h"
#include "model/records/post_record.h"
#include "model/shell/typed_number.h"
#include "model/tree/analysis_case_names.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "ui/process/element_picture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>

#include <cstdlib>
#include <utility>

namespace {

// A QPointer turns null by itself if the dialog is destroyed with its owner, so a later opening
// does not raise a dead window.
QPointer<Die_Analysis_Dialog> open_2d;
std::function<void(Die_Analysis_Dialog*)> die_analysis_dialog_open_sink;

// The function-local static is created on first use, so it can be reached whatever order the
// static objects of the program are set up in.
std::function<void(std::int32_t&)>& Launch() {
    static std::function<void(std::int32_t&)> launch;
    return launch;
}
const Hook_Registration E2D_Die_Analysis_Set_Launch_Registration(
    "E2D_Die_Analysis_Set_Launch", [] { return static_cast<bool>(Launch()); }, [] { Launch() = {}; });

void Die_Analysis_Dialog_Tell_Open(Die_Analysis_Dialog* d) {
    if (die_analysis_dialog_open_sink) die_analysis_dialog_open_sink(d);
}

QString DIE_ANALYSIS_DIALOG_Q(const std::string& text) { return QString::fromStdString(text); }

// Clears E2D after the 2-D dialog, keeping its layout memory.
void E2D_Clear_Keeping_Layout() {
    const std::int32_t advanced = E2D.Advanced;
    E2D_Clear(E2D);
    E2D.Advanced = advanced;
}

} // namespace

// Apart from Stage, which is a copy, the members refer into the dialog's own working run: writing
// through them changes that run, and they must not outlive the dialog.
struct Die_Analysis_Dialog::Work {
    Fixed_Text<261>& Name;
    Fixed_Text<261>& Path;
    Analysis_Setting& Set;
    Array_I4& Steps;
    std::int32_t& nStep;
    std::int32_t Stage;
    double& Young;
    double& Poisson;
};

// The initialisers follow the member order of Work, so both lists must change together. The
// elastic constants lie in the run itself in 2-D but in its Setting in 3-D.
Die_Analysis_Dialog::Work Die_Analysis_Dialog::Fields() {
    if (two_d_) {
        E2D_Run& r = work_2_;
        return {r.File_Name, r.File_Path,    r.Setting,       r.Step_List,
                r.nStep,     r.Stage_Number, r.Young_Modulus, r.Poisson_Ratio};
    }
    E3D_Run& r = work_3_;
    return {r.File_Name, r.File_Path,    r.Setting,       r.Step_List,
            r.nStep,     r.Stage_Number, r.Setting.Young, r.Setting.Poisson};
}

Die_Analysis_Dialog::Die_Analysis_Dialog(bool two_d, QWidget* parent)
    : Elastic_Dialog_Frame(two_d ? E2D.Advanced : E3D.Advanced, Frame_Languages::All, parent), two_d_(two_d) {
    setWindowTitle(QString::fromUtf8(Frame_Text("Die Structural Analysis", "금형 구조해석")));
    third_->setTitle(QString::fromUtf8(Frame_Text("Number of Elements", "요소수")));
    third_first_->setText(QString::fromUtf8(Frame_Text("Automatic Generation", "자동생성")));
    third_second_->setText(QString::fromUtf8(Frame_Text("User Defined...", "사용자 정의...")));
    elements_ = new QLineEdit(this);
    slider_ = new QSlider(Qt::Horizontal, this);
    // One slider step is 1000 elements, which gives 1 to 10 in 2-D and 1 to 500 in 3-D.
    slider_->setRange(1, (two_d ? DIE_ELEMENTS_MAX_2D : DIE_ELEMENTS_MAX_3D) / 1000);
    picture_ = new Element_Picture(two_d, this);
    picture_->setObjectName(QStringLiteral("Bitmap_Forming_Elements"));

    // clicked is not emitted by setChecked, so Set_Up has to hide the field and the slider itself
    // when it selects the automatic choice.
    connect(third_first_, &QRadioButton::clicked, this, [this] {
        elements_->hide();
        slider_->hide();
    });
    connect(third_second_, &QRadioButton::clicked, this, [this] {
        Elements_Typed(elements_->text());
        elements_->show();
        slider_->show();
    });
    // textEdited reports only the user's typing. The setText calls in the two handlers therefore
    // do not come back here and start a loop.
    connect(elements_, &QLineEdit::textEdited, this, &Die_Analysis_Dialog::Elements_Typed);
    connect(slider_, &QSlider::valueChanged, this, &Die_Analysis_Dialog::Elements_Slid);
    connect(run_, &QPushButton::clicked, this, [this] { Command(IDOK); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command(IDCANCEL); });

    Set_Up();
}

void Die_Analysis_Dialog::Set_Up() {
    if (two_d_)
        work_2_ = E2D.Die_Run;
    else
        work_3_ = E3D.Die_Run;
    Work w = Fields();
    const std::string_view result = PST.File.View();
    Set_Up_Case(w.Name, w.Path, Path_Folder_Of(result), Path_Stem_Of(result), w.Stage, two_d_, w.Steps,
                w.nStep);

    const std::int32_t unit = Analysis_Result_Unit();
    w.Set.Set_Flag = unit;
    stress_unit_->addItem(unit == 2 ? QStringLiteral("MPa") : QStringLiteral("kgf/mm^2"));
    // Steel's 210000 MPa taken to kgf/mm^2 by 9.81 and written to five decimals: the proposal is that
    // figure itself, so the case file holds the value the dialog shows (21406.7278300).
    w.Young = unit == 2 ? 210000.0 : 21406.72783;
    w.Poisson = 0.3;
    if (two_d_) {
        work_2_.Thermal_Expansion = 0.000011;
        work_2_.Material_Factor_1 = work_2_.Material_Factor_2 = 1.0;
        for (double& v : work_2_.Material_Value) v = 0.0;
    } else {
        Analysis_Setting& s = work_3_.Setting;
        s.Thermal_Expansion = 0.000011;
        s.Material_Factor_1 = s.Material_Factor_2 = s.Material_Factor_3 = 1.0;
    }

    Show_Values(w.Name.View(), w.Path.View(), w.Young, w.Poisson, w.Set.Touch_Limit);
    // The count may be stored negative and is shown as its size; the wide type keeps abs from
    // overflowing on the lowest 32-bit value. The text is remembered so that Check can tell an
    // untouched field from an edited one.
    elements_shown_ = std::to_string(std::abs(static_cast<long long>(w.Set.Elem_Count)));
    elements_->setText(DIE_ANALYSIS_DIALOG_Q(elements_shown_));
    third_first_->setChecked(true);
    elements_->hide();
    slider_->hide();

    // The step list counts from 1, and an empty list is passed as null with a count of 0.
    Open_Frame(w.nStep > 0 ? w.Steps.At(1) : nullptr, w.nStep);
    if (two_d_) E2D.Dialog_Open = 1;
}

// Text that is no whole number leaves the slider where it was. In 2-D, typing 25000 rewrites the
// field to 10000 and puts the slider at 10.
void Die_Analysis_Dialog::Elements_Typed(const QString& text) {
    const std::int32_t max = two_d_ ? DIE_ELEMENTS_MAX_2D : DIE_ELEMENTS_MAX_3D;
    const std::optional<std::int32_t> n = Typed_Whole_Of(text.toStdString());
    if (!n) return;
    std::int32_t count = *n;
    if (count > max) {
        count = max;
        elements_->setText(QString::number(max));
    }
    // The slider cannot show every count: 500 gives 0, which its range raises to 1. Without the
    // flag, Elements_Slid would answer that move by overwriting the typed 500 with 1000.
    sliding_ = true;
    slider_->setValue(std::abs(count) / 1000);
    sliding_ = false;
}

void Die_Analysis_Dialog::Elements_Slid(int position) {
    if (sliding_) return;
    elements_->setText(QString::number(1000 * position));
}

bool Die_Analysis_Dialog::Check() {
    // The checks read into a copy of the set-up run; the run is stored only when all pass.
    E3D_Run next_3;
    E2D_Run next_2;
    if (two_d_)
        next_2 = work_2_;
    else
        next_3 = work_3_;
    Fixed_Text<261>& name = two_d_ ? next_2.File_Name : next_3.File_Name;
    const std::string_view path = two_d_ ? next_2.File_Path.View() : next_3.File_Path.View();
    Analysis_Setting& set = two_d_ ? next_2.Setting : next_3.Setting;
    // The name is read before the steps, and the first refusal ends the check, so the user gets
    // one message at a time.
    if (!Read_Name(name, path) || !Read_Steps(two_d_ ? next_2.Step_List : next_3.Step_List,
                                              two_d_ ? next_2.nStep : next_3.nStep, two_d_, set))
        return false;

    if (third_first_->isChecked()) {
        set.Elem_Count = std::abs(set.Elem_Auto);
    } else {
        const std::int32_t max = two_d_ ? DIE_ELEMENTS_MAX_2D : DIE_ELEMENTS_MAX_3D;
        // A negative count is taken as its size; a count of none is asked for again.
        const char* const enter =
            Tree_Dialog_Text("Enter Number of elements...!", "요소수를 입력하십시오...!");
        double count = 0;
        if (!Read_Field(elements_, elements_shown_, std::abs(static_cast<double>(set.Elem_Count)),
                        {Frame_Text("Number of Elements", "요소수"), Typed_Whole(-max, max)}, enter, count))
            return false;
        // The accepted range runs from -max to max and so includes 0, which needs its own refusal;
        // -5000 passes and is stored as 5000.
        if (count == 0) {
            Refuse(elements_, enter);
            return false;
        }
        set.Elem_Count = static_cast<std::int32_t>(std::abs(count));
    }

    if (!Read_Constants(two_d_ ? next_2.Young_Modulus : next_3.Setting.Young,
                        two_d_ ? next_2.Poisson_Ratio : next_3.Setting.Poisson) ||
        !Read_Touch(set))
        return false;

    if (two_d_)
        E2D.Die_Run = std::move(next_2);
    else
        E3D.Die_Run = std::move(next_3);
    return true;
}

void Die_Analysis_Dialog::Command(int id) {
    // A closed 2-D dialog exists until its deferred deletion, and a late button or key command
    // must not launch a second time.
    if (closed_) return;
    if (id == IDOK) {
        if (!Check()) return;
        if (!two_d_) {
            accept();
            return;
        }
        // The order matters: closing must not clear E2D yet, because the run just stored there is
        // what the launch works on. The clearing follows even when the edition gate refuses or no
        // launch is installed.
        Close_2D(false);
        std::int32_t ok = 0;
        if (Analysis_Edition_Allows(ANALYSIS_DIE_STRUCTURAL) && Launch()) Launch()(ok);
        E2D_Clear_Keeping_Layout();
        return;
    }
    if (id == IDCANCEL) reject();
}

void Die_Analysis_Dialog::reject() {
    if (two_d_) {
        Close_2D(true);
        return;
    }
    QDialog::reject();
}

void Die_Analysis_Dialog::Close_2D(bool clear) {
    if (closed_) return;
    // Set before anything else, so that a close request arriving during the steps below returns at
    // once.
    closed_ = true;
    if (clear) E2D_Clear_Keeping_Layout();
    E2D.Dialog_Open = 0;
    E2D.Dialog_Window = 0;
    // The pointer is emptied now rather than at deletion, so that a new opening in between creates
    // a fresh dialog instead of raising this one.
    if (open_2d == this) {
        open_2d = nullptr;
        Die_Analysis_Dialog_Tell_Open(nullptr);
    }
    hide();
    Closing_Chores();
    // Deletion waits for the event loop because the callers, among them button handlers of this
    // very dialog, are still running.
    deleteLater();
}

void Die_Analysis_Dialog::closeEvent(QCloseEvent* event) {
    if (two_d_) {
        // The close box and the closing of modeless dialogs end it as Cancel does.
        Close_2D(true);
        event->accept();
        return;
    }
    QDialog::closeEvent(event);
}

void Die_Analysis_Dialog::Lay_Out() {
    Elastic_Dialog_Frame::Lay_Out();
    // A layout can be asked for before the constructor has made all the widgets.
    if (!elements_ || !picture_) return;
    const int W = Unit_W(), H = Unit_H();
    const int R2 = width() - 10, S = R2 / 6, L2 = 10, T2 = 25;
    elements_->setGeometry(R2 - 2 * W + 5, T2 + 4 * H + 2, W, H);
    // With a width of 610, R2 is 600 and S is 100, so the slider starts at 325 and is 200 wide.
    const int x = L2 + 3 * S + 15;
    slider_->setGeometry(x, T2 + 5 * H + 2, R2 + 25 - S - x, H + 1);
    // Right of the count, over the two rows of the choice; two rows high so that it stays clear of the
    // slider below.
    picture_->setGeometry(R2 + 5 - W, T2 + 3 * H + 2, W - 10, 2 * H);
}

std::int32_t E3D_Die_Analysis_Dialog_Run(QWidget* owner) {
    Die_Analysis_Dialog dialog(false, owner);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

Die_Analysis_Dialog* E2D_Die_Analysis_Open(QWidget* owner) {
    if (open_2d) {
        open_2d->show();
        open_2d->raise();
        open_2d->activateWindow();
        return open_2d;
    }
    open_2d = new Die_Analysis_Dialog(true, owner);
    // Close_2D already schedules the deletion, so Qt must not delete the dialog on close as well.
    open_2d->setAttribute(Qt::WA_DeleteOnClose, false);
    open_2d->show();
    Die_Analysis_Dialog_Tell_Open(open_2d);
    return open_2d;
}

Die_Analysis_Dialog* E2D_Die_Analysis_Open_Dialog() { return open_2d; }

void E2D_Die_Analysis_Set_Launch(std::function<void(std::int32_t&)> launch) { Launch() = std::move(launch); }

void E2D_Die_Analysis_Set_Open_Sink(std::function<void(Die_Analysis_Dialog*)> sink) {
    die_analysis_dialog_open_sink = std::move(sink);
}
