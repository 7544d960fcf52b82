// What the extract-workpiece dialog shows without its widgets: the rows of the step directory of the
// result file being read (PST.Step: running number, step number, stage number, each a plain decimal)
// and the name and folder of that file (the current entry of the insert-model table, as the file
// dialog left it). The step imports pass the rows of the import file's own directory (never PST.Step,
// which stays the shown result's); the dialog's answer is a row, which the import turns into the step
// number of that entry. The 2-D and the 3-D directories carry the same stage words, so one stage list
// serves both kinds of result.
#pragma once

#include "model/records/post_record.h"

#include <cstdint>
#include <string>
#include <vector>

struct Extract_Step_Row {
    std::string Id;    // running number i, from 1
    std::string Step;  // step number of entry i
    std::string Stage; // stage of entry i (low half of its stage word)
};

// One row per stored step: entries 1 .. nStep, as far as the per-step lists hold them.
std::vector<Extract_Step_Row> Extract_Step_Rows(const PST_Step_Directory& step);
// The rows of a result file's own directory, without going through PST.Step: one row for each of the
// `count` entries from the given step numbers and stage words on, running numbers from 1. The step
// import lists the entries after the first, which stands for the initial state.
std::vector<Extract_Step_Row> Extract_Step_Rows(const std::int32_t* step_numbers,
                                                const std::int32_t* stage_words, std::int32_t count);

// Name and folder of the current entry of the insert-model table (File_Names.File_Kind); both empty
// when that index names no entry.
struct Extract_Step_File {
    std::string Name;
    std::string Folder;
};
Extract_Step_File Extract_Step_Current_File();
// Name and folder (with its closing "/") of a path; the folder is empty for a bare name.
Extract_Step_File Extract_Step_File_Of(const std::string& path);

// The dialog's answer: the 0-based index of the first selected row + 1, or 0 with no selection or a
// selection outside the rows.
std::int32_t Extract_Step_Choice(int first_selected, int rows);
