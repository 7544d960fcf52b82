// The View menu's display settings for the stage windows: display mode, transparency, visibility,
// node and element labels, colour and the three view aids, applied to the pre-processing stage
// windows (document kind -1) and the post-processing window (kind -2). They act on the highlighted
// entries of the stage model lists, the models that belong to the item selected in the project tree
// (model/stages/tree_highlight.h), and write the result into the Model records the entries stand for: the
// project's models for a pre-processing window, the post-processing bodies for the post-processing
// window. The frame sends the Redraw command after each of them; only the colour repaints windows
// itself (the project windows of the models it coloured and the stage windows).
//
// Display word: low half (signed 16 bits) the mode 1 Shade, 2 Shade + Outline, 3 Shade + Mesh,
// 4 Outline, 5 Wireframe, negative when hidden (the magnitude keeps the mode); high half greater
// than 0 when drawn transparent. Label word: low half 1 with node labels, high half 1 with element
// labels.
//
// Display codes (command - 2360): 1 to 5 set the mode of the highlighted models and show them; 6
// shows them and switches their transparency; 7 swaps their visibility; 8 shows only them and hides
// the others of the stage; 9 hides them and shows the others; 10 shows the highlighted workpieces
// and hides the highlighted dies; 11 the other way round; 12 shows the highlighted models. Under 8
// and 9 every entry whose word changed is written back into its Model record, not only the
// highlighted ones, so that a rebuild of the lists keeps what the user sees.
#pragma once

#include "base/window_key.h"

#include <cstdint>

// The display word after code 1 to 7 (the transparency half kept by 1 to 5); other codes keep it.
std::int32_t Display_Word_For_Mode(std::int32_t word, std::int32_t code);
// The label word after a label command: which > 0 switches the node labels (low half), else the
// element labels (high half), each between 0 and 1 (any positive half counts as shown).
std::int32_t Label_Word_Toggled(std::int32_t word, std::int32_t which);
// Switches a view aid shared by every document window: 0 axis directions, 1 axis range, 2 centre
// line; a value above 0 becomes hidden (-1, stored as 255), any other shown (1). Other values of
// `which` change nothing.
void MDI_Toggle_Axis(std::int32_t which);

// Display code 1 to 12 on the stage that document `id` shows (its record's Index). Nothing unless
// the project tree has a selected item, the stage lies within the pre-processing stage records and
// holds entries. The tree window is not used otherwise.
void PRE_Window_Display_Mode(std::int32_t id, std::int32_t code, Window_Key tree);
// The same on every post-processing stage record, writing into the post-processing bodies; the
// document is not used.
void PST_Window_Display_Mode(std::int32_t id, std::int32_t code, Window_Key tree);

// The current colour to the highlighted entries of the stage that document `id` shows, to the
// pre-processing display copies and the project models they name (each project model window
// showing one is repainted), and to the highlighted entries of the post-processing stage of the same
// number and their bodies (that stage's window repainted when it had one). The frame calls it only
// while the project tree has a selected item.
void PRE_Window_Model_Color(std::int32_t id);
// The current colour to the highlighted entries of every post-processing and pre-processing stage,
// the post-processing bodies, display copies and project models they name; the project model
// windows and the stage windows of the coloured entries are repainted. The document is not used.
void PST_Window_Model_Color(std::int32_t id);

// Node labels (which > 0) or element labels of the highlighted entries of the stage of document `id`,
// copied into the project models; the preconditions of PRE_Window_Display_Mode.
void PRE_Window_Labels(std::int32_t id, std::int32_t which, Window_Key tree);
// The same on every post-processing stage record, copied into the post-processing bodies.
void PST_Window_Labels(std::int32_t id, std::int32_t which, Window_Key tree);

// The view aid `which` (MDI_Toggle_Axis); the document is not used.
void PRE_Window_Toggle_Flag(std::int32_t id, std::int32_t which);
void PST_Window_Toggle_Flag(std::int32_t id, std::int32_t which);
