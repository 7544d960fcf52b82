// What the post-processing tool dialogs (mirror settings, section plane, flow lines) ask of the
// post-processing view: refresh the shown step, bring the view to the front, cut the bodies again,
// re-read the flow lines and replicate the mirror copies. The view, the result readers and the
// section cut (post/section_cut.h, with the drawing layer's facing flags) install these; until they
// are installed each does nothing, so the dialogs run and test without them. No call here reads a
// result file or draws anything by itself.
#pragma once

#include <cstdint>
#include <functional>

struct CUT_Section;

// Refreshes the post display of the current step; 'R' re-reads the step from the result file with
// the mirror copies the settings ask for. The bodies' ranges stay as the result readers wrote them.
void Pst_Update(char mode);
// Brings the post-processing window to the front and redraws it, opening one when there is none.
void Pst_Open_View();
// Brings the sections of the shown bodies up to date while the section display is on: what 'C' cuts
// every body again by the section plane and then refreshes the section values and lines, 'U' refreshes
// the values and lines of the existing cut; any other letter does nothing. `mode` is not read.
void CUT_Update_Sections(std::int32_t mode, char what);
// The facing flags of the shown bodies for document `window` (the drawing layer's
// PST_Update_Body_Facing), and those of one section record (its CUT_Update_Face_Facing), as the
// section cut asks for them after a new cut.
void PST_Update_Face_Facing(std::int32_t window);
void CUT_Section_Face_Facing(std::int32_t window, CUT_Section& section);
// Mode 1 re-reads the flow-line data of the open result file, mode 0 takes the current step's flow
// lines from it.
void Q3DSRF_Read_Flow_Lines(std::int32_t mode);
// With mode 1 replicates the values of the shown step over its mirror copies while the mirror
// display is on: the result reader's PST_Mirror_Bodies (post/q3dsrf_mirror.h), which this reaches
// through the installed hook (the two cannot share one name: the program links both).
void Pst_Mirror_Bodies(std::int32_t mode, std::int32_t second, std::int32_t third);
// Reads the step directory of the open result file and the tables of the step whose step number is
// `step` (as PST.Step.Step_Number lists it); status 1 or more on success, less than 1 on a read
// failure (0 while no reader is installed).
void Q3DSRF_Read_Step_Directory(std::int32_t step, std::int32_t& status);
// What Q3DSRF_Read_Step_Directory takes for place `step` of the step list: its step number as the
// file lists it (PST.Step.Step_Number(step) keeps it without its sign); 0 outside 1 .. PST.Step.nStep
// (0 while no reader is installed).
std::int32_t Q3DSRF_Step_First_Record(std::int32_t step);

struct Post_Service_Hooks {
    std::function<void(char mode)> Update;
    std::function<void()> Open_View;
    std::function<void(std::int32_t mode, char what)> Update_Sections;
    std::function<void(std::int32_t window)> Body_Facing;
    std::function<void(std::int32_t window, CUT_Section& section)> Section_Facing;
    std::function<void(std::int32_t mode)> Read_Flow_Lines;
    std::function<void(std::int32_t mode, std::int32_t second, std::int32_t third)> Mirror_Bodies;
    std::function<void(std::int32_t step, std::int32_t& status)> Read_Step_Directory;
    std::function<std::int32_t(std::int32_t step)> Step_First_Record;
};
// Installs the hooks (an empty one leaves its service doing nothing); returns the ones replaced, so
// that a test can put them back.
Post_Service_Hooks Set_Post_Service_Hooks(Post_Service_Hooks hooks);
