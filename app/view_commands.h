// The View menu's Display, Label and axis commands and their check marks. A command goes to the
// handler of the active document window's kind (project, workspace, pre- or post-processing window)
// and the marks are then set again from that window's body and the shared axis flags, so the marks
// always show the window that is active. The shell's two-argument forms (app/shell.h) act on
// Menu_MDI and the project tree.
#pragma once

#include "base/window_key.h"
#include "model/stages/stage_display_settings.h"
#include "platform/menu.h"

#include <cstdint>

// Check-mark helper of the document menu and of the result-file watches: mode 1 checks the item and
// returns 1 when it was checked already, mode -1 unchecks it and returns 1 when it was checked, any
// other mode only reports (1 checked, 0 not). An unknown item gives 0 and changes nothing.
std::int32_t Menu_Check_Item_Mode(Menu_Handle menu, std::int32_t id, std::int32_t mode);

void View_Display_Mode_Command(std::int32_t id, std::int32_t mode, Window_Key tree, Menu_Handle menu);
void View_Label_Command(std::int32_t id, std::int32_t which, Window_Key tree, Menu_Handle menu);
void View_Axis_Command(std::int32_t id, std::int32_t which, Menu_Handle menu);

// Display items 2361 to 2367 and label items 2381, 2382 unchecked; the axis items 2391 to 2393 as
// their shared flags say.
void View_Plain_Marks(Menu_Handle menu);
// The plain marks, then the marks of the body a project (or workspace) window shows.
void View_Menu_Marks_PRJ(std::int32_t id, Menu_Handle menu);
void View_Menu_Marks_WSP(std::int32_t id, Menu_Handle menu);
// The marks by the window's kind; other kinds and ids outside the table leave them as they are.
void View_Kind_Marks(std::int32_t id, Menu_Handle menu);

// Handlers of the workspace window: they act on the body it shows and repaint it. The handlers of
// the pre- and post-processing windows are those of model/stages/stage_display_settings.h.
void WSP_Window_Display_Mode(std::int32_t id, std::int32_t mode);
void WSP_Window_Labels(std::int32_t id, std::int32_t which);
void WSP_Window_Toggle_Flag(std::int32_t id, std::int32_t which);
void WSP_Window_Model_Color(std::int32_t id);
