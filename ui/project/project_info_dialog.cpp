/*
 * Builds a modal dialog and keeps its controls in step with choice_, a private copy of the
 * caller's project data. The handlers for the tree, the simulation and the units first read the
 * controls into choice_, let a model function or the units dialog alter it, and then show it
 * again, so entries made elsewhere in the dialog survive. accept hands choice_ to
 * PRJ_Info_Dialog_Commit together with the caller's record. The controls get their places in
 * resizeEvent, from the cell sizes the constructor stores in w_ and h_.
 */
#include "ui/project/project_info_dialog.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"
#include "ui/project/unit_labels_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

QString PROJECT_INFO_DIALOG_Q(const std::string& text) { return QString::fromStdString(text); }

// Each set needs a group of its own: radio buttons with the same parent are otherwise exclusive
// among themselves, and checking a unit would uncheck the simulation. Ids start at 1, so a
// button's id equals the code kept in choice_. The group belongs to the parent.
template <std::size_t N>
void Make_Group(QWidget* parent, std::array<QRadioButton*, N>& buttons, QButtonGroup*& group) {
    group = new QButtonGroup(parent);
    group->setExclusive(true);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(parent);
        group->addButton(buttons[i], static_cast<int>(i) + 1);
    }
}

// A code outside 1..N leaves the set as it was; code 3 checks buttons[2]. Checking from code does
// not send idClicked, so Show_Choice never sets off Simulation_Clicked.
template <std::size_t N> void Check(const std::array<QRadioButton*, N>& buttons, std::int32_t code) {
    if (code >= 1 && code <= static_cast<std::int32_t>(N)) buttons[code - 1]->setChecked(true);
}

// The reverse of Check: the index plus one, or `none` when no button is checked. A unit code of 0,
// for example, checks nothing and is read back as the fallback 2.
template <std::size_t N>
std::int32_t Checked(const std::array<QRadioButton*, N>& buttons, std::int32_t none) {
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked()) return static_cast<std::int32_t>(i) + 1;
    return none;
}

} // namespace

