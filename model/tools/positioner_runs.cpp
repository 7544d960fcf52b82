/*
 * Moves the pre-processing copies of a stage's models into contact and carries them to or from the
 * project. Drop and Auto turn stage entries into model pointers, get travels from
 * Positioner_Pair_Drop and move through a Move_Journal inside Guarded, which undoes the whole
 * command when something throws. The measuring and the moving both read the direction in
 * Tool.Positioner_State, so it has to be set before either; Auto borrows it and puts it back.
 * Windows are touched only after the models are final, through the installed sinks.
 */
#include "model/tools/positioner_runs.h"

#include "base/message_box.h"
#include "base/vector.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/records/tool_module.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/project_stage_search.h"
#include "model/stages/stage_model_lists.h"
#include "model/tools/model_transform_drag.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/positioner_pair_drop.h"
#include "model/tools/stage_movers.h"
#include "model/tools/tool_texts.h"
#include "platform/fatal.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

// Built on first use, so the sinks exist even when they are asked for during the static
// initialisation of another source file.
Positioner_Window_Sinks& Positioner_Runs_Sinks() {
    static Positioner_Window_Sinks sinks;
    return sinks;
}

Tool_Positioner& Positioner_Runs_State() { return Tool.Positioner_State; }

enum Positioner_Runs_Family { NONE, WORKPIECE, UPPER, LOWER };

// Each family covers four kinds in a row. A kind outside 30..41 gives NONE, which Model_Of turns
// into nullptr, so such an entry becomes neither a contact target nor a die for Auto.
Positioner_Runs_Family Positioner_Runs_Family_Of(std::int32_t kind) {
    if (kind >= 30 && kind <= 33) return WORKPIECE;
    if (kind >= 34 && kind <= 37) return UPPER;
    if (kind >= 38 && kind <= 41) return LOWER;
    return NONE;
}

// The model an entry names, nullptr when its index lies beyond its array.
Model* Model_Of(const PRE_Stage_Model& e) {
    Model_Array* a = nullptr;
    std::int32_t count = 0;
    switch (Positioner_Runs_Family_Of(e.Kind)) {
    case WORKPIECE:
        a = &PRE.WPCS, count = PRE.nWPCS;
        break;
    case UPPER:
        a = &PRE.UDIE, count = PRE.nUDIE;
        break;
    case LOWER:
        a = &PRE.LDIE, count = PRE.nLDIE;
        break;
    case NONE:
        return nullptr;
    }
    // Indices start at 1, and both the count in use and the array's length bound them: with a
    // count of 5 and an array of 3, index 4 is refused.
    if (e.Index < 1 || e.Index > std::min(count, a->Count())) return nullptr;
    return &(*a)(e.Index);
}

std::int32_t Positioner_Runs_Stage_Count() { return std::min(PRE.nPROC, PRE.PROC.Count()); }

// The entries of a stage in use.
std::vector<PRE_Stage_Model*> Positioner_Runs_Entries(std::int32_t s) {
    std::vector<PRE_Stage_Model*> out;
    if (s < 1 || s > Positioner_Runs_Stage_Count()) return out;
    PROC& stage = PRE.PROC(s);
    // The pointers lead into the stage's own array, so they hold only as long as that array is not
    // resized.
    for (int i = 1; i <= std::min(stage.nMODL, stage.Models.Count()); ++i) out.push_back(&stage.Models(i));
    return out;
}

// The movers of one command with their positions before it, so that a stopped command leaves every
// model as it was.
class Move_Journal {
public:
    void Move(Model& m, double travel) {
        if (std::abs(travel) < EPS_R8) return;
        // The copy has to be taken before the move, and try_emplace keeps the first one: a die
        // moved by 6 in the box pass and by 2 in the contact pass goes back to where it stood
        // before both.
        saved_.try_emplace(&m, m);
        Positioner_Translate_Model(m, travel);
    }
    void Roll_Back() {
        // The keys are the models' addresses, so the model arrays must keep their storage from the
        // first Move to this point.
        for (auto& [m, before] : saved_) *m = std::move(before);
        saved_.clear();
    }

private:
    std::map<Model*, Model> saved_;
};

