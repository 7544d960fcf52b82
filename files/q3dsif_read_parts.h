// Pieces shared by the readers of the 3-D simulation information file (q3dsif), current and older
// layouts. Each reads one piece into a record through a File_Line_Reader, checks every count and
// every node, element and row number it reads, sizes each list to its final count before filling
// it, and returns false after failing the read (the row counter negated) at the first bad statement.
#pragma once

#include "files/file_lines.h"
#include "model/records/process_settings.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// How a layout writes the press lines of a die.
struct Q3DSIF_Press_Form {
    // Press kind 3: fifth to seventh values of its second line by tokens (the time interval, 1.0 when
    // absent; the two counts, 10 and 5 when absent or below 1).
    bool Hammer_Tokens = false;
    bool Hammer_A3 = false;      // press kind 3: the third value of its first line is kept
    bool Like_Kind_2 = false;    // kinds above 10 ending in 2 or 3 (not 102) carry a table like kind 2
    bool Others_Dropped = false; // a press of a kind not listed above keeps neither its kind nor its name
};

class Q3DSIF_Reading {
public:
    // `unit` is the file; what is left of it bounds every count (each item takes a character).
    Q3DSIF_Reading(std::istream& unit, std::int32_t& row);

    File_Line_Reader& In() { return in_; }
    bool Failed() const { return in_.Failed(); }

    // The values of the next line that holds any, without reading it: no statement is made and the
    // row counter stays. Empty at the end of the file. Lets a reader tell apart the layouts that
    // different writers gave one place of the file.
    std::vector<std::string> Peek_Values();

    // One statement of a count, checked against what the rest of the file can hold.
    bool Count(std::int32_t& n);
    // A count already read, checked the same way (fails the read when outside).
    bool Check_Count(std::int64_t n) { return in_.List_Count(n); }
    // One statement of a record count (workpieces, dies, symmetry planes): also at most
    // Q3DSIF_MAX_RECORDS. A negative die count (flash) is accepted when `signed_count`.
    bool Record_Count(std::int32_t& n, bool signed_count = false);
    // n node lines "k x y z" stored at k (1 .. n) into xyz, sized to 3n.
    bool Nodes(std::int32_t n, Array_R8& xyz);
    // n element lines "k [dropped numbers] c1 .. c_width" stored at k into conn, sized to width * n.
    // Node numbers must lie in 1 .. nodes; with `open_last` the last one may also be 0 (a triangle
    // among quadrilaterals).
    bool Elements(std::int32_t n, int dropped, int width, std::int32_t nodes, bool open_last, Array_I4& conn);
    // g group lines of two numbers, skipped.
    bool Skip_Groups(std::int32_t g);
    // n table lines "k x y" into the two columns, sized to n, row k (1 .. n) at position k.
    bool Rows(std::int32_t n, Array_R8& x, Array_R8& y);
    // n press table lines "k c1 .. c5" into the five press columns, sized to n.
    bool Press_Rows(std::int32_t n, Q3DSIF_Surface& s);

    // Press name line and the press lines of a die; `running` is the die's running number.
    bool Die_Press(Q3DSIF_Die& d, int running, const Q3DSIF_Press_Form& form);
    // Die-type lines of a die by its Die_Kind; kind 17 only when `with_17`.
    bool Die_Type(Q3DSIF_Die& d, bool with_17);
    // Material lines of a die by the run's Problem (1: the material line; 2: also its two tables
    // and the die heat line).
    bool Die_Material(Q3DSIF_Die& d, std::int32_t problem);
    // The kind line and table of a symmetry plane after its friction line.
    bool Symmetry_Press(Q3DSIF_Symm& s);
    // The friction line of a die, with its name.
    bool Friction_With_Name(Q3DSIF_Die& d);
    // The workpiece material tables: count, rows, count, rows.
    bool Material_Tables(PM3D_SIF& sif);
    // The geometry lines of a workpiece by its Kind (none for kinds outside 1 .. 6). With
    // `counts_apart` (older layouts) the node and element counts of kinds 5 and 6 stand on lines of
    // their own, each before its list.
    bool Workpiece_Geometry(Q3DSIF_Workpiece& wp, bool counts_apart);
    // Decodes a header code into the workpiece fields of `sif` and allocates Workpiece_Data:
    // `records` becomes the number of workpiece records, `list` true for a list code (above 10000).
    // Codes 0 and below and 7 to 10 give no workpiece; 1 to 6 one of that kind; 11 to 10000 one of
    // kind code / 10 and sub-kind code % 10 (a kind outside 1 .. 6 leaves Workpiece_Kind and
    // Workpiece_Subkind 0); a list code (code - 10000) / 100 records of kind 0, to be set by the
    // reader. Fails on a list longer than Q3DSIF_MAX_RECORDS.
    bool Header(PM3D_SIF& sif, std::int32_t code, std::int32_t& records, bool& list);

private:
    std::istream& unit_;
    File_Line_Reader in_;
};

// The die model mesh, counts and reference values as copies of its contact surface (a die block
// without a model block).
void Q3DSIF_Model_From_Contact(Q3DSIF_Die& d);

// The default controls of a workpiece from a file that carries none.
void Q3DSIF_Default_Ctrl(Q3DSIF_Workpiece& wp);
