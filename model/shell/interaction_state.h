// The small process-wide records of the user's interaction with the document windows: the option
// value, the mouse and pick state, and the snapped points of the point-picking tools. The module
// reset runs these resets at start, when a project is closed and when another case is opened; the
// tool dialogs reset the mouse and pick state when they start or end picking.
#pragma once

#include <cstdint>
#include <functional>

struct Option_Module {
    double Value = 0.05;
};

extern Option_Module Option;

// Mode 0: Option.Value := 0.05; other modes change nothing. Logs " Init_Module_Option" and the mode.
void Init_Module_Option(int mode);

// Mouse modes of the document windows (high half of Select.Mouse).
constexpr std::int16_t SELECT_MOUSE_NONE = 0; // a tool is picking
constexpr std::int16_t SELECT_MOUSE_PAN = 1;
constexpr std::int16_t SELECT_MOUSE_ZOOM_RECT = 2;
constexpr std::int16_t SELECT_MOUSE_ROTATE = 3;
constexpr std::int16_t SELECT_MOUSE_ZOOM_DRAG = 4;

struct Select_Module {
    // Low half: the drag in progress (0 none; negative codes while a button drag runs). High half:
    // the mouse mode (SELECT_MOUSE_...).
    std::int32_t Mouse = 0;
    // 0 no pick; positive (1) a pick whose hits go to the hit dispatcher; -1 a pick for deleting a
    // symmetry plane; 8888 and 9999 overlay modes of the view tools.
    std::int32_t Pick_Mode = 0;
    std::int32_t Pick_Tool = 0; // the tool that asked for the pick (3 distance, 6 centering ...), 0 none
};

extern Select_Module Select;

// The one drag state of every OpenGL window (only one window holds the mouse at a time); the gesture
// and the mouse mode are the two halves of Select.Mouse. Points are viewport pixels, x as the window
// reports it and y measured up from the viewport's bottom. The drag steps of the view read P0, P1 and
// P2 and move P1 up to P2 after every step.
struct Mouse_Drag_Module {
    // 0, or MOUSE_DRAG_WHEEL_MARKER from a wheel zoom until the window's wheel timer has repainted it;
    // the idle work waits meanwhile.
    std::int32_t Wheel_Marker = 0;
    std::int32_t P0[2] = {}; // where the button went down
    std::int32_t P1[2] = {}; // the last point a drag step has processed
    std::int32_t P2[2] = {}; // the current point
    std::uint8_t Moved = 0;  // 0 at every press; 1 once a pan or orbit step has moved the view
};

constexpr std::int32_t MOUSE_DRAG_WHEEL_MARKER = 522;

extern Mouse_Drag_Module Mouse_Drag;

// The gesture of the press in progress (low half of Select.Mouse) and the standing mouse mode (high
// half), both signed.
inline std::int16_t Mouse_Gesture() { return static_cast<std::int16_t>(Select.Mouse & 0xFFFF); }
inline std::int16_t Mouse_Mode() { return static_cast<std::int16_t>((Select.Mouse >> 16) & 0xFFFF); }
inline void Mouse_Set_State(std::int16_t gesture, std::int16_t mode) {
    Select.Mouse =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(mode)) << 16 |
                                  static_cast<std::uint16_t>(gesture));
}

// Mode 0: Select.Mouse := 0. Mode 1: no drag, mouse mode rotation. Other modes change nothing. No log.
void Set_Select_State(int mode);

// Mode 0: Pick_Mode and Pick_Tool := 0; other modes change nothing. Logs " Init_Module_Select".
void Init_Module_Select(int mode);

constexpr int OSNAP_SLOTS = 3;
constexpr int OSNAP_REDRAW_COMMAND = 2310; // the frame's "&Redraw" command

// Snapped points of the point-picking tools, slots 1 to 3.
struct OSnap_Module {
    double Point[OSNAP_SLOTS + 1][3] = {};   // slot i: Point[i] (x, y, z); entry 0 unused
    std::int32_t Count = 0;                  // read-outs cleared by the last clearing reset
    std::int32_t Flag[OSNAP_SLOTS + 1] = {}; // per slot (0..3) 1 while it holds a snapped point
    std::int32_t Current = 0;                // current slot, 0 none
    std::int32_t nSlot = OSNAP_SLOTS;
};

extern OSnap_Module OSnap;

// Mode 0: Count, Flag(0..3) and Current := 0, nSlot := 3. Mode 1, the clearing reset: Count, Flag(0)
// and Current := 0; every slot 1..nSlot with a flag above 0 gets flag 0, is counted and has its
// read-out emptied (the control-clear sink); when any was, Count goes back to 0 and the frame gets
// the redraw command (the frame-command sink). Other modes change nothing. Every mode logs
// " Init_Module_OSnap" and the mode.
void Init_Module_OSnap(int mode);

// The user interface registers what empties the read-out of a slot and how a command reaches the
// frame; without them the clearing reset only clears the record. An empty function removes a sink.
void OSnap_Set_Control_Clear_Sink(std::function<void(int slot)> sink);
void OSnap_Set_Frame_Command_Sink(std::function<void(int command)> sink);
