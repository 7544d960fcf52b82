// The document-menu dispatcher: every command of Menu_MDI, of its accelerators and keys, of the
// document context menu and of the toolbars that send document-menu identifiers (2110 to 3140) goes
// through Mdi_Menu_Command (app/shell.h), which runs the short commands itself and hands the others
// to the save, close, view, tool-window, insert, tool, help and export handlers. An identifier
// without an entry answers COMMAND_NOT_HANDLED and goes on to the active document window.
//
// The view commands move the document's view through the drawing base's navigation
// (gl/view_navigation.h, gl/view_orientation.h); tests may put recorders in their place.
#pragma once

#include <cstdint>
#include <functional>

// Mouse modes the view commands start (high half of Select.Mouse, the view tools' drag word).
constexpr std::int32_t DRAG_MODE_PAN = 1;
constexpr std::int32_t DRAG_MODE_ZOOM_WINDOW = 2;
constexpr std::int32_t DRAG_MODE_ORBIT = 3;
constexpr std::int32_t DRAG_MODE_ZOOM = 4;

struct Mdi_View_Routines {
    // how: 2 zoom extents, 3 zoom in, 4 zoom out.
    std::function<void(std::int32_t id, std::int32_t how)> View_Zoom;
    // way: 1 left, 2 right, 3 up, 4 down.
    std::function<void(std::int32_t id, std::int32_t way)> View_Pan;
    // code: 0 isometric, 1 Y-Z plane, 2 Z-X plane, 3 X-Y plane; the three angles are zero.
    std::function<void(std::int32_t id, std::int32_t code)> View_Set_Orientation;
    std::function<void(std::int32_t id)> View_Update_Face_Facing;
    // The colour chooser of the Color command, placed in the rectangle (left, top, right, bottom);
    // true when a colour was chosen (it is then the current colour).
    std::function<bool(const std::int32_t rect[4])> Choose_Color;
};

// Installs the routines; an empty member puts the program's own back: View_Zoom (fit all with the
// document's drawing context current, since it sets the window's light), View_Pan,
// View_Set_Orientation with zero angles, View_Update_Face_Facing, and the toolkit's colour dialog.
void Set_Mdi_View_Routines(Mdi_View_Routines routines);

// A standard view of document id, for the View menu's X-Y, Y-Z, Z-X and ISO commands and the view
// toolbar's eight views: View_Set_Orientation with the code and zero angles, the facing flags
// refreshed, and the fit-all command sent to the frame so that the view takes everything the window
// shows (a pending fit of the workpiece alone is dropped).
void Mdi_View_Standard(std::int32_t id, std::int32_t code);

// A rotation step of document id's view (View_Rotate modes 1 to 6, which refresh the facing flags),
// then the redraw command sent to the frame.
void Mdi_View_Rotate_Step(std::int32_t id, std::int32_t mode);

// The Color command's rectangle around a screen point: 258 wide, 300 high, centred on it.
void Color_Dialog_Rect(int x, int y, std::int32_t rect[4]);
