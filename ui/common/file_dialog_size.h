// The size the program's file dialogs open at: the toolkit's own dialog opens so narrow that the
// Size and Date columns of its detail list lie beyond its right edge. Fitted, every column is wide
// enough for its heading and for the texts it shows (a size in bytes, "q3dsrf File", a date and time
// in the user's format), and the dialog is wide enough for the side bar and every column, inside the
// free area of its screen.
#pragma once

class QFileDialog;

// Widens the detail list's columns and the dialog before it is shown; call once the dialog's mode
// and options are set.
void File_Dialog_Fit(QFileDialog& dialog);
