/*
 * Forwards each view service to a replaceable function held in one shared record, so a caller
 * needs to know nothing of who does the work. A service whose function is empty does nothing, or
 * hands back 0 where a result is expected. Set_Post_Service_Hooks swaps the whole record, and the
 * registration reports on and empties that same record.
 */
#include "model/post_view/post_services.h"

#include "platform/hook_registry.h"

#include <utility>

namespace {
Post_Service_Hooks Post_Services_Hooks;
} // namespace

void Pst_Update(char mode) {
    if (Post_Services_Hooks.Update) Post_Services_Hooks.Update(mode);
}

void Pst_Open_View() {
    if (Post_Services_Hooks.Open_View) Post_Services_Hooks.Open_View();
}

void CUT_Update_Sections(std::int32_t mode, char what) {
    if (Post_Services_Hooks.Update_Sections) Post_Services_Hooks.Update_Sections(mode, what);
}

void PST_Update_Face_Facing(std::int32_t window) {
    if (Post_Services_Hooks.Body_Facing) Post_Services_Hooks.Body_Facing(window);
}

void CUT_Section_Face_Facing(std::int32_t window, CUT_Section& section) {
    if (Post_Services_Hooks.Section_Facing) Post_Services_Hooks.Section_Facing(window, section);
}

void Q3DSRF_Read_Flow_Lines(std::int32_t mode) {
    if (Post_Services_Hooks.Read_Flow_Lines) Post_Services_Hooks.Read_Flow_Lines(mode);
}

void Pst_Mirror_Bodies(std::int32_t mode, std::int32_t second, std::int32_t third) {
    if (Post_Services_Hooks.Mirror_Bodies) Post_Services_Hooks.Mirror_Bodies(mode, second, third);
}

void Q3DSRF_Read_Step_Directory(std::int32_t step, std::int32_t& status) {
    // Cleared before the hook is tried, so without a reader the caller sees 0, which counts as a
    // failure, and not whatever the variable held before.
    status = 0;
    if (Post_Services_Hooks.Read_Step_Directory) Post_Services_Hooks.Read_Step_Directory(step, status);
}

std::int32_t Q3DSRF_Step_First_Record(std::int32_t step) {
    return Post_Services_Hooks.Step_First_Record ? Post_Services_Hooks.Step_First_Record(step) : 0;
}

namespace {
const Hook_Registration Set_Post_Service_Hooks_Registration(
    "Set_Post_Service_Hooks",
    [] {
        // The members are named one by one, so a member added to Post_Service_Hooks has to be
        // added here as well.
        return Hooks_Set(Post_Services_Hooks.Update, Post_Services_Hooks.Open_View,
                         Post_Services_Hooks.Update_Sections, Post_Services_Hooks.Body_Facing,
                         Post_Services_Hooks.Section_Facing, Post_Services_Hooks.Read_Flow_Lines,
                         Post_Services_Hooks.Mirror_Bodies, Post_Services_Hooks.Read_Step_Directory,
                         Post_Services_Hooks.Step_First_Record);
    },
    [] { Post_Services_Hooks = {}; });
} // namespace

Post_Service_Hooks Set_Post_Service_Hooks(Post_Service_Hooks hooks) {
    // Replaces the record as a whole; to change one service, start from the record returned and
    // install it again.
    return std::exchange(Post_Services_Hooks, std::move(hooks));
}
