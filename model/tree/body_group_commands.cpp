/*
 * Builds the popup menus of the workpiece and lower-die groups and carries out their commands,
 * largely through the routines of the upper-die group. Each popup takes the shared entries and
 * replaces only their texts; a command goes to the shared dispatcher together with this group's
 * own delete and analysis routines. Asking for a popup's states may also fill the analysis record
 * in E2D or E3D that the dialog later shows. The springback command clears that record once its
 * dialog is done.
 */
#include "model/tree/body_group_commands.h"

#include "mesh/analysis_records.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/popup_words.h"
#include "model/stages/display_transfer.h"
#include "model/tree/analysis_readiness.h"
#include "model/tree/die_analysis_dialogs.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/tree_item_delete.h"

#include <string_view>
#include <utility>

namespace {

using Body_Group_Commands_Texts =
    std::array<std::string_view, 5>; // English, simplified and traditional Chinese, Japanese, Korean
using Popup = std::array<PRJ_Type_UDIE_Popup_Entry, 8>;

// Each popup's texts in the order of the shared menu's entries.
constexpr std::array<Body_Group_Commands_Texts, 8> WPCS_TEXTS = {{
    {"Show Selected &Workpiece Only", "只显示工件(&W)", "只顯示工件(&W)", "選択素材のみ表示(&W)",
     "선택된 소재만 보기(&W)"},
    {"Show &All Except Selected Workpiece", "隐藏工件显示其他(&A)", "隱藏工件顯示其他(&A)",
     "選択素材以外を表示(&A)", "선택된 소재를 제외한 모두 보기(&A)"},
    {"&Swap Visibility on Selected Workpiece", "改变工件可见性(&S)", "改變工件可見性(&S)",
     "選択素材の表示/非表示反転(&S)", "선택된 소재의 보기 바꾸기(&S)"},
    POPUP_WORD_RENAME,
    POPUP_WORD_COPY,
    POPUP_WORD_DELETE,
    {"Spring &Back Analysis", "Spring &Back Analysis", "Spring &Back Analysis", "Spring &Back Analysis",
     "스프링 백 해석(&B)"},
    POPUP_WORD_PROPERTIES,
}};

constexpr std::array<Body_Group_Commands_Texts, 8> LDIE_TEXTS = {{
    {"Show Selected Lower &Die Only", "只显示下模(&W)", "只顯示下模(&W)", "選択下型のみ表示(&W)",
     "선택된 하부금형만 보기(&D)"},
    {"Show &All Except Selected Lower Die", "隐藏下模显示其他(&A)", "隱藏下模顯示其他(&A)",
     "選択下型以外を表示(&A)", "선택된 하부금형을 제외한 모두 보기(&A)"},
    {"&Swap Visibility on Selected Lower Die", "改变下模可见性(&S)", "改變下模可見性(&S)",
     "選択下型の表示 / 非表示反転(&S)", "선택된 하부금형의 보기 바꾸기(&S)"},
    POPUP_WORD_RENAME,
    POPUP_WORD_COPY,
    POPUP_WORD_DELETE,
    {"&Die Structural Analysis", "模具结构分析(&D)", "模具結構分析(&D)", "&Die Structural Analysis",
     "금형 구조해석(&D)"},
    POPUP_WORD_PROPERTIES,
}};

// The shared menu's positions and commands with one popup's texts.
Popup With_Texts(const std::array<Body_Group_Commands_Texts, 8>& texts) {
    Popup popup = PRJ_Type_UDIE_Popup_Entries();
    // Texts and entries are matched by index alone, so a change in the order of the shared menu
    // must be made in both text tables too.
    for (std::size_t i = 0; i < popup.size(); ++i) popup[i].Text = texts[i];
    return popup;
}

// The popups follow the upper-die group's greying; they are not greyed by the edition.
std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> States(const PRJ_Tree_Target& item, std::int32_t active_kind,
                                                  void (*prepare)(const PRJ_Tree_Target&, std::int32_t&)) {
    std::int32_t ready = 0;
    // The preparation is more than a question: it resets and refills the global body records. When
    // it is not run, ready stays 0.
    if (PRJ_Type_UDIE_Popup_Runs_Prepare(active_kind)) prepare(item, ready);
    return PRJ_Type_UDIE_Popup_Enabled(active_kind, 0, ready);
}

void Reactivate_On(const PRJ_Tree_Target& item) {
    // PRJ_Tree_Reactivate takes no argument, so the node has to be in PRJ.Pending_Item before the
    // call.
    PRJ.Pending_Item = item.Node;
    PRJ_Tree_Reactivate();
}

// Resets E2D after a springback, keeping its first word. An open 2-D die analysis dialog still
// works on the die record: then only the springback record is reset and the dialog stays known.
void E2D_Clear_After_Springback() {
    // Saved first, since clearing the whole record would take this word with it.
    const std::int32_t advanced = E2D.Advanced;
    if (E2D.Dialog_Window != 0) {
        // A separate cleared record supplies a Spring_Run in its reset state, so the die record
        // and the dialog's window in E2D are not touched.
        E2D_Record fresh;
        E2D_Clear(fresh);
        E2D.Spring_Run = std::move(fresh.Spring_Run);
    } else {
        E2D_Clear(E2D);
    }
    E2D.Advanced = advanced;
}

} // namespace

