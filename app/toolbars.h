// The bar toolbars of the frame: the file toolbar (app/file_toolbar.h), the view toolbar, the display
// toolbar of the top row and the panel toolbar down the left edge. Each is a toolbar record
// (platform/toolbar_buttons.h) mirrored into a QToolBar; a click turns the button's identifier into
// the command of the menu item it stands for and sends it to the frame, which routes it like a menu
// choice. Tooltips come from the tables below in the current user-interface language.
#pragma once

#include "app/shell.h"

#include <QIcon>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Qt_Toolbar;

// Button identifiers that other code addresses.
constexpr std::int32_t DISPLAY_ZOOM_EXTENTS = -30; // posted by F9, Ctrl+E, Ctrl+F and the middle button
constexpr std::int32_t DISPLAY_3D_ORBIT = -32;     // posted by Ctrl+R and F10
constexpr std::int32_t PANEL_COARSENER = -58;      // greyed from creation on
// The view toolbar: 21 +X view ... 28 -ISO view, 29 ... 34 the 5-degree steps, its View Camera and
// Color buttons.
constexpr std::int32_t VIEW_FIRST = 21;
constexpr std::int32_t VIEW_LAST = 34;
constexpr std::int32_t VIEW_CAMERA = 35;
constexpr std::int32_t VIEW_COLOR = 36;

// The view toolbar of the top row, between the file and the display toolbars.
extern Toolbar_Handle Toolbar_View;

// One tooltip in the five languages.
struct Toolbar_Tip {
    std::int32_t Id;
    const char* English;
    const char* Korean;
    const char* Japanese;
    const char* Chinese_Simplified;
    const char* Chinese_Traditional;
};

// The tooltip of a button in a language (Language_Index values); empty for language 1, any other
// unknown language and an identifier the table lacks.
std::string Toolbar_Tip_Text(const Toolbar_Tip* table, int rows, std::int32_t id, std::int32_t language);
std::string Toolbar_Display_Tip(std::int32_t id, std::int32_t language);
std::string Toolbar_Panel_Tip(std::int32_t id, std::int32_t language);
std::string Toolbar_View_Tip(std::int32_t id, std::int32_t language);

// The command a display or panel button stands for; 0 for an identifier of no button.
std::int32_t Toolbar_Display_Command(std::int32_t id);
std::int32_t Toolbar_Panel_Command(std::int32_t id);

// A click on a button (or a command posted to the toolbar): the display toolbar sends its command to
// the frame in any program state; the panel toolbar only while a project is open (Menu_MDI shown).
void Toolbar_Display_Proc(std::int32_t id);
void Toolbar_Panel_Proc(std::int32_t id);
// A view-toolbar button, or a command the key routing posts for F2 to F8: 21 to 34 turn the
// active document's view while the project's menu is shown (nothing without a project, without an
// active document or for a document without a record); VIEW_CAMERA opens the View Camera dialog, or
// brings the open one back whole onto the screen at its own size; VIEW_COLOR sends the document
// menu's Color command (2300). The camera and colour buttons act without the menu check.
void Toolbar_View_Proc(std::int32_t id);
// The name the frame's set-up and the camera dialog's callers know the view toolbar by.
inline void Toolbar_Camera_Dialog_Proc(std::int32_t id) { Toolbar_View_Proc(id); }

// The turn of document id's view for a view-toolbar command: 21 to 28 the standard views +X, +Y,
// +Z, -X, -Y, -Z, +ISO, -ISO (View_Set_Orientation codes 1, 2, 3, -1, -2, -3, 4, -4, then the facing
// flags and a fit, as the View menu's standard views: Mdi_View_Standard), 29 to 34 the 5-degree
// steps left, right, up, down, counter-clockwise, clockwise (View_Rotate modes 2, 1, 4, 3, 5, 6, then
// a redraw). False, changing nothing, for another command or an id without a record.
bool View_Toolbar_Orientation(std::int32_t id, std::int32_t command);

// Closes the View Camera dialog and the export picker when they are open (closing a project and the
// exit handler close them with the other tool windows); the cameras keep their views.
void Toolbar_Dialogs_Close();

// Where the toolbars send their commands: Frame_Command unless a sink is set (tests record them);
// an empty sink restores Frame_Command.
void Set_Toolbar_Command_Sink(std::function<void(std::int32_t)> sink);
void Toolbar_Send_Command(std::int32_t command);

// The bar widget that mirrors a toolbar record, nullptr before Toolbars_Create or after the frame
// went away.
Qt_Toolbar* Toolbar_Widget(Toolbar_Handle toolbar);
// Releases the toolbar records (and their bars, if the frame still holds them).
void Toolbars_Destroy();

// A 16 by 16 picture of a toolbar strip ("File", "View", "Display", "Panel", "Camera", "Export"),
// drawn here.
QIcon Toolbar_Picture(std::string_view strip, int index);
