/*
 * Applies display codes, label switches and the current colour to the highlighted entries of the
 * stage model lists and to the Model records those entries name. The PRE display, label and colour
 * commands start from the one stage their document shows, while the PST ones go through every
 * stage record. Shared helpers write the entry first and then its body, which Family_Body finds
 * from kind and index; where it returns nullptr, only the entry changes.
 */
#include "model/stages/stage_display_settings.h"

#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "model/stages/tree_highlight.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool Stage_Display_Settings_Is_Workpiece(std::int32_t kind) { return kind >= 30 && kind <= 33; }
bool Is_Die(std::int32_t kind) { return kind >= 34 && kind <= 41; }

// The highlight flag and the label word of the two kinds of list entry.
std::int32_t& Flag(PRE_Stage_Model& e) { return e.Select; }
// The post-processing entry keeps its highlight in Reserved; its member named Flag holds the
// fourth colour byte, as Color_PST_Stage writes it.
std::int32_t& Flag(PST_Stage_Model& e) { return e.Reserved; }
std::int32_t& Labels(PRE_Stage_Model& e) { return e.Label_Word; }
std::int32_t& Labels(PST_Stage_Model& e) { return e.Display_Word_3; }

// The smaller of the stored count and the array length, never below 0, so the 1-based loops stay
// inside the list. With nMODL 7 and 5 models held, the result is 5.
int Entries_Of(const PROC& stage) { return std::max(0, std::min(stage.nMODL, stage.Models.Count())); }
int Entries_Of(const PST_Stage& stage) { return std::max(0, std::min(stage.nMODL, stage.Models.Count())); }
int PRE_Stages() { return std::max(0, std::min(PRE.nPROC, PRE.PROC.Count())); }
int PST_Stages() { return std::max(0, std::min(PST.nPROC, PST.PROC.Count())); }

// The body arrays of one module by family: workpieces, upper dies, lower dies.
struct Family_Arrays {
    // Pointers to the module's own arrays, not copies; their order must match the family number
    // that Family_Body computes.
    Model_Array* Bodies[3];
    std::int32_t Counts[3];
};
Family_Arrays PRJ_Bodies() { return {{&PRJ.WPCS, &PRJ.UDIE, &PRJ.LDIE}, {PRJ.nWPCS, PRJ.nUDIE, PRJ.nLDIE}}; }
Family_Arrays PRE_Copies() { return {{&PRE.WPCS, &PRE.UDIE, &PRE.LDIE}, {PRE.nWPCS, PRE.nUDIE, PRE.nLDIE}}; }
Family_Arrays PST_Bodies() { return {{&PST.WPCS, &PST.UDIE, &PST.LDIE}, {PST.nWPCS, PST.nUDIE, PST.nLDIE}}; }

// The body of an entry of kind 30 to 41 with number `index`; nullptr beyond the array's count.
Model* Family_Body(const Family_Arrays& arrays, std::int32_t kind, std::int32_t index) {
    if (kind < 30 || kind > 41) return nullptr;
    // Each family spans four kinds: 33 gives 3 / 4 = 0, 34 gives 1, 41 gives 11 / 4 = 2.
    const int f = (kind - 30) / 4;
    Model_Array& bodies = *arrays.Bodies[f];
    if (index < 1 || index > std::min(arrays.Counts[f], bodies.Count())) return nullptr;
    return &bodies(index);
}

std::int32_t Shown(std::int32_t word) {
    return Model_Word(static_cast<std::int16_t>(std::abs(Model_Word_Low(word))), Model_Word_High(word));
}
// Negates the magnitude rather than the value, so hiding twice still hides: 3 gives -3 and -3
// stays -3. Shown is the reverse, and both leave the high half alone.
std::int32_t Hidden(std::int32_t word) {
    return Model_Word(static_cast<std::int16_t>(-std::abs(Model_Word_Low(word))), Model_Word_High(word));
}

