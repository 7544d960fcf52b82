// The DXF drawing export: a tagged ASCII DXF file of HEADER, TABLES, BLOCKS, ENTITIES and EOF, whose
// entities are either the visible lines and texts of a window's hidden-line drawing (HDN.L2 and the
// HDN texts) or, for a post-processing window that shows a history curve, that curve drawn as a
// fixed-size graph of LINE and TEXT entities.
//
// Lines. Every line is a group code or a value, ended by CR LF; codes are bare digits, numbers carry
// no blanks, texts go out as stored. The lines are built in the file's DXF_File (files/dxf_file.h) and
// handed on to the writer in chunks, so a large drawing is never held whole.
//
// Row counter. One 4-byte counter per file, set to 0 by the caller and passed to every writer. A
// writer returns at once when it is negative; each line adds 1 before it is written. A failed write
// sets it to minus the line that failed (a value that is no finite number; for a chunk the writer
// refused, the chunk's first line), and nothing more reaches the file. DXF_Write_Sections hands that negative
// counter back and returns false, so a caller can never take a failed file for a written one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "files/dxf_file.h"
#include "model/dxf/dxf_module.h"

struct Window_View;

// One DXF file being written.
struct DXF_Export_Out {
    using Writer = std::function<int(std::string_view)>; // 0, or the errno of a failed write

    explicit DXF_Export_Out(Writer writer, std::size_t chunk = std::size_t(1) << 20);
    ~DXF_Export_Out();
    DXF_Export_Out(const DXF_Export_Out&) = delete;
    DXF_Export_Out& operator=(const DXF_Export_Out&) = delete;

    DXF_File Lines;         // Lines.Out: the lines not yet handed on
    Writer Write;           // where the lines go
    std::size_t Chunk;      // hand on once this many bytes wait (0: after every line)
    std::int32_t First = 1; // row of the first line waiting in Lines.Out
    int Error = 0;          // errno of the failed write; 0 while none failed
    DXF_Color_Table Colors; // the writer colour table, filled for the life of the file
    // The colour number text of the colour looked up last (-1: none yet): neighbouring entities
    // mostly share their colour, and the table search is the writer's dearest step.
    std::int32_t Last_RGB = -1;
    std::string Last_Color;
    // A value of a history graph that is no finite number, refused before the graph is drawn: the
    // row the graph would have begun at (0 while none was refused), the graph's title, the value's
    // point and column ("point 2 (Upper_Die_01)") and its text ("NAN", "INF", "-INF").
    std::int32_t Refused_Line = 0;
    std::string Refused_Item, Refused_Field, Refused_Found;
};

// Writing one line, a group pair, a real pair (15 digits, DXF_Format_Real) or a 4-byte real pair
// (DXF_Format_Real4) into the file; false, with the row counter negative, once a write failed.
// Texts are written as given (not trimmed).
bool DXF_Export_Line(DXF_Export_Out& out, std::string_view text, std::int32_t& row);
bool DXF_Export_Pair(DXF_Export_Out& out, std::int32_t code, std::string_view text, std::int32_t& row);
bool DXF_Export_Real(DXF_Export_Out& out, std::int32_t code, double value, std::int32_t& row);
bool DXF_Export_Real4(DXF_Export_Out& out, std::int32_t code, float value, std::int32_t& row);
// Hands on what waits; false, with the row counter negative, when that write failed.
bool DXF_Export_Flush(DXF_Export_Out& out, std::int32_t& row);

// A 4-byte real with 7 significant digits: fixed notation for 0.1 <= |x| < 1e7 ("1.000000",
// "12.50000"), else one digit, 7 after the point and a signed two-digit exponent ("6.2500000E-02",
// "0.0000000E+00"). Not finite: "nan", "inf", "-inf", which the writers refuse.
std::string DXF_Format_Real4(float x);

// The colour number of (r, g, b) in the writer colour table as three digits with leading zeros
// (red "001", white "007", (250, 250, 250) "007", (200, 100, 50) "032").
std::string DXF_Color_Number_Text(const DXF_Color_Table& table, std::uint8_t r, std::uint8_t g,
                                  std::uint8_t b);

// A die's name for layers and legends: "Upper_Die_" or "Lower_Die_" and its number in at least two
// digits ("Upper_Die_01", "Upper_Die_100").
std::string DXF_Die_Name(bool upper, std::int32_t number);

// The whole file for the window: HEADER, TABLES (the layer table of the window kind, then the style
// table), BLOCKS, ENTITIES and EOF, and a last flush. Progress 1 lets the entity writers show their
// own progress. True when every line reached the writer, row then the number of lines; false with
// row minus the first line that did not.
bool DXF_Write_Sections(DXF_Export_Out& out, std::int32_t progress, std::int32_t& row,
                        const Window_View& window);