// Runs a command with the busy mark; a stopped command puts the models back and passes the stop on.
template <class F> void Guarded(Move_Journal& journal, F&& body) {
    // Declared outside the try block, so the mark still holds while the models are put back.
    Busy_Mark busy;
    try {
        body();
    } catch (...) {
        journal.Roll_Back();
        throw;
    }
}

void Redraw(Window_Key w) {
    if (w == 0) return;
    if (Positioner_Runs_Sinks().Redraw)
        Positioner_Runs_Sinks().Redraw(w);
    else
        Transform_Invalidate(w);
}

Window_Key Positioner_Runs_Active_Window() {
    return Positioner_Runs_Sinks().Active_Window ? Positioner_Runs_Sinks().Active_Window() : 0;
}

// The document record of a window, 0 when none holds it.
std::int32_t Document_Of(Window_Key w) {
    if (w == 0) return 0;
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++id)
        if (MDI.MDI_Table(id).hWnd == w) return id;
    return 0;
}

// The smallest travel of the pairs (mover, target); false when no pair hit.
bool Best_Travel(const std::vector<Model*>& movers, const std::vector<std::pair<Model*, Model*>>& extra,
                 const std::vector<Model*>& targets, double& best) {
    // Without a hit this start value stays in `best`, so a caller may move by it only after a true
    // result.
    best = HUGE_R8;
    int hits = 0;
    auto pair = [&](const Model& a, const Model& b) {
        double travel = HUGE_R8;
        std::int32_t found = 0;
        Positioner_Pair_Drop(a, b, travel, found);
        // Travels of 5, 3 and 4 leave 3 in `best`. `hits` then stands at 2, since the 4 is not
        // counted; it tells only whether there was a hit, not how many.
        if (found != 0 && travel <= best) {
            best = travel;
            ++hits;
        }
    };
    for (Model* a : movers)
        for (Model* b : targets) pair(*a, *b);
    // Ready-made pairs serve a caller whose movers are also among the targets, where the full
    // product above would pair a model with itself.
    for (const auto& [a, b] : extra) pair(*a, *b);
    return hits > 0;
}

void Set_Direction(double x, double y, double z) {
    Positioner_Runs_State().Direction[0] = x, Positioner_Runs_State().Direction[1] = y,
    Positioner_Runs_State().Direction[2] = z;
}

// The positioned stage's window remembered and redrawn; without a valid document the active window.
void Redraw_Stage_Window(std::int32_t s) {
    const std::int32_t doc = s >= 1 && s <= Positioner_Runs_Stage_Count() ? PRE.PROC(s).iMDI : 0;
    // Drag_Window changes only for a document number within the table; the fallback below redraws
    // and leaves the remembered window alone.
    if (doc >= 1 && doc <= std::min(MDI.nMDI, MDI.MDI_Table.Count())) {
        const Window_Key w = MDI.MDI_Table(doc).hWnd;
        Positioner_Runs_State().Drag_Window.MDI_ID = doc;
        Positioner_Runs_State().Drag_Window.Window = w;
        Redraw(w);
        return;
    }
    Redraw(Positioner_Runs_Active_Window());
}

