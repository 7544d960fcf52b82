// Sizes of the screen and of standard window parts, as the window system reports them. The user
// interface sets them at start from its screen and style; without one they keep the values of a
// common desktop (1920 x 1080 pixels at 96 dots per inch), so that layouts and the checks of stored
// window sizes work in the core alone.
#pragma once

// Metric numbers keep the window system's numbering.
constexpr int SM_CXSCREEN = 0;      // screen width
constexpr int SM_CYSCREEN = 1;      // screen height
constexpr int SM_CYCAPTION = 4;     // caption bar height
constexpr int SM_CXBORDER = 5;      // window border width
constexpr int SM_CYBORDER = 6;      // window border height
constexpr int SM_CYMENU = 15;       // single-line menu bar height
constexpr int SM_CXFULLSCREEN = 16; // client width of a full-screen window
constexpr int SM_CYFULLSCREEN = 17; // client height of a full-screen window
constexpr int SM_CYMENUSIZE = 55;   // height of a menu-bar button
constexpr int SM_CXMAXIMIZED = 61;  // width of a maximised top-level window
constexpr int SM_CYMAXIMIZED = 62;  // height of a maximised top-level window

// The metric in pixels; 0 for a number that is not kept.
int Get_System_Metric(int index);

// Sets one metric (the user interface, at start or when the screen changes); a number that is not
// kept is ignored.
void Set_System_Metric(int index, int value);

// Puts every metric back to its default.
void Reset_System_Metrics();
