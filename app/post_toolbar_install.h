// The post-processing column of the shortcut toolbar in the frame: the dialogs behind its drop-downs
// (mirror settings, cutting, contour levels, deformation scale, point tracking), the pane state it is enabled
// by, the pictures of the mirror and slice buttons that the dialogs change, and the probe's node pick.
#pragma once

class QWidget;

// Installs Pst_Toolbar_Set_Acts, Pst_Toolbar_Set_Tracking_Acts, Section_Plane_Set_Sinks and
// Pst_Readout_Set_Pick_Handler once at start.
void Post_Toolbar_Install();

// Follows the post-processing pane's contents `contents` being shown (Pst_Enable_Controls 5) and
// hidden (0).
void Post_Toolbar_Watch_Pane(QWidget* contents);