// One die family of Auto on the treated stages: the box pass on each, the contact pass on stage w.
void Auto_Dies(Move_Journal& journal, Positioner_Runs_Family family, const std::vector<std::int32_t>& stages,
               std::int32_t w, double ylo, double yhi) {
    // The direction comes first because the box travels below are signed along it, and the pair
    // search and the translation read it from the shared state.
    const bool lower = family == LOWER;
    if (lower)
        Set_Direction(0, 1, 0);
    else
        Set_Direction(0, -1, 0);
    // The low half of the chain word belongs to the lower dies, the high half to the upper ones.
    // Only the value 1 ties the dies of a stage together here; with another value each die moves
    // by itself.
    const std::int16_t chain = lower ? Model_Word_Low(Positioner_Runs_State().Chain)
                                     : Model_Word_High(Positioner_Runs_State().Chain);
    // The travel that brings a die's box onto the workpiece range.
    auto box_travel = [&](const Model& die) { return lower ? ylo - die.Range[3] : die.Range[2] - yhi; };
    for (const std::int32_t s : stages) {
        std::vector<Model*> dies, workpieces;
        for (const PRE_Stage_Model* e : Positioner_Runs_Entries(s)) {
            Model* m = Model_Of(*e);
            if (!m) continue;
            if (Positioner_Runs_Family_Of(e->Kind) == family) dies.push_back(m);
            if (Positioner_Runs_Family_Of(e->Kind) == WORKPIECE) workpieces.push_back(m);
        }
        if (dies.empty()) continue;
        // Tied dies share the smallest travel and so keep their distances. With ylo 10 and lower
        // dies whose tops are at 4 and 7, the box travels are 6 and 3; both move by 3, and only
        // the second reaches the workpiece range.
        if (chain == 1) {
            double t = HUGE_R8;
            for (const Model* d : dies) t = std::min(t, box_travel(*d));
            for (Model* d : dies) journal.Move(*d, t);
            // The contact search is left to stage w. The box pass has put the dies at or outside
            // the edge of the y range, so the search starts from there and closes the remaining
            // gap. A stage that took its range from another one ends with the box pass.
            if (s != w) continue;
            double best = HUGE_R8;
            if (Best_Travel(dies, {}, workpieces, best))
                for (Model* d : dies) journal.Move(*d, best);
        } else {
            // Separate dies each use their own travel: tops at 4 and 7 both end at ylo 10. A
            // travel can be negative: a top at 12 gives -2, which draws the die back down out of
            // the range.
            for (Model* d : dies) journal.Move(*d, box_travel(*d));
            if (s != w) continue;
            for (Model* d : dies)
                for (const Model* b : workpieces) {
                    double travel = HUGE_R8;
                    std::int32_t found = 0;
                    Positioner_Pair_Drop(*d, *b, travel, found);
                    if (found != 0) journal.Move(*d, travel);
                }
        }
    }
}

// The y range of the workpieces of stage s; false when it has none.
bool Workpiece_Range(std::int32_t s, double& ylo, double& yhi) {
    bool any = false;
    for (const PRE_Stage_Model* e : Positioner_Runs_Entries(s)) {
        if (Positioner_Runs_Family_Of(e->Kind) != WORKPIECE) continue;
        const Model* m = Model_Of(*e);
        if (!m) continue;
        // The first workpiece sets both limits and later ones widen them. When there is none, ylo
        // and yhi keep the caller's values, so they count only with a true result.
        ylo = any ? std::min(ylo, m->Range[2]) : m->Range[2];
        yhi = any ? std::max(yhi, m->Range[3]) : m->Range[3];
        any = true;
    }
    return any;
}

// Registers the sinks under the name of their setter, with one function that reports on them
// through Hooks_Set and one that empties them all.
const Hook_Registration Positioner_Set_Window_Sinks_Registration(
    "Positioner_Set_Window_Sinks",
    [] {
        return Hooks_Set(Positioner_Runs_Sinks().Active_Window, Positioner_Runs_Sinks().Redraw,
                         Positioner_Runs_Sinks().Minimized, Positioner_Runs_Sinks().Maximized,
                         Positioner_Runs_Sinks().Restore, Positioner_Runs_Sinks().Activate,
                         Positioner_Runs_Sinks().Model_Panel_Refresh);
    },
    [] { Positioner_Runs_Sinks() = {}; });
} // namespace

void Positioner_Set_Window_Sinks(Positioner_Window_Sinks sinks) {
    Positioner_Runs_Sinks() = std::move(sinks);
}

void Positioner_Translate_Model(Model& model, double travel) {
    // Move_Journal::Move skips travels by the same limit, so it makes no copy for a move that
    // would be dropped here.
    if (std::abs(travel) < EPS_R8 || model.V3.nXYZ == 0) return;
    Model_Translate_Direction(model, travel);
}

