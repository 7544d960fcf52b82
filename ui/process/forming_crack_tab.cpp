/*
 * Builds the crack page from the working record and hands its contents back as unparsed text. The
 * mode and the seven values are read from the record once, in the constructor, and leave only
 * through Values, which stores nothing. The advanced settings take another path: Open_Settings
 * copies them to the exchange fields, runs the popup and, after OK, writes them into the record at
 * once. The constructor and Values share the order of values_: critical damage, critical stress,
 * then the five weights.
 */
#include "ui/process/forming_crack_tab.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/process/crack_options_popup.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Seven entries and three separators; it must grow with the list, or a stored mode in a new row
// would show as no selection.
constexpr int MODE_ROWS = 10;

// A unit of zero means the shared dialog sizes are not set up yet, and the fixed default takes its
// place.
int Forming_Crack_Tab_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Forming_Crack_Tab_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// The Chinese and Japanese interfaces title the two groups more fully than the English one: their
// texts are those of `chinese_japanese`.
QString Forming_Crack_Tab_Group_Title(const char* english, const char* korean, const char* chinese_japanese) {
    // This is a range test, so it relies on the language numbers from simplified Chinese to
    // Japanese lying together. A language numbered between them would get these titles as well.
    if (Language_Index >= LANGUAGE_CHINESE_SIMPLIFIED && Language_Index <= LANGUAGE_JAPANESE)
        return Forming_Own_Text(chinese_japanese, korean);
    return Forming_Own_Text(english, korean);
}

} // namespace

Forming_Crack_Tab::Forming_Crack_Tab(Zaveduv& working, QWidget* parent) : QWidget(parent), working_(working) {
    const int w = Forming_Crack_Tab_Unit_W();
    const int h = Forming_Crack_Tab_Unit_H();

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(5);

    // Rows 1, 4 and 7 are separators: the commit reads the row number as the mode.
    mode_ = new QComboBox(this);
    mode_->addItem(Forming_Own_Text("NONE", "없음"));
    // A separator takes up a row number like any entry, so adding, removing or moving one shifts
    // the modes after it.
    mode_->insertSeparator(1);
    mode_->addItem(Forming_Own_Text("with remeshing until crack", "균열 발생까지 리메싱"));
    mode_->addItem(
        Forming_Own_Text("with remeshing until crack & kill elements", "균열 발생까지 리메싱 & 요소 제거"));
    mode_->insertSeparator(4);
    // This entry is row 5, after NONE, two entries and two separators, so a stored mode of 5
    // selects it.
    mode_->addItem(Forming_Own_Text("without remeshing even crack", "균열 발생 후에도 리메싱 없음"));
    mode_->addItem(Forming_Own_Text("without remeshing even crack & kill elements",
                                    "균열 발생 후에도 리메싱 없음 & 요소 제거"));
    mode_->insertSeparator(7);
    mode_->addItem(Forming_Own_Text("remeshing even crack", "균열 발생 후에도 리메싱"));
    mode_->addItem(
        Forming_Own_Text("remeshing even crack & kill elements", "균열 발생 후에도 리메싱 & 요소 제거"));
    // At least three columns wide, wider where an entry needs it, so no entry is cut.
    mode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mode_->setMinimumWidth(3 * w);
    mode_->setFixedHeight(h);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(mode_);
    page->addLayout(top);

    auto* criterion =
        new QGroupBox(Forming_Crack_Tab_Group_Title("Criterion", "균열 판정 기준", "Crack Criterion"), this);
    auto* cg = new QGridLayout(criterion);
    cg->setContentsMargins(3, 2, 3, 3);
    cg->setVerticalSpacing(1);
    cg->setHorizontalSpacing(3);
    cg->setColumnStretch(0, 1);
    const QString criterion_labels[2] = {
        Forming_Own_Text(" Critical Damage", " 임계 손상도"),
        Forming_Own_Text(" Critical Normalized Stress", " 임계 정규화 응력")};
    // Fills values_[0] and values_[1]; the weights follow from index 2.
    for (int k = 0; k < 2; ++k) {
        cg->addWidget(new QLabel(criterion_labels[k], criterion), k, 0);
        values_[k] = new QLineEdit(criterion);
        cg->addWidget(values_[k], k, 1);
    }
    page->addWidget(criterion);

    auto* weights = new QGroupBox(Forming_Crack_Tab_Group_Title("Weights", "가중치", "Crack Weights"), this);
    auto* wg = new QGridLayout(weights);
    wg->setContentsMargins(3, 2, 3, 3);
    wg->setVerticalSpacing(1);
    wg->setHorizontalSpacing(3);
    wg->setColumnStretch(0, 1);
    static const char* const weight_en[5] = {" Weight (W1)", " Weight (W2)", " Weight (W3)", " Weight (W4)",
                                             " Weight (W5)"};
    static const char* const weight_ko[5] = {" 가중치 (W1)", " 가중치 (W2)", " 가중치 (W3)", " 가중치 (W4)",
                                             " 가중치 (W5)"};
    for (int j = 0; j < 5; ++j) {
        wg->addWidget(new QLabel(Forming_Own_Text(weight_en[j], weight_ko[j]), weights), j, 0);
        // W1 goes to values_[2] and W5 to values_[6], the last of the seven fields.
        values_[2 + j] = new QLineEdit(weights);
        wg->addWidget(values_[2 + j], j, 1);
    }
    page->addWidget(weights);
    // The fields show every digit of a value (a constant of 10000 and more included).
    for (QLineEdit* edit : values_) edit->setFixedSize(2 * w - 5, h);
    page->addStretch(1);

    advanced_ = new QPushButton(Forming_Own_Text("&Advanced", "고급(&A)"), this);
    advanced_->setFixedSize(2 * w - 5, h);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 3, 5);
    bottom->addStretch(1);
    bottom->addWidget(advanced_);
    page->addLayout(bottom);

    // A stored mode outside 0 to 9 selects nothing, and Enable_Values then leaves the fields
    // enabled. A stored 1, 4 or 7 lands on a separator and disables them, as NONE does.
    const std::int32_t mode = working_.Crack_Mode;
    mode_->setCurrentIndex(mode >= 0 && mode < MODE_ROWS ? mode : -1);
    Forming_Set_Real(values_[0], working_.Crack_Critical_Damage);
    Forming_Set_Real(values_[1], working_.Crack_Critical_Stress);
    for (int j = 0; j < 5; ++j) Forming_Set_Real(values_[2 + j], working_.Crack_Weights[j]);

    // Connected after the list has been filled and set, so building the page does not trigger it.
    // The direct call at the end gives the fields their first state.
    connect(mode_, &QComboBox::currentIndexChanged, this, &Forming_Crack_Tab::Enable_Values);
    connect(advanced_, &QPushButton::clicked, this, [this] { Open_Settings(); });
    Enable_Values();
}

