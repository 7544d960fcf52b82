// Connects the model panels to the program: every project or workspace model window gets its panel
// when it opens (PRJ_Set_Model_Panel_Hook), the contour-editing dialogs and the positioner refresh
// the panels' information, and the panel's contour-editing pages open the AutoEdit dialogs over the
// frame. The automatic-shape, layer and grid pages are left to their own installers.
#pragma once

#include <cstdint>

class Model_Panel;

// Installs the hooks and sinks above.
void Model_Panel_Install();

// The panel of document doc; nullptr when it has none (or it has gone).
Model_Panel* Model_Panel_Of(std::int32_t doc);

// Refreshes the information texts of document doc's panel.
void Model_Panel_Refresh_Document(std::int32_t doc);