void Positioner_Drop_Selected() {
    const std::int32_t stage = PRE_Selected_Stage();
    if (stage == 0) return;
    // The movers are collected once, before anything moves, and the three groups below draw on
    // this one list.
    const std::vector<PRE_Mover> movers = PRE_Stage_Movers(stage, PRE_Movers_Rule::Selected);
    auto of = [&movers](PRE_Family family) {
        std::vector<Model*> out;
        for (const PRE_Mover& m : movers)
            if (m.Family == family) out.push_back(m.Body);
        return out;
    };
    Move_Journal journal;
    bool moved = false;
    Guarded(journal, [&] {
        const std::vector<PRE_Stage_Model*> entries = Positioner_Runs_Entries(stage);
        // Workpieces: each moving one against every other model of the stage; the planes with them.
        {
            const std::vector<Model*> workpieces = of(PRE_Family::Workpiece);
            std::vector<std::pair<Model*, Model*>> pairs;
            // A workpiece is paired with the dies of its stage as well as with the other
            // workpieces. The comparison of addresses keeps it from being measured against itself.
            for (Model* a : workpieces)
                for (const PRE_Stage_Model* j : entries)
                    if (Model* b = Model_Of(*j); b != nullptr && b != a) pairs.emplace_back(a, b);
            double best = HUGE_R8;
            if (Best_Travel({}, pairs, {}, best)) {
                for (Model* m : workpieces) journal.Move(*m, best);
                // The planes take the workpieces' travel without being measured, so they keep
                // their place relative to them.
                for (Model* m : of(PRE_Family::Symmetry)) journal.Move(*m, best);
                moved = true;
            }
        }
        // The moving dies of one family against the stage's workpieces.
        auto dies = [&](PRE_Family family) {
            // Runs after the workpiece group, so the dies are measured against workpieces that may
            // already have moved in this same command.
            const std::vector<Model*> dies = of(family);
            if (dies.empty()) return;
            std::vector<Model*> workpieces;
            for (const PRE_Stage_Model* e : entries)
                if (Model* m = Model_Of(*e); m != nullptr && Positioner_Runs_Family_Of(e->Kind) == WORKPIECE)
                    workpieces.push_back(m);
            double best = HUGE_R8;
            if (!Best_Travel(dies, {}, workpieces, best)) return;
            for (Model* m : dies) journal.Move(*m, best);
            moved = true;
        };
        dies(PRE_Family::Upper_Die);
        dies(PRE_Family::Lower_Die);
    });
    if (moved) Redraw_Stage_Window(stage);
}