// A display code on the first n entries of one stage list; the changed words go to `bodies`.
template <class Entry>
void Apply_Code(Typed_Array<Entry>& models, int n, std::int32_t code, const Family_Arrays& bodies) {
    if (code < 1 || code > 12) return;
    // Works in three steps: a state for the whole list, then the highlighted entries and their
    // bodies, then for codes 8 and 9 the bodies of the others. The second step overrides what the
    // first set for a highlighted entry, so the order matters.
    bool any = false;
    std::vector<std::int32_t> before(static_cast<std::size_t>(n) + 1, 0);
    for (int e = 1; e <= n; ++e) {
        any = any || Flag(models(e)) == 1;
        before[static_cast<std::size_t>(e)] = models(e).Display_Word;
    }
    // Code 8 on low halves 2, 3 and 1 with only the first highlighted gives -2, -3, -1 here, and
    // the next loop turns the first back to 2. With nothing highlighted no word changes.
    for (int e = 1; e <= n; ++e) {
        Entry& entry = models(e);
        const bool lit = Flag(entry) != 0;
        if ((code == 8 && any) || ((code == 10 || code == 11) && lit))
            entry.Display_Word = Hidden(entry.Display_Word);
        else if ((code == 9 && any) || (code == 12 && lit))
            entry.Display_Word = Shown(entry.Display_Word);
    }
    // Under code 10 the previous loop hid every highlighted entry, so only workpieces need showing
    // here; highlighted dies stay negative and still reach the write to the body below. Code 12
    // needs only that write.
    for (int e = 1; e <= n; ++e) {
        Entry& entry = models(e);
        if (Flag(entry) == 0) continue;
        std::int32_t& word = entry.Display_Word;
        if (code <= 7)
            word = Display_Word_For_Mode(word, code);
        else if (code == 8 || (code == 10 && Stage_Display_Settings_Is_Workpiece(entry.Kind)) ||
                 (code == 11 && Is_Die(entry.Kind)))
            word = Shown(word);
        else if (code == 9)
            word = Hidden(word);
        if (Model* body = Family_Body(bodies, entry.Kind, entry.Index)) body->Display_Word = word;
    }
    // Codes 8 and 9 change the entries that are not highlighted too: their models follow, so that a
    // rebuild of the lists from the models keeps them.
    if (code != 8 && code != 9) return;
    for (int e = 1; e <= n; ++e) {
        Entry& entry = models(e);
        // Highlighted entries were written above. An entry already in the wanted state is skipped,
        // so its body is left as it is.
        if (Flag(entry) != 0 || entry.Display_Word == before[static_cast<std::size_t>(e)]) continue;
        if (Model* body = Family_Body(bodies, entry.Kind, entry.Index))
            body->Display_Word = entry.Display_Word;
    }
}

// Each highlighted entry switches from its own state, so a mixed selection stays mixed: 1 and 0
// become 0 and 1. The body receives the entry's whole word, both halves.
template <class Entry>
void Toggle_Labels(Typed_Array<Entry>& models, int n, std::int32_t which, const Family_Arrays& bodies) {
    for (int e = 1; e <= n; ++e) {
        Entry& entry = models(e);
        if (Flag(entry) == 0) continue;
        Labels(entry) = Label_Word_Toggled(Labels(entry), which);
        if (Model* body = Family_Body(bodies, entry.Kind, entry.Index)) body->Label_Word = Labels(entry);
    }
}

// The pre-processing stage that document `id` shows, 0 when it lies outside the stage records.
int Document_Stage(std::int32_t id) {
    if (id < 1 || id > std::min(MDI.nMDI, MDI.MDI_Table.Count())) return 0;
    const std::int32_t s = MDI.MDI_Table(id).Index;
    return s >= 1 && s <= PRE_Stages() ? s : 0;
}

// The stage of a display or label command: the tree has a selection and the stage holds entries.
int Command_Stage(std::int32_t id) {
    if (PRJ_Tree_Caret_Entry() == 0) return 0;
    const int s = Document_Stage(id);
    return s != 0 && PRE.PROC(s).nMODL != 0 ? s : 0;
}