// The ENTITIES body by window kind: project, workspace and pre-processing windows their LINE
// entities; a post-processing window its history graph (history code 115 to 123 in the high half of
// PST.Variable) or else its LINE and then TEXT entities; any other kind none (its file is an empty
// drawing with the layer "0").
void DXF_Write_Entities(DXF_Export_Out& out, std::int32_t progress, std::int32_t& row,
                        const Window_View& window);
// One LINE per HDN.L2 segment on layer "0", linetype "CONTINUOUS", the segment's colour number.
void DXF_Write_Line_Entities(DXF_Export_Out& out, std::int32_t progress, std::int32_t& row);
// One TEXT per HDN text on layer "0": position, height, the text, its colour number.
void DXF_Write_Text_Entities(DXF_Export_Out& out, std::int32_t& row);

// The tables. The layer table of project, workspace and pre-processing windows holds the layer "0";
// that of post-processing windows also every layer its history graph puts entities on (the dies of
// the shown stage in their body colours, "Average", "Volume_change", "Node", "Element", "Time Step"
// and "DOT"), each once. Both begin with the section name "2" / "TABLES". The style table holds
// "STANDARD" and "ANNOTATIVE" (font Arial).
void DXF_Write_Layer_Table(DXF_Export_Out& out, std::int32_t progress, std::int32_t& row,
                           const Window_View& window);
void DXF_Write_Layer_Table_Post(DXF_Export_Out& out, std::int32_t progress, std::int32_t& row,
                                const Window_View& window);
void DXF_Write_Style_Table(DXF_Export_Out& out, std::int32_t& row);

// Graph entities: a TEXT with z, height, rotation and layer (justification "C" adds "72" / "1"), and
// a LINE with its linetype and layer; no colour (the layer's).
void DXF_Put_Text(DXF_Export_Out& out, std::string_view text, double x, double y, double z, double height,
                  double rotation, std::string_view justification, std::string_view layer, std::int32_t& row);
void DXF_Put_Line(DXF_Export_Out& out, double x1, double y1, double z1, double x2, double y2, double z2,
                  std::string_view linetype, std::string_view layer, std::int32_t& row);

// The axis top of a graph: the maximum m (not negative) rounded up to one significant digit
// (23.4 -> 30, 0.53 -> 0.6, 0 -> 0); a finite m whose rounding passes the largest finite number
// (1.7e308) takes that number, so the labels of a finite range stay finite.
double DXF_Graph_Axis_Top(double m);

// The history graphs of the post-processing record: loads (115 to 117), torque, power and energy
// (118 to 120), volume change (121), node and element counts (122) and the time step (123). The
// frame, grid and labels are always written; an axis of span 0 draws no curve. Every value a graph
// reads is checked first: one that is no finite number draws nothing and refuses the file (the row
// counter negative, the refusal in the file's Refused_ fields).
void DXF_Graph_Load(DXF_Export_Out& out, std::int32_t& row);
void DXF_Graph_Power_Energy_Torque(DXF_Export_Out& out, std::int32_t& row);
void DXF_Graph_Volume_Change(DXF_Export_Out& out, std::int32_t& row);
void DXF_Graph_Node_Element(DXF_Export_Out& out, std::int32_t& row);
void DXF_Graph_Time_Step(DXF_Export_Out& out, std::int32_t& row);

// The history code of the shown graph: the absolute high half of PST.Variable when it is 115 to 123,
// else 0.
std::int32_t DXF_Shown_History_Code();

// Writes the DXF file `name` of the window through Export_Write_Replacing (export/export_frame.h):
// the old file stays until the new one is complete, and a failed open, write, flush or rename is told
// in its box naming the file (the row a write stopped at goes to the log) and gives false; a history
// value that is no finite number is told in the malformed-file box naming the file, the row, the
// graph, the point and column and the value (Export_Tell_Not_Finite), and gives false. `single`
// (one file of a model window or a history graph) captions the progress with "Saving File: DXF..."
// and lets the entity writers show theirs; in a step loop the progress is the loop's. HDN must hold
// the prepared drawing of the window (texts included); a history graph reads the post record.
//
// It is the writer of an export entry's Export_Frame_Entry: the entry prepares the drawing of the
// window (for every file but a history graph) and then calls it with the file's name, the window's
// record and `single` as the frame hands them on; it answers true only when the whole file is on
// disk.
bool DXF_Export_File(const std::string& name, const Window_View& window, bool single);
