// The model panels of the document windows: every project workpiece or die window and every workspace
// model window gets its panel when it opens (the program's wiring makes Model_Panel_Create the
// core's panel hook), and the contour-editing dialogs and the positioner refresh its information.
#pragma once

#include "base/window_key.h"

#include <cstdint>

class Model_Panel;

// Creates the panel of document doc in its window's panel host, in the dialog font; 0 for a document
// of another kind or without a window.
Window_Key Model_Panel_Create(std::int32_t doc);

// The panel of document doc; nullptr when it has none (or it has gone).
Model_Panel* Model_Panel_Of(std::int32_t doc);

// Refreshes the information texts of document doc's panel.
void Model_Panel_Refresh_Document(std::int32_t doc);

// Refreshes document doc's panel whole, for a model that may be of another kind than the one shown
// before: the information texts, the labels and which buttons and messages show.
void Model_Panel_Refresh_All_Document(std::int32_t doc);
