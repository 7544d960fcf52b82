// The shared dialog font on screen. The core's dialog-font hooks read the toolkit's message-box font
// as the system's and give a font to a window, which passes it on to every control inside (the
// toolkit's font inheritance reaches the controls of pages, group boxes and child dialogs too).
//
// So that no dialog can miss it, an application-wide watch gives the font to every dialog of the
// program as it is built: when its first child control is added, before the dialog measures any of
// its texts, or, for a dialog without controls at that time, when it is first shown. The message,
// file and colour boxes of the toolkit keep the toolkit's fonts, as the system's common dialogs do.
// Giving the font twice gives the same font, so the dialogs that give it themselves are unchanged.
// The panes of the frame get the font where the frame creates them (Pane_Create).
#pragma once

// Installs the dialog font's hooks of the core and the watch over the dialogs. Needs the QApplication.
void Dialog_Fonts_Install();

// Takes the watch away again (the core's hooks go with the others).
void Dialog_Fonts_Remove();