// "NONE" and the separators leave the values and the settings disabled (their texts stay); a crack
// mode, or no selection at all, enables them. Nothing is stored.
void Forming_Crack_Tab::Enable_Values() {
    const int row = mode_->currentIndex();
    const bool on = row != 0 && !Is_Separator_Row(row);
    for (QLineEdit* edit : values_) edit->setEnabled(on);
    advanced_->setEnabled(on);
}

// Returns the popup's result to the caller; the Advanced button ignores it.
int Forming_Crack_Tab::Open_Settings() {
    // The exchange fields are filled again at each opening, before the popup is built on the
    // record, so it starts from the stored settings and not from what an earlier run left there.
    working_.Crack_Popup_Bonding = working_.Crack_Bonding;
    working_.Crack_Popup_Remaining_Part = working_.Crack_Remaining_Part;
    working_.Crack_Popup_Bonding_Mode = working_.Crack_Bonding_Mode;
    working_.Crack_Popup_Bonding_Angle = working_.Crack_Bonding_Angle;
    working_.Crack_Popup_Smoothing_Angle = working_.Crack_Smoothing_Angle;
    // The forming dialog owns the popup while it exists; otherwise the window that holds this page
    // does.
    QWidget* owner = Forming_Dialog_Window ? Forming_Dialog_Window.data() : window();
    Crack_Options_Popup popup(working_, owner);
    const int result = Forming_Popup_Run(popup);
    // With any other result the five stored settings keep their values.
    if (result == QDialog::Accepted) {
        working_.Crack_Bonding = working_.Crack_Popup_Bonding;
        working_.Crack_Remaining_Part = working_.Crack_Popup_Remaining_Part;
        working_.Crack_Bonding_Mode = working_.Crack_Popup_Bonding_Mode;
        working_.Crack_Bonding_Angle = working_.Crack_Popup_Bonding_Angle;
        working_.Crack_Smoothing_Angle = working_.Crack_Popup_Smoothing_Angle;
    }
    return result;
}

// The texts are passed on as typed, even when empty or not a number, so the receiver has to check
// them. The index is the list row, separators counted, and is -1 when nothing is selected.
// Disabled fields are included with the text they still hold.
Forming_Crack_Values Forming_Crack_Tab::Values() const {
    Forming_Crack_Values v;
    v.Index = mode_->currentIndex();
    for (int k = 0; k < 7; ++k) v.Value[k] = values_[k]->text().toStdString();
    return v;
}