// The first project window that shows the body of tree kind `kind` and number `index`; 0 when none.
std::int32_t Project_Window_Of(std::int32_t kind, std::int32_t index) {
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++id) {
        const Window_View& v = MDI.MDI_Table(id);
        if (v.Kind == MDI_KIND_PROJECT && v.Sub_Kind == kind && v.Index == index) return id;
    }
    return 0;
}

// The project model of a pre-processing entry takes the entry's colour; its window repaints.
void Color_Project_Model(const PRE_Stage_Model& entry) {
    Model* body = Family_Body(PRJ_Bodies(), entry.Kind, entry.Index);
    if (!body) return;
    std::copy(entry.Color, entry.Color + 4, body->Color);
    PRJ_Stage_Window_Repaint(Project_Window_Of(entry.Kind, entry.Index));
}

// Colours the highlighted entries of post-processing stage s and their bodies; true when it had one.
bool Color_PST_Stage(int s, const std::uint8_t rgba[4]) {
    bool highlighted = false;
    PST_Stage& stage = PST.PROC(s);
    for (int e = 1; e <= Entries_Of(stage); ++e) {
        PST_Stage_Model& entry = stage.Models(e);
        if (entry.Reserved == 0) continue;
        highlighted = true;
        // The entry splits the colour, three bytes in Color and the fourth in Flag, while the body
        // takes all four in one array.
        std::copy(rgba, rgba + 3, entry.Color);
        entry.Flag = rgba[3];
        if (Model* body = Family_Body(PST_Bodies(), entry.Kind, entry.Index))
            std::copy(rgba, rgba + 4, body->Color);
    }
    return highlighted;
}

} // namespace

std::int32_t Display_Word_For_Mode(std::int32_t word, std::int32_t code) {
    const int low = Model_Word_Low(word);
    const int high = Model_Word_High(word);
    // Writing the positive code also shows a hidden model: low half -4 with code 2 becomes 2.
    if (code >= 1 && code <= 5)
        return Model_Word(static_cast<std::int16_t>(code), static_cast<std::int16_t>(high));
    // The high half switches by its sign, 1 to -1 and back, and 0 stays 0. The magnitude of the
    // low half makes the model visible, so -3 becomes 3.
    if (code == 6)
        return Model_Word(static_cast<std::int16_t>(std::abs(low)), static_cast<std::int16_t>(-high));
    // Only the sign changes, so the mode survives: 3 becomes -3, and the same code brings 3 back.
    if (code == 7) return Model_Word(static_cast<std::int16_t>(-low), static_cast<std::int16_t>(high));
    return word;
}

std::int32_t Label_Word_Toggled(std::int32_t word, std::int32_t which) {
    std::int16_t low = Model_Word_Low(word);
    std::int16_t high = Model_Word_High(word);
    // Zero and negative values both become 1, and the other half is kept. Halves 1 (low) and 0
    // (high) become 1 and 1 when which is 0.
    if (which > 0)
        low = low > 0 ? 0 : 1;
    else
        high = high > 0 ? 0 : 1;
    return Model_Word(low, high);
}

void MDI_Toggle_Axis(std::int32_t which) {
    if (which < 0 || which > 2) return;
    MDI.Axis[which] = MDI.Axis[which] > 0 ? -1 : 1;
}

void PRE_Window_Display_Mode(std::int32_t id, std::int32_t code, Window_Key) {
    const int s = Command_Stage(id);
    if (s == 0) return;
    PROC& stage = PRE.PROC(s);
    Apply_Code(stage.Models, Entries_Of(stage), code, PRJ_Bodies());
}

