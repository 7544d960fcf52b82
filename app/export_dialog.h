// The one road of every export: the export dialog decides from the format word and the active
// document window what kind of export this is, proposes a file name, runs the export configuration
// dialog where the export needs it and the export file dialog, hands the path to the exporter of
// the format for a 2-D or a 3-D analysis, and enters a written file in the recent-file list.
//
// Export codes (File_Names.File_Kind, and with a sign File_Names.Step_Select, the export kind:
// negative when the export starts from a model window): 1 BMP, 2 JPG, 3 GIF, 11 animated GIF, 16 DXF,
// 17 STL, 18 TXT, 19 DAT, 20 CSV, 21 HTML. Entry <code> of the export table holds the proposal and
// then the chosen file of each format.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The save dialog of every export (the caller sets File_Kind, the export kind and, for model
// windows, the proposal). File_Kind is 0 afterwards when nothing was chosen; for STL
// File_Names_Filter is the format to write (1 ASCII, 2 binary).
void Export_File_Dialog();

// The name proposed for a table or drawing of a result window: the shown history curve's name by
// the high half of the shown variable word (its absolute value), else "step".
std::string Export_Curve_File_Name(std::int32_t variable_word);

// The writer of an export code: code, path, 2-D analysis, kind and MDI.MDI_Table record of the
// active document window (0 for the HTML report, which finds the active window itself). True when the file
// was written; only then does the path enter the recent-file list. The program installs one writer per code
// it can write (the pictures: 1 BMP, 2 JPG, 3 GIF, 11 animated GIF; the drawings: 16 DXF, 17 STL; the tables:
// 18 TXT, 19 DAT, 20 CSV; the report: 21 HTML); a code without one tells the user that its export is not
// available in this version (Export_Not_Available) and answers false.
using Export_Writer = std::function<bool(std::int32_t code, const std::string& path, bool two_d,
                                         std::int32_t window_kind, std::int32_t window_id)>;
// Installs the writer of one code; an empty one takes it away again.
void Set_Export_Writer(std::int32_t code, Export_Writer writer);
// For tests: one writer in place of every code's own, until it is set back to an empty one.
void Set_Every_Export_Writer(Export_Writer writer);

// The program's table writers: TXT, DAT and CSV for 2-D and 3-D analyses, each writing the active
// window through the table exports (export/table_export.h), whose display rebuild gets the window's
// facing flags.
void Export_Table_Writers_Install();

// The program's drawing writers: DXF (16) and STL (17) for 2-D and 3-D analyses, through the
// drawing entries (export/drawing_entries.h). Their facing flags come through the services
// Export_Table_Writers_Install installs.
void Export_Drawing_Writers_Install();

// The program's picture writers: BMP (1), JPG (2), GIF (3) and the animated GIF (11) of the active
// window for 2-D and 3-D analyses, through the picture entries (export/picture_export.h); true only
// when every picture was written.
void Export_Picture_Writers_Install();

// The program's report writer: the HTML report (21) of the open project for 2-D and 3-D analyses
// (export/html_report.h), its pictures drawn from the active document window; true only when the page
// and its nine pictures were written. A written page is opened in the user's browser; one that no
// browser opens is told in a box that names the page.
void Export_Report_Writer_Install();

// The answer of an export without a writer: the user is told in one box that the format is not
// available in this version; false.
bool Export_Not_Available(std::int32_t code, const std::string& path);

// (Show_Dialog_File_Export is declared in app/shell.h. Its format words are "BMP", "JPG", "GIF",
// "GIF+MOVIE", "DXF", "STL", "TXT", "DAT", "CSV" and "HTM"; any other word does nothing. While it
// runs, the open export toolbar is disabled.)
