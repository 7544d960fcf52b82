// The titles of the result variables by field code: one row per code for every writer that names a
// variable, the post view's heading, the drawing caption and the table exports, with the units of
// the two unit systems. Where the writers give a code different texts ("BOUNDARY CONDITION: SYMMETRY
// PLANE" in the heading, "BOUNDARY CONDITION: SYMM PLANE" in the caption, "SYMMETRY PLANE" in the
// tables) the row holds each of them; a writer without a title for a code has none in the row.
#pragma once

#include <string>

// The writer a title is for.
enum class PST_Title_Use { Heading, Caption, Table };

struct PST_Variable_Title_Row {
    int Code;
    const char* Title;    // heading and caption; nullptr for the flow codes, whose titles are composed
    const char* Caption;  // the caption's where it differs from Title; "" the caption has none
    const char* Table;    // the tables' where it differs from Title; "" the tables have none
    const char* Column;   // the tables' value column where it differs from their title
    char Direction;       // the letter of a vector field's component columns ("Vx", "Vy", "Vz"), or 0
    const char* Unit_Kgf; // in kgf and mm
    const char* Unit_N;   // in N and mm
};

// The row of field code `code` (its sign is ignored); nullptr for a code without one.
const PST_Variable_Title_Row* PST_Variable_Title_Of(int code);

// The title of a row for a writer; empty where that writer has none (and for the composed flow
// titles of the heading and caption).
std::string PST_Variable_Title_For(const PST_Variable_Title_Row& row, PST_Title_Use use);

// The title and unit the heading or the caption shows for field code `code` (its sign ignored) of the
// shown result: the flow lines (10) and flow surfaces (11) by model/post_view/flow_titles.h (empty
// when the settings give none); code 12 "NODAL DISPLACEMENT" in mm for a die analysis (low half of
// PST.Kind -2 or -3), else "NODAL VELOCITY" in mm/s; any other code by its row, the unit by PST.Unit
// (1 kgf and mm, else N and mm). False for a code without a title for that writer.
bool PST_Variable_Title_Texts(int code, PST_Title_Use use, std::string& title, std::string& unit);
