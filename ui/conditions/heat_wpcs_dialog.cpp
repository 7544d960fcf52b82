/*
 * Edits a workpiece heat record through a two-tab dialog and a sub-dialog for the dwelling and
 * transfer times. The pages turn the record into texts and hand back what the controls hold, and
 * the check functions take these together with the working record. That record is shared: Enter on
 * a page, OK in the sub-dialog and OK in the main dialog each pass it to a check. The library
 * variants show a record with the same pages and sub-dialog but have no working record to write.
 */
#include "ui/conditions/heat_wpcs_dialog.h"

#include "model/conditions/condition_library_select.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/process/forming_page_common.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>

#include <string>

namespace {

// The order fixes the rows: Show_Record and Values of both pages use row 0 for the ambient
// temperature, 1 for convection and 2 for radiation.
std::array<QString, Heat_Condition_Page::ROWS_MAX> Labels() {
    return {Condition_Frame_Text("Ambient Temperature", "주변온도"),
            Condition_Frame_Text("Heat Transfer Coefficient to Ambient", "전도 / 대류 열전달 계수"),
            Condition_Frame_Text("Heat Radiation Coefficient to Ambient", "복사 열전달 계수")};
}

// The flag changes only the spelling, with or without the degree sign. Each unit box gets a single
// entry, so the user has no unit to choose.
std::array<QString, Heat_Condition_Page::ROWS_MAX> Units(bool degree) {
    return {QString::fromUtf8(degree ? "°C" : "C"), QString::fromUtf8(degree ? "W/(mm^2*°C)" : "W/(mm^2*C)"),
            QString::fromUtf8(degree ? "W/(mm^2*°C^4)" : "W/(mm^2*C^4)")};
}

} // namespace

HeatWPCS_Forming_Page::HeatWPCS_Forming_Page(bool degree_units, QWidget* parent)
    : Heat_Condition_Page(Heat_Page_Kind::Forming, Labels(), Units(degree_units), parent) {
    setObjectName(QStringLiteral("HeatWPCS_Forming_Page"));
}

void HeatWPCS_Forming_Page::Show_Record(const HeatWPCS& record) {
    const HeatWPCS_Forming_Values v = HeatWPCS_Forming_Show(record);
    Set_Texts({v.Ambient, v.Convection, v.Radiation});
}

HeatWPCS_Forming_Values HeatWPCS_Forming_Page::Values() const { return {Text(0), Text(1), Text(2)}; }

HeatWPCS_Dwelling_Page::HeatWPCS_Dwelling_Page(bool degree_units, QWidget* parent)
    : Heat_Condition_Page(Heat_Page_Kind::Dwelling, Labels(), Units(degree_units), parent) {
    setObjectName(QStringLiteral("HeatWPCS_Dwelling_Page"));
}

// The texts are set whether or not the analysis is on; Set_Analysis then disables the edits if it
// is off, and Values still returns what they hold.
void HeatWPCS_Dwelling_Page::Show_Record(const HeatWPCS& record) {
    const HeatWPCS_Dwelling_Values v = HeatWPCS_Dwelling_Show(record);
    Set_Texts({v.Ambient, v.Convection, v.Radiation});
    Set_Analysis(v.Analysis);
}

HeatWPCS_Dwelling_Values HeatWPCS_Dwelling_Page::Values() const {
    return {Analysis_Box()->isChecked(), Text(0), Text(1), Text(2)};
}

