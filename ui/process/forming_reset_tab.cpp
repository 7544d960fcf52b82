/*
 * Builds five group rows over the working record and keeps each row's list, value edit and button
 * in step with the row's stored code. The constructor creates the widgets, lets Fill load them
 * from the record and only then connects the lists, after which Row_Changed stores every choice at
 * once. Open_Popup passes table data through the record's shared Popup_ fields and copies it back
 * when the dialog returns 1. Typed values stay in the edits until Values collects them.
 */
#include "ui/process/forming_reset_tab.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/friction_comp_popup.h"
#include "ui/process/reset_profile_popup.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdint>

namespace {

// The friction row follows the quantity rows; it has no entry in edits_, units_ or Fields_Of, so
// code that uses those must handle it first.
constexpr int FRICTION_ROW = RESET_TAB_QUANTITIES;

constexpr const char* GROUPS[RESET_TAB_QUANTITIES + 1][2] = {
    {"Effective Strain", "유효 변형률"},
    {"Temperature", "온도"},
    {"Damage", "손상도"},
    {"Grain Size", "결정립 크기"},
    {"Friction Compensation", "마찰 보정"},
};

// English and Korean.
constexpr const char* TIPS[RESET_TAB_QUANTITIES][2] = {
    {"Initialize the effective strain due to heat-treatment including annealing at the "
     "beginning of the current stage.",
     "현재 공정의 시작에서 풀림을 포함한 열처리로 인한 유효 변형률을 초기화합니다."},
    {"Initialize the temperature at the beginning of the current stage.",
     "현재 공정의 시작에서 온도를 초기화합니다."},
    {"Initialize the damage at the beginning of the current stage.",
     "현재 공정의 시작에서 손상도를 초기화합니다."},
    {"Initialize the grain size at the beginning of the current stage"
     "(Not available in this version).",
     "현재 공정의 시작에서 결정립 크기를 초기화합니다(이 버전에서는 사용할 수 없음)."},
};

// The row's fields in the working record.
struct Row_Fields {
    // The pointers lead into the record itself, so writing through them changes the record
    // directly.
    std::int32_t* Code;
    double* Value;
    std::int32_t* Rows;
    double* Table;
};

// Row 3 is the default case, so any other index would also reach the grain-size fields; callers
// pass 0 to 3 only.
Row_Fields Fields_Of(Zaveduv& z, int k) {
    switch (k) {
    case 0:
        return {&z.Reset_Strain, &z.Reset_Strain_Value, &z.Reset_Strain_Rows, z.Reset_Strain_Table};
    case 1:
        return {&z.Reset_Temperature, &z.Reset_Temperature_Value, &z.Reset_Temperature_Rows,
                z.Reset_Temperature_Table};
    case 2:
        return {&z.Reset_Damage, &z.Reset_Damage_Value, &z.Reset_Damage_Rows, z.Reset_Damage_Table};
    default:
        return {&z.Reset_Grain_Size, &z.Reset_Grain_Size_Value, &z.Reset_Grain_Size_Rows,
                z.Reset_Grain_Size_Table};
    }
}

int Forming_Reset_Tab_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Forming_Reset_Tab_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

} // namespace

// An index of -1, which a combo box reports when nothing is selected, also gives code 0.
int Forming_Reset_Tab::Code_Of_Entry(int entry) {
    switch (entry) {
    case 1:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return 0;
    }
}

// Inverse of Code_Of_Entry for codes 0 to 3: the separator takes entry 2, so codes from 2 up move
// one further. Code 2 selects entry 3, and code 1 stays entry 1.
int Forming_Reset_Tab::Entry_Of_Code(int code) { return code >= 2 ? code + 1 : code; }