void Positioner_Auto() {
    const Window_Key active = Positioner_Runs_Active_Window();
    if (active == 0 || !Transform_Window_Alive(active)) return;
    const std::int32_t doc = Document_Of(active);
    if (doc == 0 || MDI.MDI_Table(doc).Kind != MDI_KIND_PREPROCESSING) return;
    const std::int32_t s = MDI.MDI_Table(doc).Index;
    if (s < 1 || s > Positioner_Runs_Stage_Count() || PRE.PROC(s).nMODL < 1) return;

    double ylo = 0, yhi = 0;
    std::int32_t w = s;
    // The y range comes from the first source that has workpieces: this stage, then stage 1, then
    // the remaining stages together. w notes the stage whose range was used and decides where
    // Auto_Dies searches for contact.
    if (!Workpiece_Range(s, ylo, yhi)) {
        w = 1;
        if (s == 1 || !Workpiece_Range(1, ylo, yhi)) {
            if (Positioner_Runs_Stage_Count() < 2) return;
            // One range over every other stage's workpieces.
            w = 0;
            // Stage 1 and stage s are known to have no workpieces by now. If s is 3 and stages 2
            // and 4 span 0..10 and 5..20, the range becomes 0..20 and w ends as 4, the last stage
            // that contributed.
            for (std::int32_t k = 2; k <= Positioner_Runs_Stage_Count(); ++k) {
                if (k == s) continue;
                double lo = 0, hi = 0;
                if (!Workpiece_Range(k, lo, hi)) continue;
                ylo = w == 0 ? lo : std::min(ylo, lo);
                yhi = w == 0 ? hi : std::max(yhi, hi);
                w = k;
            }
            if (w == 0) return;
        }
    }

    std::vector<std::int32_t> stages;
    bool all = false;
    // With a single stage there is nothing to choose: s passed the range check above, so it is 1.
    if (Positioner_Runs_Stage_Count() >= 2) {
        MsgBox_Set_Text(MsgBox.Text,
                        Tool_Text(POSITIONER_ALL_STAGES_TEXT, "모든 단을 초기화하시겠습니까... ?"));
        MsgBox.Style = static_cast<int>(MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
        const int answer = Show_Message_Box(MsgBox);
        if (answer == IDYES) {
            all = true;
            for (std::int32_t k = 1; k <= Positioner_Runs_Stage_Count(); ++k) stages.push_back(k);
        } else if (answer == IDNO) {
            // Only an explicit No reaches this; an answer other than Yes or No ends the command
            // before a model or the direction has changed.
            stages.push_back(s);
        } else {
            return;
        }
    } else {
        stages.push_back(1);
    }

    // Auto drops along +y and -y; the user's direction (the one the buttons show) comes back after.
    double saved[3];
    // Both ways out need this copy, as Auto_Dies overwrites the direction for each family; the
    // catch block restores it before passing the stop on.
    std::copy(Positioner_Runs_State().Direction, Positioner_Runs_State().Direction + 3, saved);
    Move_Journal journal;
    try {
        Guarded(journal, [&] {
            // Both families share one journal, so a stop among the upper dies also takes back the
            // lower dies that were already placed.
            Auto_Dies(journal, LOWER, stages, w, ylo, yhi);
            Auto_Dies(journal, UPPER, stages, w, ylo, yhi);
        });
    } catch (...) {
        std::copy(saved, saved + 3, Positioner_Runs_State().Direction);
        throw;
    }
    std::copy(saved, saved + 3, Positioner_Runs_State().Direction);

    std::vector<std::int32_t> order;
    for (const std::int32_t k : stages)
        if (k != s) order.push_back(k);
    // The active stage goes last, so its window is the last one restored and redrawn.
    order.push_back(s);
    for (const std::int32_t k : order) {
        if (std::find(stages.begin(), stages.end(), k) == stages.end()) continue;
        const Window_Key h = PRE.PROC(k).hMDI;
        if (h != 0 && Transform_Window_Alive(h) && Positioner_Runs_Sinks().Minimized &&
            Positioner_Runs_Sinks().Minimized(h) && Positioner_Runs_Sinks().Restore)
            Positioner_Runs_Sinks().Restore(h);
        if (h == 0) continue;
        if (all) MDI_Refresh_Document(k);
        Redraw(h);
    }
}

void Positioner_Revert() {
    // Each family is copied over the project's own count, the reverse of Positioner_Apply, which
    // goes by the counts of the pre-processing side.
    PRJ_To_PRE_WPCS(1, PRJ.nWPCS);
    PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
    PRJ_To_PRE_LDIE(1, PRJ.nLDIE);
    PRJ_To_PRE_SYMM(1, PRJ.nSYMM);
    // Has to follow the copying, because the facing flags depend on the models that were just
    // replaced.
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++id)
        if (MDI.MDI_Table(id).Kind == MDI_KIND_PREPROCESSING) Transform_Update_Facing(id);

    const Positioner_Window_Sinks& k = Positioner_Runs_Sinks();
    const Window_Key active = Positioner_Runs_Active_Window();
    // A maximised active window is redrawn alone, and the other stage windows are neither restored
    // nor activated.
    if (active != 0 && k.Maximized && k.Maximized(active)) {
        Redraw(active);
        return;
    }
    for (std::int32_t s = 1; s <= Positioner_Runs_Stage_Count(); ++s) {
        const Window_Key h = PRE.PROC(s).hMDI;
        if (h == 0 || h == active || !Transform_Window_Alive(h)) continue;
        // A minimised window is restored and an open one activated, each only if its sink is
        // installed. The active window is left out here and activated after the loop, so it ends
        // up in front again.
        if (k.Minimized && k.Minimized(h)) {
            if (k.Restore) k.Restore(h);
        } else if (k.Activate) {
            k.Activate(h);
        }
    }
    if (active != 0) {
        if (k.Activate) k.Activate(active);
        Redraw(active);
    }
}

void Positioner_Apply() {
    PRE_To_PRJ_WPCS(1, PRE.nWPCS);
    PRE_To_PRJ_UDIE(1, PRE.nUDIE);
    PRE_To_PRJ_LDIE(1, PRE.nLDIE);
    PRE_To_PRJ_SYMM(1, PRE.nSYMM);
    // Comes after the copying, so the panels are refreshed from the project's new models; without
    // the sink the documents are not walked at all.
    if (Positioner_Runs_Sinks().Model_Panel_Refresh)
        for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++id)
            if (MDI.MDI_Table(id).Kind == MDI_KIND_PROJECT) Positioner_Runs_Sinks().Model_Panel_Refresh(id);
    Positioner_Redraw_Stage();
}

void Positioner_Redraw_Stage() { Redraw_Stage_Window(PRE_Selected_Stage()); }