HeatWPCS_Advanced_Dialog::HeatWPCS_Advanced_Dialog(HeatWPCS& work, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      work_(&work), shown_(work) {
    Build(HeatWPCS_Advanced_Show(work), owner);
}

// The Library_View argument is not read; it selects the viewer, which is given no working record
// and takes its texts from Heat_Advanced_Show_LIB instead of HeatWPCS_Advanced_Show.
HeatWPCS_Advanced_Dialog::HeatWPCS_Advanced_Dialog(const HeatWPCS& shown, Library_View, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      shown_(shown) {
    Build(Heat_Advanced_Show_LIB(shown), owner);
}

void HeatWPCS_Advanced_Dialog::Build(const HeatWPCS_Advanced_Values& v, QWidget* owner) {
    setObjectName(QStringLiteral("Dialog_Heat_Advanced"));
    setModal(true);
    setWindowTitle(Condition_Frame_Text("Advanced...", "고급..."));
    const char* const english[3] = {"Dwelling Time before Forging", "Dwelling Time after Forging",
                                    "Transfer Time after Dwelling"};
    const char* const korean[3] = {"성형이전 체류시간", "성형이후 체류시간", "체류이후 이송시간"};
    for (int k = 0; k < 3; ++k) frames_[k] = new QGroupBox(Condition_Frame_Text(english[k], korean[k]), this);
    for (int k = 0; k < 3; ++k) {
        boxes_[k] = new QCheckBox(this);
        boxes_[k]->setObjectName(QStringLiteral("Heat_Phase_%1").arg(k + 1));
        pictures_[k] = new QLabel(this);
        times_[k] = new QLineEdit(QString::fromStdString(v.Time[k]), this);
        times_[k]->setObjectName(QStringLiteral("Heat_Time_%1").arg(k + 1));
        units_[k] = new QComboBox(this);
        units_[k]->addItem(QStringLiteral("s"));
        units_[k]->setCurrentIndex(0);
        boxes_[k]->setChecked(v.On[k]);
        // The box is set before its signal is connected, so the edit's first state has to be set
        // by hand; from then on the signal keeps the two in step.
        times_[k]->setEnabled(v.On[k]);
        QLineEdit* time = times_[k];
        connect(boxes_[k], &QCheckBox::toggled, time, &QLineEdit::setEnabled);
    }
    ok_ = new QPushButton(Condition_Frame_Text("&OK", "확인(&O)"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(Condition_Frame_Text("&Cancel", "취소(&C)"), this);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &HeatWPCS_Advanced_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &HeatWPCS_Advanced_Dialog::reject);

    // Centred on the page that opens it, kept on the screen.
    const int w = Condition_Cell_Width(), h = Condition_Row_Height();
    // The height fits what resizeEvent lays out: with h = 21 it is 174, the last frame ends at 141
    // and the buttons stand from 148 to 169.
    setFixedSize(3 * w - 15, 7 * h + 27);
    QRect frame(QPoint(0, 0), size());
    // A window is moved in global coordinates, so the owner's corner is mapped first. Without an
    // owner the frame starts at (0, 0) and the primary screen is used.
    if (owner) frame.moveCenter(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()).center());
    const QScreen* s = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    move(Screen_Place(frame, s));
}

HeatWPCS_Advanced_Values HeatWPCS_Advanced_Dialog::Values() const {
    HeatWPCS_Advanced_Values v;
    for (int k = 0; k < 3; ++k) {
        v.On[k] = boxes_[k]->isChecked();
        v.Time[k] = times_[k]->text().toStdString();
    }
    return v;
}

void HeatWPCS_Advanced_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = Condition_Cell_Width(), h = Condition_Row_Height();
    const QRect c = rect().adjusted(5, 5, -5, -5);
    const int right = c.left() + c.width(), bottom = c.top() + c.height();
    const int small = std::max(2 * h - 17, 8);
    for (int k = 0; k < 3; ++k) {
        // Box, picture and edit start 10, 25 and 58 pixels into the row; with h = 21 the picture
        // is 25 wide and ends at 50. The edit gets what the unit box leaves, at least 20.
        const int y = c.top() + k * (2 * h + 5);
        frames_[k]->setGeometry(c.left(), y, c.width(), 2 * h);
        boxes_[k]->setGeometry(c.left() + 10, y + 15, 15, small);
        pictures_[k]->setGeometry(c.left() + 25, y + 15, small, small);
        pictures_[k]->setPixmap(Heat_Phase_Picture(QSize(small, small)));
        times_[k]->setGeometry(c.left() + 58, y + 18, std::max(right - w - c.left() - 58, 20), h);
        units_[k]->setGeometry(right - w, y + 18, w - 5, h);
    }
    ok_->setGeometry(right - 2 * w, bottom - h, w, h);
    cancel_->setGeometry(right - w, bottom - h, w, h);
}

// Unlike the main dialog, this one neither records its place nor calls Condition_Dialog_Closed,
// since the dialog under it stays open. A result of 0 from the check leaves the texts as typed.
void HeatWPCS_Advanced_Dialog::accept() {
    if (!work_) return; // the library viewer stores nothing and stays open
    if (HeatWPCS_Advanced_Check(Values(), shown_, *work_) == 0) return;
    Set_Status_Text(std::string());
    done(1);
}

void HeatWPCS_Advanced_Dialog::reject() {
    Set_Status_Text(std::string());
    done(0);
}

HeatWPCS_Forming_Page_LIB::HeatWPCS_Forming_Page_LIB(QWidget* parent) : HeatWPCS_Forming_Page(true, parent) {
    setObjectName(QStringLiteral("HeatWPCS_Forming_Page_LIB"));
    Library_Page_Ignore_Enter(this);
}

HeatWPCS_Dwelling_Page_LIB::HeatWPCS_Dwelling_Page_LIB(const HeatWPCS& shown, QWidget* parent)
    : HeatWPCS_Dwelling_Page(true, parent), shown_(shown) {
    setObjectName(QStringLiteral("HeatWPCS_Dwelling_Page_LIB"));
    Library_Page_Ignore_Enter(this);
    // The viewer is built on the click, from shown_ as it stands then, and exec blocks until it
    // closes.
    connect(Advanced_Button(), &QPushButton::clicked, this, [this] {
        HeatWPCS_Advanced_Dialog viewer(shown_, HeatWPCS_Advanced_Dialog::Library_View{}, this);
        viewer.exec();
    });
}

HeatWPCS_Dialog::HeatWPCS_Dialog(HeatWPCS& work, Condition_Dialog_Use use, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      work_(work), shown_(work), use_(use) {
    setObjectName(QStringLiteral("Dialog_Heat"));
    Heat_Dialog_Frame(*this, tabs_, ok_, cancel_, Condition_Frame_Text("Workpiece Temperature", "소재온도"));
    // Just the project use shows its units with the degree sign.
    const bool degree = use == Condition_Dialog_Use::Project;
    forming_ = new HeatWPCS_Forming_Page(degree);
    dwelling_ = new HeatWPCS_Dwelling_Page(degree);
    tabs_->addTab(forming_, Condition_Frame_Text("Zaveduv", "성형"));
    tabs_->addTab(dwelling_, Condition_Frame_Text("Dwelling / Transfer", "체류 / 이송"));
    tabs_->setCurrentIndex(0);
    forming_->Show_Record(work);
    dwelling_->Show_Record(work);
    connect(dwelling_->Advanced_Button(), &QPushButton::clicked, this, &HeatWPCS_Dialog::Open_Advanced);
    // Enter on a page checks that page into the working record; only OK ends the dialog.
    Page_On_Enter(forming_, [this] { HeatWPCS_Forming_Check(forming_->Values(), shown_, work_); });
    // Neither filter uses the result of its check, so the dialog stays open whatever the answer.
    // The pages belong to the tab control, so the filters and the captured pointer go with the
    // dialog.
    Page_On_Enter(dwelling_, [this] { HeatWPCS_Dwelling_Check(dwelling_->Values(), shown_, work_); });
}

void HeatWPCS_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Heat_Dialog_Layout(*this, tabs_, ok_, cancel_);
}

// The sub-dialog writes the working record itself; the page keeps what it shows.
void HeatWPCS_Dialog::Open_Advanced() {
    // Takes the working record, not shown_, so opening it again starts from the times accepted
    // before.
    HeatWPCS_Advanced_Dialog advanced(work_, dwelling_);
    advanced.exec();
}

void HeatWPCS_Dialog::accept() {
    // Both pages are checked in one call, whichever tab is in front. The phase times are not among
    // the values, because the sub-dialog has its own check for them.
    if (HeatWPCS_Dialog_Check(forming_->Values(), dwelling_->Values(), shown_, work_,
                              Condition_Dialog_Unit(use_)) == 0)
        return;
    Closing_Steps();
    done(1);
    Condition_Dialog_Closed(use_);
}

// Esc and the close box arrive here as well, since QDialog turns both into reject.
void HeatWPCS_Dialog::reject() {
    Closing_Steps();
    done(0);
    Condition_Dialog_Closed(use_);
}

void HeatWPCS_Dialog::Closing_Steps() {
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
}

// The result of exec is the number given to done: 1 from accept, 0 from reject.
int HeatWPCS_Dialog_Run(HeatWPCS& work, Condition_Dialog_Use use, QWidget* owner) {
    HeatWPCS_Dialog dialog(work, use, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