Forming_Reset_Tab::Forming_Reset_Tab(Zaveduv& working, QWidget* parent) : QWidget(parent), working_(working) {
    const int W = Forming_Reset_Tab_Unit_W();
    const int H = Forming_Reset_Tab_Unit_H();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(5);
    for (int k = 0; k <= RESET_TAB_QUANTITIES; ++k) {
        groups_[k] = new QGroupBox(this);
        auto* row = new QHBoxLayout(groups_[k]);
        row->setContentsMargins(5, 2, 5, 4);
        row->setSpacing(5);
        lists_[k] = new QComboBox(groups_[k]);
        lists_[k]->setFixedHeight(H);
        row->addWidget(lists_[k], 1);
        // The value column holds the value edit and the button in one place, the choice shows one
        // of them; the unit column beside it. Both keep their width when empty, so the rows align.
        auto* value_slot = new QWidget(groups_[k]);
        value_slot->setFixedSize(W, H);
        buttons_[k] = new QPushButton(value_slot);
        buttons_[k]->setGeometry(0, 0, W, H);
        // In a QDialog a push button is auto-default, so Enter in a value edit could click it and
        // open the table dialog.
        buttons_[k]->setAutoDefault(false);
        if (k < RESET_TAB_QUANTITIES) {
            edits_[k] = new QLineEdit(value_slot);
            edits_[k]->setGeometry(0, 0, W, H);
        }
        auto* unit_slot = new QWidget(groups_[k]);
        unit_slot->setFixedSize(W - 5, H);
        if (k == 1 || k == 3) {
            units_[k] = new QComboBox(unit_slot);
            units_[k]->setGeometry(0, 0, W - 5, H);
        }
        row->addWidget(value_slot);
        row->addWidget(unit_slot);
        page->addWidget(groups_[k]);
        connect(buttons_[k], &QPushButton::clicked, this, [this, k] { Open_Popup(k); });
    }
    page->addStretch(1);
    Fill();
    // Connected after Fill on purpose: clearing and refilling a list changes its current index,
    // and a connected Row_Changed would overwrite the record's code before Fill has read it.
    for (int k = 0; k <= RESET_TAB_QUANTITIES; ++k)
        connect(lists_[k], &QComboBox::currentIndexChanged, this,
                [this, k](int entry) { Row_Changed(k, entry); });
}

void Forming_Reset_Tab::Fill() {
    for (int k = 0; k <= RESET_TAB_QUANTITIES; ++k) {
        groups_[k]->setTitle(Forming_Own_Text(GROUPS[k][0], GROUPS[k][1]));
        buttons_[k]->setText(Forming_Own_Text("Advanced", "고급"));
        lists_[k]->clear();
    }
    for (int k = 0; k < RESET_TAB_QUANTITIES; ++k) {
        lists_[k]->addItem(Forming_Own_Text("NONE", "없음"));
        lists_[k]->addItem(Forming_Own_Text("Reset to", "재설정"));
        lists_[k]->insertSeparator(2);
        lists_[k]->addItem(Forming_Own_Text("horizontal", "수평 분포"));
        lists_[k]->addItem(Forming_Own_Text("Vertical", "수직 분포"));
    }
    lists_[FRICTION_ROW]->addItem(Forming_Own_Text("NONE", "없음"));
    lists_[FRICTION_ROW]->addItem(Forming_Own_Text("Compensation", "보정"));
    units_[1]->clear();
    units_[1]->addItem(QStringLiteral("°C"));
    units_[1]->setCurrentIndex(0);
    units_[3]->clear();
    units_[3]->addItem(QStringLiteral("um"));
    units_[3]->setCurrentIndex(0);

    // Codes from a file may lie outside the lists: the record keeps the code the page shows.
    for (int k = 0; k < RESET_TAB_QUANTITIES; ++k) {
        std::int32_t& code = *Fields_Of(working_, k).Code;
        // Code 7, for example, would ask for entry 8 of a five-entry list; clamped to 3 it selects
        // entry 4.
        code = std::clamp<std::int32_t>(code, 0, 3);
        lists_[k]->setCurrentIndex(Entry_Of_Code(code));
    }
    working_.Friction_Compensation = std::clamp<std::int32_t>(working_.Friction_Compensation, 0, 1);
    lists_[FRICTION_ROW]->setCurrentIndex(working_.Friction_Compensation);
    // No signal is connected yet during construction, so the visibility of edits, buttons and
    // units is set by calling the handler directly. It also stores the code again, which the
    // clamping above leaves unchanged.
    for (int k = 0; k <= RESET_TAB_QUANTITIES; ++k) Row_Changed(k, lists_[k]->currentIndex());
    for (int k = 0; k < RESET_TAB_QUANTITIES; ++k) {
        Forming_Set_Real(edits_[k], *Fields_Of(working_, k).Value);
        // Shows the leading digits when the number is wider than the field.
        edits_[k]->setCursorPosition(0);
        Forming_Set_Tip(lists_[k], TIPS[k][0], TIPS[k][1]);
    }
    // Only the list is disabled; with compensation on, the row's button stays usable for editing
    // the constants.
    lists_[FRICTION_ROW]->setEnabled(false);
}

