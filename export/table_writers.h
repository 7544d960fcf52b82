// The table writers of File, Export: what one TECPLOT or CSV file holds for the active document
// window. Every writer appends its lines to a Table_Sink (export/table_text.h); once the sink has
// failed nothing more is written, so a failed write ends the file's content at that line.
#pragma once

#include "export/table_text.h"

#include <cstdint>

// The four flavours of the tables: TECPLOT point format with the "QUELM3D to TECPLOT" or
// "QUELM2D to TECPLOT" titles (the ".txt" and ".dat" exports), and CSV with the "QUELM3D to EXCEL"
// or "QUELM2D to EXCEL" titles.
enum class Table_Form { Tecplot_3D, Tecplot_2D, CSV_3D, CSV_2D };

inline bool Table_Form_CSV(Table_Form form) {
    return form == Table_Form::CSV_3D || form == Table_Form::CSV_2D;
}
// 2 for the forms of 2-D analyses, else 3.
inline int Table_Form_Dimension(Table_Form form) {
    return form == Table_Form::Tecplot_2D || form == Table_Form::CSV_2D ? 2 : 3;
}

// Geometry tables of a model window: `window_id` is the window's record in MDI.MDI_Table.
// Project window: the one model it shows; workspace window: its model; pre-processing window:
// every model of its stage in list order. With `show_progress` each zone captions the progress
// dialog.
void Write_PRJ_Geometry(Table_Sink& sink, bool show_progress, Table_Form form, std::int32_t window_id);
void Write_WSP_Geometry(Table_Sink& sink, bool show_progress, Table_Form form, std::int32_t window_id);
void Write_PRE_Geometry(Table_Sink& sink, bool show_progress, Table_Form form, std::int32_t window_id);

// The post-processing window's table: the history table of the shown curve when the high half of
// PST.Variable is a history code (115 to 123), else the header lines and one zone per body of the
// step the post records hold, for the shown field code.
void Write_PST_Variable(Table_Sink& sink, bool show_progress, Table_Form form);

// The history table of `history_code` (115 to 123) as the history records hold it; any other code
// writes nothing.
void Write_History_Table(Table_Sink& sink, Table_Form form, std::int32_t history_code);

// The table of window `window_id` by its kind: geometry tables for project, workspace and
// pre-processing windows, Write_PST_Variable for a post-processing window, nothing for any other
// window or an id outside the table.
void Write_Window_Table(Table_Sink& sink, bool show_progress, Table_Form form, std::int32_t window_id);
