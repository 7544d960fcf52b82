// How the program opens the point-tracking dialog (ui/post_view/tracking_dialog.h): beside the frame,
// listed among the modeless tool dialogs (Enter and Esc act as Cancel there; Close_Modeless_Dialogs
// closes it), with the pick's refresh (Tracking_Dialog_Refresh) reaching the open dialog.
#pragma once

// The post toolbar's tracking button: opens the dialog, or brings the open one back.
void Tracking_Dialog_Open();
// The tracking button's "Clear..." entry: releases every point while the dialog is open.
void Tracking_Dialog_Clear();
// Installs the dialog's refresh for the pick and its modeless dialog slot; once at start.
void Tracking_Dialog_Install();