void PST_Window_Display_Mode(std::int32_t, std::int32_t code, Window_Key) {
    if (PRJ_Tree_Caret_Entry() == 0) return;
    // Each stage is judged on its own: codes 8 and 9 leave a stage without highlighted entries
    // unchanged. Where two stages write the same body, the later write remains.
    for (int s = 1; s <= PST_Stages(); ++s) {
        PST_Stage& stage = PST.PROC(s);
        if (stage.nMODL != 0) Apply_Code(stage.Models, Entries_Of(stage), code, PST_Bodies());
    }
}

void PRE_Window_Labels(std::int32_t id, std::int32_t which, Window_Key) {
    const int s = Command_Stage(id);
    if (s == 0) return;
    PROC& stage = PRE.PROC(s);
    Toggle_Labels(stage.Models, Entries_Of(stage), which, PRJ_Bodies());
}

void PST_Window_Labels(std::int32_t, std::int32_t which, Window_Key) {
    if (PRJ_Tree_Caret_Entry() == 0) return;
    for (int s = 1; s <= PST_Stages(); ++s) {
        PST_Stage& stage = PST.PROC(s);
        if (stage.nMODL != 0) Toggle_Labels(stage.Models, Entries_Of(stage), which, PST_Bodies());
    }
}

void PRE_Window_Toggle_Flag(std::int32_t, std::int32_t which) { MDI_Toggle_Axis(which); }
void PST_Window_Toggle_Flag(std::int32_t, std::int32_t which) { MDI_Toggle_Axis(which); }

void PRE_Window_Model_Color(std::int32_t id) {
    const int s = Document_Stage(id);
    if (s == 0 || PRE.PROC(s).nMODL == 0) return;
    std::uint8_t rgba[4];
    Current_Color_Bytes(rgba);
    PROC& stage = PRE.PROC(s);
    for (int e = 1; e <= Entries_Of(stage); ++e) {
        PRE_Stage_Model& entry = stage.Models(e);
        if (entry.Select == 0) continue;
        std::copy(rgba, rgba + 4, entry.Color);
        // An entry beyond the display copies keeps the colour to itself.
        Model* copy = Family_Body(PRE_Copies(), entry.Kind, entry.Index);
        if (!copy) continue;
        std::copy(rgba, rgba + 4, copy->Color);
        Color_Project_Model(entry);
    }
    // Color_PST_Stage comes last in the test, so it runs only for a stage number that exists in
    // PST, and its result decides whether that window repaints.
    if (s <= PST_Stages() && PST.PROC(s).nMODL > 0 && Color_PST_Stage(s, rgba))
        PRJ_Stage_Window_Repaint(PST.PROC(s).iMDI);
}

void PST_Window_Model_Color(std::int32_t) {
    std::uint8_t rgba[4];
    Current_Color_Bytes(rgba);
    for (int s = 1; s <= PST_Stages(); ++s) Color_PST_Stage(s, rgba);
    // Unlike in PRE_Window_Model_Color, an entry without a display copy still passes its colour to
    // the project model, in the loop further down.
    for (int s = 1; s <= PRE_Stages(); ++s) {
        PROC& stage = PRE.PROC(s);
        for (int e = 1; e <= Entries_Of(stage); ++e) {
            PRE_Stage_Model& entry = stage.Models(e);
            if (entry.Select == 0) continue;
            std::copy(rgba, rgba + 4, entry.Color);
            if (Model* copy = Family_Body(PRE_Copies(), entry.Kind, entry.Index))
                std::copy(rgba, rgba + 4, copy->Color);
        }
    }
    // The project's models follow their entries; their own windows and the stage windows repaint.
    for (int s = 1; s <= PRE_Stages(); ++s) {
        // A separate pass, so repaint requests begin only after the entries and display copies of
        // every stage have the new colour.
        PROC& stage = PRE.PROC(s);
        bool highlighted = false;
        for (int e = 1; e <= Entries_Of(stage); ++e) {
            const PRE_Stage_Model& entry = stage.Models(e);
            if (entry.Select == 0) continue;
            highlighted = true;
            Color_Project_Model(entry);
        }
        if (highlighted) PRJ_Stage_Window_Repaint(stage.iMDI);
    }
}
