// A model's own window, shared by the project tree's model items and the workspace's body rows: the
// record and window of a new one, and the two user-interface hooks its commands need (the model
// panel and the rotation-axis dialog). Without the hooks the user is told the panel or the dialog is
// not available, so the commands run headless in the tests.
#pragma once

#include "base/window_key.h"

#include <cstdint>
#include <functional>
#include <string>

// Appends a document record (kind doc_kind, Sub_Kind item_kind, Index ordinal, Item item, 520 x 610
// pixels) and creates its window titled `title`, which looks at the X-Y plane fitted, with its model
// panel. Returns the new document, 0 when no window can be created or the window was not made (its
// record goes again).
std::int32_t Model_Window_Open(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal,
                               std::int32_t item, const std::string& title);

// Opens the rotation-axis dialog for the model shown in a document of kind doc_kind as item kind
// item_kind with ordinal `ordinal`, or tells the user the dialog is not available without a hook.
void Model_Window_Rotation_Axis(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal);

// The rotation-axis dialog for the model shown in a document of kind doc_kind as item kind item_kind
// with ordinal `ordinal`; true when a dialog is open afterwards. One hook serves the project's and
// the workspace's models: the document kind tells them apart.
void PRJ_Set_Rotation_Axis_Hook(
    std::function<bool(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal)> hook);

// Creates the model panel of document doc and returns its window (0 none). Without a hook a model
// window opens without its panel and the status bar says the panel is not available.
void PRJ_Set_Model_Panel_Hook(std::function<Window_Key(std::int32_t doc)> hook);
