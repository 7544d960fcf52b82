// The post display refresh: every change of what the post view shows (a step chosen or played, a
// variable chosen, a post dialog confirmed, the result file grown, a tracking run) ends in one
// Pst_Refresh, which brings every derived display datum in line with the current step and variable
// in a fixed order, then brings the post-processing window forward, or opens one when none is open.
// It is what Pst_Update (model/post_view/post_services.h) runs once the program has installed it.
//
// Mode "R" reads the shown step again from the result file (the 2-D or 3-D reader by the project's
// analysis kind, PRJ.Info.Type); "U" takes the data as they are and reads nothing. A negative field
// code (low half of PST.Variable) tells that the step changed since the variable was chosen: no
// readout then (the picked node is forgotten), the sections are cut anew and the facing flags
// recomputed. The refresh keeps the sign as it finds it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// What the refresh asks of the window system about the post-processing document windows (ids are
// MDI_Table records). The program installs them; without them the refresh finds no window and opens
// none (a core without windows).
struct Pst_View_Acts {
    // 1 when window `id` is minimised, 2 when it is the active document window, 3 when it is
    // maximised but not active, 0 otherwise.
    std::function<int(std::int32_t id)> State;
    std::function<void(std::int32_t id)> Restore;
    std::function<void(std::int32_t id)> Activate;
    // The whole window drawn again, its background kept.
    std::function<void(std::int32_t id)> Redraw;
    std::function<void(std::int32_t id, std::int32_t mode)> Zoom; // View_Zoom
    std::function<void(std::int32_t id)> Face_Facing;             // View_Update_Face_Facing
    std::function<void(std::int32_t id, std::int32_t code, double a1, double a2, double a3)> Orientation;
    // Creates the document window of record `id` with `title` (Set_MDI_Title); false when it could not.
    std::function<bool(std::int32_t id, std::string_view title)> Create;
    // Width and height of the frame's document area.
    std::function<void(std::int32_t& width, std::int32_t& height)> Document_Area;
    std::function<void(bool on)> Wait_Cursor;
    // Closes window `id` as its close box does.
    std::function<void(std::int32_t id)> Close;
};
Pst_View_Acts Pst_Set_View_Acts(Pst_View_Acts acts);

// The refresh; mode "R" or "U", trailing blanks ignored. Nothing when the step directory has no
// current step.
void Pst_Refresh(std::string_view mode);

// The document id of the first post-processing window (0 when none is open). A window found is
// brought forward and refreshed: its facing flags recomputed when the step changed or the variable
// moved into or out of the die temperatures (81, 82) or the flow lines (10, 11); restored when
// minimised; refitted (by PST.Fit_Mode) and redrawn when active; else activated. Every stage record
// of PST.PROC then names it.
void Pst_Find_View(std::int32_t& id);

// Pst_Find_View, and when no post-processing window is open one is made: a record of kind -2 over
// the whole document area, the standard view 3, fitted (PST.Fit_Mode chooses what), titled
// "Post Processing" in the user-interface language; every stage record then names it. A window that
// cannot be made leaves no record.
void Pst_Show_View();

// The first post-processing window comes forward: restored when minimised, else activated unless it
// is maximised or already active. `index` its document id, 0 when none is open.
void Pst_Activate_View(std::int32_t& index);
// The first post-processing window is closed as by its close box; `flag` 1 when there was one.
void Pst_Close_View(std::int32_t& flag);