// working_ is a reference, so the caller's record has to outlive the dialog; choice_ is made from
// it once, here.
PRJ_Info_Dialog::PRJ_Info_Dialog(PRJ_Info& working, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      working_(working), choice_(PRJ_Info_Choice_Of(working)) {
    setObjectName(QStringLiteral("Dialog_PRJ_INFO"));
    setModal(true);
    // A height below 1 means it has not been set up yet, so that is done before h_ is taken from
    // it. Rows are at least 22 high.
    if (Menu_Height < 1) Setup_Menu_Height();
    w_ = Dialog_Placement.W;
    h_ = std::max(Menu_Height, 22);

    // The group box first: the controls it frames lie above it.
    group_ = new QGroupBox(this);
    title_label_ = new QLabel(this);
    file_label_ = new QLabel(this);
    title_ = new QLineEdit(this);
    title_->setMaxLength(PRJ_INFO_TEXT_LENGTH - 1);
    file_ = new QLineEdit(this);
    // The file box only shows the project's file: it looks read-only and Tab passes it by (a click
    // still selects its text for copying); a project without a file says when it gets one.
    file_->setReadOnly(true);
    file_->setFocusPolicy(Qt::ClickFocus);
    QPalette shown = file_->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    file_->setPalette(shown);
    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setRootIsDecorated(true);
    tree_->setDragEnabled(false);
    for (std::size_t i = 0; i < headings_.size(); ++i) {
        headings_[i] = new QLabel(this);
        rules_[i] = new QFrame(this);
        rules_[i]->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    }
    // Only the simulation group is needed again, for its signal. The others exist for their
    // exclusivity and stay alive as children of the dialog.
    QButtonGroup *zaveduv = nullptr, *simulation = nullptr, *unit = nullptr, *problem = nullptr,
                 *plastic = nullptr;
    Make_Group(this, zaveduv_, zaveduv);
    Make_Group(this, simulation_, simulation);
    Make_Group(this, unit_, unit);
    Make_Group(this, problem_, problem);
    Make_Group(this, plastic_, plastic);
    units_ = new QPushButton(QStringLiteral("?"), this);
    units_->setAutoDefault(false);
    bottom_rule_ = new QFrame(this);
    bottom_rule_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    save_ = new QCheckBox(this);
    ok_ = new QPushButton(this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setAutoDefault(false);

    connect(simulation, &QButtonGroup::idClicked, this, &PRJ_Info_Dialog::Simulation_Clicked);
    // Unlike idClicked, this signal also comes when code changes the current item, which is why
    // Fill_Tree raises filling_.
    connect(tree_, &QTreeWidget::currentItemChanged, this, &PRJ_Info_Dialog::Class_Selected);
    connect(units_, &QPushButton::clicked, this, &PRJ_Info_Dialog::Units_Clicked);
    connect(ok_, &QPushButton::clicked, this, &PRJ_Info_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &PRJ_Info_Dialog::reject);

    // The texts have to be in place before the layout, because resizeEvent measures the labels and
    // headings.
    Set_Texts();
    title_->setText(PROJECT_INFO_DIALOG_Q(choice_.Title));
    file_->setText(PROJECT_INFO_DIALOG_Q(choice_.File));
    Fill_Tree();
    Show_Choice();

    // Centred on the owner's window, kept on the screen.
    QRect area(0, 0, 7 * w_ + 20, 19 * h_ + 50);
    // Seven control widths by nineteen rows plus margins: with w_ = 80 and h_ = 22 the dialog is
    // 580 by 468.
    setFixedSize(area.size());
    // Without an owner the rectangle stays at the origin, and Screen_Place gets it that way.
    if (owner) area.moveCenter(owner->window()->frameGeometry().center());
    move(Screen_Place(area, QGuiApplication::primaryScreen()));
    title_->setFocus();
}

void PRJ_Info_Dialog::Set_Texts() {
    const PRJ_Info_Dialog_Text t = PRJ_Info_Dialog_Texts(Language_Index);
    setWindowTitle(PROJECT_INFO_DIALOG_Q(t.Caption));
    group_->setTitle(PROJECT_INFO_DIALOG_Q(t.Title_Group));
    title_label_->setText(PROJECT_INFO_DIALOG_Q(t.Title_Label));
    file_label_->setText(PROJECT_INFO_DIALOG_Q(t.File_Label));
    file_->setPlaceholderText(PROJECT_INFO_DIALOG_Q(t.File_Unnamed));
    // The order must match headings_, whose index also picks the height in resizeEvent's
    // heading_tops. The pointers refer into the local t and are used only while it lives.
    const std::string* headings[] = {&t.Zaveduv_Heading, &t.Simulation_Heading, &t.Unit_Heading,
                                     &t.Problem_Heading, &t.Plastic_Heading};
    for (std::size_t i = 0; i < headings_.size(); ++i)
        headings_[i]->setText(PROJECT_INFO_DIALOG_Q(*headings[i]));
    for (std::size_t i = 0; i < zaveduv_.size(); ++i)
        zaveduv_[i]->setText(PROJECT_INFO_DIALOG_Q(t.Zaveduv[i]));
    for (std::size_t i = 0; i < simulation_.size(); ++i)
        simulation_[i]->setText(PROJECT_INFO_DIALOG_Q(t.Simulation[i]));
    for (std::size_t i = 0; i < unit_.size(); ++i) unit_[i]->setText(PROJECT_INFO_DIALOG_Q(t.Unit[i]));
    for (std::size_t i = 0; i < problem_.size(); ++i)
        problem_[i]->setText(PROJECT_INFO_DIALOG_Q(t.Problem[i]));
    for (std::size_t i = 0; i < plastic_.size(); ++i)
        plastic_[i]->setText(PROJECT_INFO_DIALOG_Q(t.Plastic[i]));
    save_->setText(PROJECT_INFO_DIALOG_Q(t.Save_As_Default));
    ok_->setText(PROJECT_INFO_DIALOG_Q(t.OK));
    cancel_->setText(PROJECT_INFO_DIALOG_Q(t.Cancel));
}

// The root "Bulk Zaveduv" (item data 0) with the three process types under it; the choice's type is
// selected.
void PRJ_Info_Dialog::Fill_Tree() {
    const PRJ_Info_Dialog_Text t = PRJ_Info_Dialog_Texts(Language_Index);
    // clear() and setCurrentItem() can both report a change of the current item. Without the flag
    // Class_Selected would read the radio buttons before the constructor's Show_Choice has checked
    // them, and the fallback codes would replace the project's values in choice_.
    filling_ = true;
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, QStringList(PROJECT_INFO_DIALOG_Q(t.Class[0])));
    root->setData(0, Qt::UserRole, 0);
    QTreeWidgetItem* selected = nullptr;
    for (std::int32_t c = PRJ_CLASS_FORGING; c <= PRJ_CLASS_PLATE; ++c) {
        // The class code doubles as the index of its text and as the item's data, so
        // Class_Selected can pass the data straight on.
        auto* item = new QTreeWidgetItem(root, QStringList(PROJECT_INFO_DIALOG_Q(t.Class[c])));
        item->setData(0, Qt::UserRole, c);
        if (c == choice_.Class) selected = item;
    }
    root->setExpanded(true);
    if (selected) tree_->setCurrentItem(selected);
    filling_ = false;
}

// Checks the buttons first, then enables those PRJ_Info_Offered allows for the same choice. A
// disabled button can still be the checked one. The title and the save box are not written back,
// since the controls themselves hold their current state.
void PRJ_Info_Dialog::Show_Choice() {
    Check(zaveduv_, choice_.Zaveduv);
    Check(simulation_, choice_.Simulation);
    Check(unit_, choice_.Unit);
    Check(problem_, choice_.Problem);
    Check(plastic_, choice_.Plastic);
    const PRJ_Info_Offer o = PRJ_Info_Offered(choice_);
    for (std::size_t i = 0; i < simulation_.size(); ++i) simulation_[i]->setEnabled(o.Simulation[i]);
    for (std::size_t i = 0; i < problem_.size(); ++i) problem_[i]->setEnabled(o.Problem[i]);
    for (std::size_t i = 0; i < plastic_.size(); ++i) plastic_[i]->setEnabled(o.Plastic[i]);
}

// The second argument is the code taken when a set has no checked button. File and Class are not
// read here: the file box cannot be edited, and the class changes through Class_Selected.
void PRJ_Info_Dialog::Read_Controls() {
    choice_.Title = title_->text().toStdString();
    choice_.Zaveduv = Checked(zaveduv_, 1);
    choice_.Simulation = Checked(simulation_, 4);
    choice_.Unit = Checked(unit_, 2);
    choice_.Problem = Checked(problem_, PRJ_PROBLEM_WORKPIECE_DIES);
    choice_.Plastic = Checked(plastic_, 3);
    choice_.Save_As_Default = save_->isChecked();
}

PRJ_Info_Choice PRJ_Info_Dialog::Choice() const {
    // The const is cast away because reading the controls updates choice_; a caller gets the
    // present state even if no handler has run since the last entry.
    auto* self = const_cast<PRJ_Info_Dialog*>(this);
    self->Read_Controls();
    return choice_;
}

void PRJ_Info_Dialog::Class_Selected() {
    if (filling_) return;
    const QTreeWidgetItem* item = tree_->currentItem();
    if (!item) return;
    // Read first, or Show_Choice would put back older codes over buttons the user has checked
    // since.
    Read_Controls();
    // Selecting the root passes 0 as the class.
    PRJ_Info_Select_Class(choice_, item->data(0, Qt::UserRole).toInt());
    Show_Choice();
}

// The button is already checked when idClicked arrives, so Read_Controls stores the new simulation
// before the model function is given the same code.
void PRJ_Info_Dialog::Simulation_Clicked(int simulation) {
    Read_Controls();
    PRJ_Info_Select_Simulation(choice_, simulation);
    Show_Choice();
}

// The units dialog opens on the checked system; a system confirmed there is checked here.
void PRJ_Info_Dialog::Units_Clicked() {
    Read_Controls();
    std::int32_t unit = choice_.Unit;
    // The answer 0 leaves the radio buttons as they are, whatever has become of the local unit.
    if (Unit_Labels_Dialog_Run(unit, this) == 0) return;
    // Brings every answer to one of the two buttons: 0 and 1 give 1, 2 and above give 2.
    choice_.Unit = unit <= 1 ? 1 : 2;
    Show_Choice();
}

void PRJ_Info_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int W = w_, H = h_;
    const int L = 5, T = 5, R = width() - 5, B = height() - 5;
    // t is the width of the tree, q a quarter for the button columns. At a width of 580, t = 190
    // and q = 142, which puts c2 at 289, c3 at 431 and makes cw 134.
    const int t = (R - L) / 3, q = (R - L) / 4, T1 = T + 15;
    group_->setGeometry(L, T, R - L, 3 * H);
    // Half a cell for the labels, more where a language's label needs it: the boxes give way.
    const int label = std::max({W / 2, title_label_->fontMetrics().horizontalAdvance(title_label_->text()) + 4,
                                file_label_->fontMetrics().horizontalAdvance(file_label_->text()) + 4});
    title_label_->setGeometry(L + 5, T1, label, H);
    file_label_->setGeometry(L + 5, T1 + H, label, H);
    title_->setGeometry(L + 5 + label, T1, R - L - 10 - label, H);
    file_->setGeometry(L + 5 + label, T1 + H, R - L - 10 - label, H);
    const int tree_top = T + 3 * H + 5;
    // Ends above the bottom rule; the zero floor avoids a negative height in a very low dialog.
    tree_->setGeometry(L, tree_top, t, std::max(0, B - H - 15 - tree_top));
    // Each top lies 20 above the top of that group's first button row below, for example T + 5H +
    // 10 against T1 + 5H + 15 with T1 = T + 15. Moving a heading means moving its buttons by the
    // same amount.
    const int heading_tops[] = {T + 3 * H + 5, T + 5 * H + 10, T + 8 * H + 15, T + 10 * H + 20,
                                T + 14 * H + 25};
    for (std::size_t i = 0; i < headings_.size(); ++i) {
        // A heading longer than its cell pushes its rule to the right rather than run under it.
        const int text = headings_[i]->fontMetrics().horizontalAdvance(headings_[i]->text()) + 6;
        const int width = std::max(t / 2, text);
        headings_[i]->setGeometry(L + t + 10, heading_tops[i], width, H);
        // With t = 190 a text of 60 keeps the width 95 and the rule starts at 300; a text of 120
        // moves the start to 325.
        const int left = std::max(L + t + t / 2 + 1, L + t + 10 + width);
        rules_[i]->setGeometry(left, heading_tops[i] + H / 2, std::max(0, R - left), 3);
    }
    const int c2 = L + 2 * q, c3 = L + 3 * q, cw = q - 8;
    zaveduv_[0]->setGeometry(c2, T1 + 3 * H + 10, cw, H);
    zaveduv_[1]->setGeometry(c3, T1 + 3 * H + 10, cw, H);
    // The simulation buttons run down the columns: 0 and 1 on the left, 2 and 3 on the right.
    simulation_[0]->setGeometry(c2, T1 + 5 * H + 15, cw, H);
    simulation_[2]->setGeometry(c3, T1 + 5 * H + 15, cw, H);
    simulation_[1]->setGeometry(c2, T1 + 6 * H + 15, cw, H);
    simulation_[3]->setGeometry(c3, T1 + 6 * H + 15, cw, H);
    unit_[0]->setGeometry(c2, T1 + 8 * H + 20, cw, H);
    unit_[1]->setGeometry(c3, T1 + 8 * H + 20, cw, H);
    // A square at the right edge. It can overlap the cell of unit_[1], and lies on top there
    // because it was created after the radio buttons.
    units_->setGeometry(R - H, T1 + 8 * H + 20, H, H);
    for (std::size_t i = 0; i < problem_.size(); ++i)
        problem_[i]->setGeometry(c2, T1 + (10 + static_cast<int>(i)) * H + 25, R - 5 - c2, H);
    plastic_[0]->setGeometry(c2, T1 + 14 * H + 30, cw, H);
    plastic_[1]->setGeometry(c3, T1 + 14 * H + 30, cw, H);
    plastic_[2]->setGeometry(c3, T1 + 15 * H + 30, cw, H);
    bottom_rule_->setGeometry(L, B - H - 10, R - L, 3);
    save_->setGeometry(L + 5, B - H, 2 * W, H);
    ok_->setGeometry(R - 2 * W, B - H, W, H);
    cancel_->setGeometry(R - W, B - H, W, H);
}

// done(1) comes last: it ends exec(), and by then the choices must be in the caller's record.
void PRJ_Info_Dialog::accept() {
    Read_Controls();
    PRJ_Info_Dialog_Commit(choice_, working_);
    Closing_Steps();
    done(1);
}

// Esc, Cancel and the close box meet here, as QDialog's own close handling calls reject(). choice_
// is simply dropped.
void PRJ_Info_Dialog::reject() {
    Closing_Steps();
    done(0);
}

void PRJ_Info_Dialog::Closing_Steps() { Set_Status_Text(std::string()); }

int PRJ_Info_Dialog_Run(PRJ_Info& working, QWidget* owner) {
    PRJ_Info_Dialog dialog(working, owner);
    // exec() returns the value given to done(), and anything but 1 counts as not confirmed.
    return dialog.exec() == 1 ? 1 : 0;
}
