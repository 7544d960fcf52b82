// The press dialog and the press library browser in the program: the project press item's Properties
// (and the reopening after the stroke-control picking) runs the dialog over the frame on
// PRJ_Press_Work, the workspace's press Properties and its new press on WSP_Press_Work; the
// workspace's new press from the library runs the browser on WSP_Press_Work.
#pragma once

// Installs the four hooks; running it again changes nothing.
void Press_Dialogs_Install();
