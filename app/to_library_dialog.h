// The to-library dialog: where to store one condition record as a library file. The caller sets
// File_Names.File_Kind to the library kind (1 Material, 2 Friction, 3 Press, 4 HeatWPCS, 5 HeatDIES,
// 6 TypeDIES) and entry File_Kind of the library table to the record's label in the kind's library
// folder; the dialog opens in that folder with the label as the file name. On a choice the entry
// holds the chosen file and File_Names_Filter its filter, and the caller writes the record there;
// File_Kind is 0 when nothing was chosen. Every kind uses the extension q3dlib.
#pragma once

void To_Library_Dialog();