// Stores the choice and shows what belongs to it. Edit and button share one place, so at most one
// may be visible: the edit for code 1, the button for codes 2 and 3, neither for 0. Hiding the
// edit does not clear it, so its text returns when the user goes back to "Reset to".
void Forming_Reset_Tab::Row_Changed(int k, int entry) {
    if (k == FRICTION_ROW) {
        working_.Friction_Compensation = std::max(entry, 0);
        buttons_[k]->setVisible(entry != 0);
        return;
    }
    const int code = Code_Of_Entry(entry);
    *Fields_Of(working_, k).Code = code;
    edits_[k]->setVisible(code == 1);
    buttons_[k]->setVisible(code >= 2);
    // Only rows 1 and 3 have a unit list; the other pointers are null.
    if (units_[k]) units_[k]->setVisible(code != 0);
}

// Both branches load the same Popup_Table before the run, so whatever an earlier popup left there
// is overwritten. The row's own fields change only on result 1.
void Forming_Reset_Tab::Open_Popup(int k) {
    if (k == FRICTION_ROW) {
        std::copy(working_.Friction_Compensation_Coef, working_.Friction_Compensation_Coef + 5,
                  working_.Popup_Table);
        Friction_Comp_Popup popup(working_, window());
        if (Forming_Popup_Run(popup) == 1)
            std::copy(working_.Popup_Table, working_.Popup_Table + 5, working_.Friction_Compensation_Coef);
        return;
    }
    const Row_Fields f = Fields_Of(working_, k);
    // Packs the distribution code into the high 16 bits and the quantity into the low 16. For
    // temperature (k = 1) with code 2 this is 0x20000 combined with RESET_PROFILE_STRAIN + 1. The
    // unsigned casts keep the shift well defined.
    working_.Popup_Key = static_cast<std::int32_t>((static_cast<std::uint32_t>(*f.Code) & 0xFFFFu) << 16 |
                                                   static_cast<std::uint32_t>(RESET_PROFILE_STRAIN + k));
    // A row count from the record may lie outside the table, so only the popup's copy is limited;
    // the stored count stays as it was unless the dialog ends with OK.
    working_.Popup_Rows = std::clamp<std::int32_t>(*f.Rows, 0, RESET_PROFILE_MAX_ROWS);
    // The whole table is copied both ways, whatever the row count, so entries beyond the used rows
    // are carried along too.
    std::copy(f.Table, f.Table + ZAVEDUV_RESET_TABLE_SIZE, working_.Popup_Table);
    Reset_Profile_Popup popup(working_, window());
    if (Forming_Popup_Run(popup) == 1) {
        *f.Rows = working_.Popup_Rows;
        std::copy(working_.Popup_Table, working_.Popup_Table + ZAVEDUV_RESET_TABLE_SIZE, f.Table);
    }
}

// Returns the raw text of all four edits, hidden ones included, without parsing or checking it.
// The codes are not part of the result because Row_Changed has already stored them.
Forming_Reset_Values Forming_Reset_Tab::Values() const {
    Forming_Reset_Values v;
    for (int k = 0; k < RESET_TAB_QUANTITIES; ++k) v.Value[k] = edits_[k]->text().toStdString();
    return v;
}
