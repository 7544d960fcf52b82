// The import of one step of a 3-D result file into the result-import buffer SRF (the model import's
// "Insert, Model" on a q3dsrf file): the user chooses a step of the file's own directory, its
// workpiece surface and its dies are read into SRF, and each kind of body the step lacks is told.
//
// The import reads through a reader state of its own (Q3DSRF_Import_Reader), so the directory,
// record table and header stores of the result the post view shows are never touched and nothing of
// it has to be read again afterwards; the restore only checks that the shown file is still there.
// The post records (PST) are not written, except for that reset when the shown 3-D file is gone.
//
// Every count and node number read from the file is checked against the section that holds it: a
// step whose sections are short, cannot be read or name nodes outside the mesh beyond what can be
// dropped is refused, and SRF is left empty rather than holding part of it.
#pragma once

#include "model/post_view/extract_step_list.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The step chooser: shows the rows (one per step of the file) and the file, and answers the chosen
// row (1 .. rows) or 0 when nothing was chosen. The program installs the step dialog.
using Q3DSRF_Step_Chooser =
    std::function<std::int32_t(const std::vector<Extract_Step_Row>& rows, const Extract_Step_File& file)>;
void Set_Q3DSRF_Step_Chooser(Q3DSRF_Step_Chooser chooser);
// The installed chooser's answer for the step import of either kind of result file; 0 (and a log
// line) when none is installed.
std::int32_t Result_Import_Choose_Row(const std::vector<Extract_Step_Row>& rows,
                                      const Extract_Step_File& file);
// The texts the step imports share: a file without a step to choose, and the missing-body message of
// kind 0 (workpiece), 1 (upper die) or 2 (lower die) for the step of the file at `path`.
std::string Result_Import_No_Step_Text();
// The entries the step choice offers of a directory of `entries` entries (at most the lists hold) that
// claims `claimed`: entries 2 .. the last of an unbroken run whose record tables lie in the file
// (`in_file` of entry i). When that run ends before the entries, the rest is no step of the file
// (a directory claiming more entries than were written) and the returned `told` text says so.
std::int32_t Result_Import_Offered_Entries(std::int32_t entries, std::int32_t claimed,
                                           const std::function<bool(std::int32_t)>& in_file,
                                           std::string& told);
std::string Result_Import_Missing_Body_Text(int kind, std::int32_t step, const std::string& path);

// The reader state of the import, apart from the shown result's (Q3DSRF_Reader).
Q3DSRF_Unit& Q3DSRF_Import_Reader();

// Mode "I" of the 3-D result entry: lets the user choose a step of the file at `path` (up to its
// first NUL) and reads its workpiece and dies into SRF. SRF is left as it was when nothing is
// chosen or the file cannot be read; it is emptied when the chosen step is refused.
void Q3DSRF_Read_Step_Info(std::string_view path);

// The result-step reader of the model import (WSP_Set_Result_Step_Reader), for both kinds of result
// file: mode "I" of the 3-D entry, or the 2-D step import when `dimension` is 2; true when SRF holds a
// body afterwards.
bool Q3DSRF_Result_Step_Reader(std::string_view path, std::int32_t dimension);

// Offers the entries after the first of the unit's directory (the first is the initial state and has
// no step) to the chooser: k is the chosen directory entry (2 .. nEntry) and step its step number, or
// both 0. A directory without a step says so and offers nothing.
void Q3DSRF_Choose_Step(Q3DSRF_Unit& unit, std::int32_t& k, std::int32_t& step);

// The workpiece of the loaded step as one triangulated surface in SRF.WPCS(1): the element faces on
// the workpiece boundary (node boundary words), quadrilaterals split in two, the nodes off the
// boundary dropped and the rest renumbered, then edges, outline, extent and face check. A step
// without nodes or elements leaves SRF.nWPCS 0. False (unit.Fault says why, empty when a box has
// told it already) when a section is short or unreadable: nothing is kept of the step then.
bool Q3DSRF_Read_Step_Workpiece(Q3DSRF_Unit& unit);

// The dies of the loaded step into SRF.UDIE and SRF.LDIE: the counted dies of the import before are
// emptied, the two die tables read whole and cut into one slice per die entry. False (Fault) when a
// table cannot be read whole.
bool Q3DSRF_Read_Step_Dies(Q3DSRF_Unit& unit);

// The die models of n blocks of NR reals and NI integers into SRF's die arrays: the post view's die
// build without its display state (dies of every kind of step, one copy, the real-die mesh of files
// of version 13 and later).
void SRF_Build_Die_Models(Q3DSRF_Unit& unit, const std::vector<double>& R, const std::vector<std::int32_t>& I,
                          std::int32_t n, std::int32_t NR, std::int32_t NI);

// After an import: a shown 3-D result whose file is gone is reset (its bodies, history records,
// stages, step list, shown variable, iso and section records); a shown 2-D result is left alone.
void Q3DSRF_Restore_Shown_Result();
