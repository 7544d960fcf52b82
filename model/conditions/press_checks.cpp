/*
 * Reads the selected press page into the working record and decides whether the dialog may close.
 * Typed text is tested for being numeric before a page's values are read, then the values are
 * stored, and then they are checked in a fixed order that stops at the first refusal. Messages
 * share the global MsgBox, whose text and style are set anew before each showing. The unit is
 * stamped after the checks have passed, so a refused record keeps its former unit byte.
 */
#include "model/conditions/press_checks.h"

#include "base/message_box.h"
#include "model/conditions/condition_messages.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

bool Near_Zero(double v) { return std::fabs(v) < PRESS_NEAR_ZERO; }

void Refuse(std::string_view text) {
    MsgBox_Set_Text(MsgBox.Text, Condition_Message(text, Language_Index));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

// A doubtful value: only Yes goes on.
bool Ask(std::string_view text) {
    MsgBox_Set_Text(MsgBox.Text,
                    Condition_Message(text, Language_Index) + "\r\r" +
                        Condition_Message("If you want to continue, press [YES].", Language_Index));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    // No and Cancel both count as a refusal, as does closing the box by any other answer than Yes.
    return Show_Message_Box(MsgBox) == IDYES;
}

// A refusal when the value is nearly zero.
bool Press_Checks_Missing(double v, std::string_view text) {
    if (!Near_Zero(v)) return false;
    Refuse(text);
    return true;
}

// The page's boxes that the user typed into must hold numbers (an emptied one goes to the kind's own
// check); the first that does not is refused naming it. False then, and `refused` names the box.
bool Numbers_Typed(const Press_Field* fields, int n, int* refused) {
    for (int k = 0; k < n; ++k) {
        const std::string refusal = Press_Field_Refusal(fields[k]);
        if (refusal.empty()) continue;
        Refuse(refusal);
        // Gives the position within the array passed in, which the caller can use to find the box;
        // the pointer may be null.
        if (refused) *refused = k;
        return false;
    }
    return true;
}

int Check_Hammer(const Press_Hammer_Values& h, Press& w, const Press_Dialog_Context& context, int* refused) {
    double* t = w.PressTable;
    // Model and row count are set ahead of the checks, so they stay changed in the working record
    // even when a check below refuses.
    w.PressModel = 3;
    w.nRow = 0;
    // The eighth box, the interval, is tested just for a coupled analysis, so bad text in it
    // cannot block a flow analysis.
    if (!Numbers_Typed(h.Value, context.Problem >= 2 ? 8 : 7, refused)) return 0;
    for (int i = 0; i < 3; ++i) t[i] = Press_Field_Value(h.Value[i]);
    t[3] = Press_Field_Magnitude(h.Value[3]);
    t[4] = Press_Field_Magnitude(h.Value[4]);
    // The sign carries the chosen unit: a second unit stores the efficiency negative. The check
    // below compares the magnitude, so a negative value passes it.
    t[5] = Press_Field_Signed(h.Value[5], h.Efficiency_Unit, h.Efficiency_Unit.Index != 0);
    t[6] = Press_Field_Magnitude(h.Value[6]);
    // Refused when all three components are nearly zero; a velocity along one axis, such as (0, 0,
    // -5), is enough.
    if (Near_Zero(t[0]) && Near_Zero(t[1]) && Near_Zero(t[2])) {
        Refuse(PRESS_NO_VELOCITY_TEXT);
        return 0;
    }
    if (Press_Checks_Missing(t[3], PRESS_NO_MASS_TEXT)) return 0;
    if (Near_Zero(t[4]) && !Ask(PRESS_LOAD_QUESTION_TEXT)) return 0;
    if (Press_Checks_Missing(t[5], PRESS_NO_EFFICIENCY_TEXT)) return 0;
    if (Press_Checks_Missing(t[6], PRESS_NO_FORMABILITY_TEXT)) return 0;
    // The interval between blows belongs to a coupled analysis; a flow analysis leaves it alone.
    if (context.Problem >= 2) {
        // Here index 0 is the one that stores a negative value, the reverse of the efficiency unit
        // above.
        t[7] = Press_Field_Signed(h.Value[7], h.Position, h.Position.Index == 0);
        if (Press_Checks_Missing(t[7], PRESS_NO_INTERVAL_TEXT)) return 0;
    }
    return 1;
}

int Check_Crank(const Press_Crank_Values& c, Press& w, int* refused) {
    double* t = w.PressTable;
    w.PressModel = 4;
    w.nRow = 0;
    if (!Numbers_Typed(c.Value, 6, refused)) return 0;
    for (int i = 0; i < 3; ++i) t[i] = Press_Field_Value(c.Value[i]);
    // Slots 3 and 4 are stored without a check and may be zero; of this group, slot 5 alone is
    // required below.
    for (int i = 3; i < 6; ++i) t[i] = Press_Field_Magnitude(c.Value[i]);
    if (Press_Checks_Missing(t[0], PRESS_NO_SPM_TEXT)) return 0;
    if (Press_Checks_Missing(t[1], PRESS_NO_DIAMETER_TEXT)) return 0;
    if (Press_Checks_Missing(t[2], PRESS_NO_ROD_TEXT)) return 0;
    if (Press_Checks_Missing(t[5], PRESS_NO_MIN_VELOCITY_TEXT)) return 0;
    return 1;
}

} // namespace

bool Press_Check_Stroke_Distance(const Press_Slave_Values& slave, Press& work) {
    // Stored before the question, so the new distance remains in the working record even if the
    // user declines.
    work.StrokeDistance = Press_Field_Magnitude(slave.Distance);
    return !Near_Zero(work.StrokeDistance) || Ask(PRESS_DISTANCE_QUESTION_TEXT);
}

int Press_Check_Values(const Press_Page_Values& pages, Press& work, const Press_Dialog_Context& context,
                       int* refused) {
    // Cleared at the start, so a caller seeing -1 after a 0 result knows that a value check
    // refused, not the number test.
    if (refused) *refused = -1;
    switch (pages.Entry) {
    case PRESS_ENTRY_TABULAR:
        // An empty table counts as model 1 too: nRow 0 or 1 gives 1, nRow 2 gives 2.
        work.PressModel = work.nRow <= 1 ? 1 : 2;
        return 1;
    case PRESS_ENTRY_PERIODIC:
        work.PressModel = -2;
        return 1;
    case PRESS_ENTRY_HAMMER:
        return Check_Hammer(pages.Hammer, work, context, refused);
    case PRESS_ENTRY_CRANK:
        return Check_Crank(pages.Crank, work, refused);
    case PRESS_ENTRY_SLAVE:
        work.PressModel = 102;
        if (!context.Project) return 1; // the workspace keeps its distance
        // The single box is passed as an array of length one, so a refusal here reports index 0.
        if (!Numbers_Typed(&pages.Slave.Distance, 1, refused)) return 0;
        return Press_Check_Stroke_Distance(pages.Slave, work) ? 1 : 0;
    default:
        return 1;
    }
}

int Press_Dialog_Accept(const Press_Page_Values& pages, Press& work, const Press_Dialog_Context& context,
                        int* refused) {
    if (Press_Check_Values(pages, work, context, refused) != 1) return 0;
    // The values were typed in the units the pages show: the stamp converts nothing.
    work.Unit = static_cast<std::uint8_t>(context.Unit & 0xFF);
    return 1;
}
