// How a project window (document kind 1) draws the project body it shows: display style, colour and
// labels of that body, carried into the pre-processing stage entries that show the same body (and,
// for the colour, into the matching post-processing body), and the three axis display flags that
// hold for every document window. None of them repaints the project window itself.
#pragma once

// The display and label word changes and the shared axis flags (MDI_Toggle_Axis).
#include "model/stages/stage_display_settings.h"

#include <cstdint>

struct Model;
struct Window_View;

// The record of document id; nullptr for an id outside the open documents.
Window_View* MDI_Record(std::int32_t id);

// The project body a document window shows: symmetry planes (item kind 16) only when `with_symmetry`,
// workpieces (30 to 33), upper dies (34 to 37) and lower dies (38 to 41); nullptr for any other item
// kind, an id outside the document table or an ordinal outside the body array.
Model* PRJ_Window_Model(std::int32_t id, bool with_symmetry);

// Display mode 1 to 12 of a workpiece or die body; the stage entries showing it take the new word.
void PRJ_Window_Display_Mode(std::int32_t id, std::int32_t mode);
// The body (symmetry plane, workpiece or die) takes the current colour; see the definition for how
// far the colour travels.
void PRJ_Window_Model_Color(std::int32_t id);
// Node (which 1) or element (which 0) labels of a symmetry plane, workpiece or die body.
void PRJ_Window_Labels(std::int32_t id, std::int32_t which);
// Toggles axis directions (which 0), axis range (1) or centre line (2) for every document window.
void PRJ_Window_Toggle_Flag(std::int32_t id, std::int32_t which);