const std::array<PRJ_Type_UDIE_Popup_Entry, 8>& PRJ_Type_WPCS_Popup_Entries() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Each text holds all five languages, so a change of language needs no
    // rebuilding.
    static const Popup popup = With_Texts(WPCS_TEXTS);
    return popup;
}

const std::array<PRJ_Type_UDIE_Popup_Entry, 8>& PRJ_Type_LDIE_Popup_Entries() {
    static const Popup popup = With_Texts(LDIE_TEXTS);
    return popup;
}

std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> PRJ_Type_WPCS_Popup_States(const PRJ_Tree_Target& item,
                                                                      std::int32_t active_kind) {
    return States(item, active_kind, PRJ_Type_WPCS_Springback_Prepare);
}

std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> PRJ_Type_LDIE_Popup_States(const PRJ_Tree_Target& item,
                                                                      std::int32_t active_kind) {
    return States(item, active_kind, PRJ_Type_LDIE_Die_Analysis_Prepare);
}

void PRJ_Type_WPCS_Menu_Command(PRJ_Tree_Target& item, std::int32_t command) {
    PRJ_Type_Group_Menu_Command(item, command, PRJ_Type_WPCS_Delete, PRJ_Type_WPCS_Springback);
}

void PRJ_Type_LDIE_Menu_Command(PRJ_Tree_Target& item, std::int32_t command) {
    PRJ_Type_Group_Menu_Command(item, command, PRJ_Type_LDIE_Delete, PRJ_Type_LDIE_Die_Analysis);
}

void PRJ_Type_WPCS_Delete(PRJ_Tree_Target& item) {
    // PRJ.nWPCS is read when the lambda runs, not when it is handed over, so the range ends at the
    // count of that moment.
    PRJ_Type_Group_Delete(item, [] { PRJ_To_PRE_WPCS(1, PRJ.nWPCS); });
}

void PRJ_Type_LDIE_Delete(PRJ_Tree_Target& item) {
    PRJ_Type_Group_Delete(item, [] { PRJ_To_PRE_LDIE(1, PRJ.nLDIE); });
}

void PRJ_Type_WPCS_Properties(PRJ_Tree_Target& item) { Reactivate_On(item); }
void PRJ_Type_LDIE_Properties(PRJ_Tree_Target& item) { Reactivate_On(item); }

void PRJ_Type_WPCS_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }
void PRJ_Type_LDIE_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }

void PRJ_Type_WPCS_Springback(PRJ_Tree_Target& item) {
    PRJ.Pending_Item = item.Node;
    std::int32_t status = 0;
    if (!PRJ_Type_Is_2D(PRJ.Info.Type)) {
        // A result of 0 from the dialog skips the run, but the record is cleared either way. The
        // status of the run is not looked at.
        if (E3D_Springback_Dialog() != 0) E3D_Springback_Run(status);
        const std::int32_t advanced = E3D.Advanced;
        // In 3-D the whole record is cleared whatever else is open; only the Advanced word is
        // carried over.
        E3D_Clear(E3D);
        E3D.Advanced = advanced;
    } else {
        if (E2D_Springback_Dialog() != 0) E2D_Springback_Run(status);
        E2D_Clear_After_Springback();
    }
    // Comes after the record is cleared, and happens whether or not an analysis was run.
    PRJ_Tree_Reactivate();
}

// Lower dies share the upper-die routine; the die's own name, number and touch limit come from the
// record that PRJ_Type_LDIE_Die_Analysis_Prepare fills.
void PRJ_Type_LDIE_Die_Analysis(PRJ_Tree_Target& item) { PRJ_Type_UDIE_Die_Analysis(item); }
