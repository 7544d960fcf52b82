/*
 * Judges how much of a result file can be shown when its newest step is not whole, and words the
 * message about it. The Result_Add_ helpers list the blocks a step names, Result_Step_In_File
 * tests them against the file, and Result_Find_Whole_Steps turns the answers for single entries
 * into one outcome for Result_Tell_Cut. The caller keeps the set `told` between calls, since
 * nothing is remembered here.
 */
#include "post/result_whole_steps.h"

#include "base/message_box.h"
#include "files/result_file_access.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/process.h"
#include "post/q2dsrf_texts.h"
#include "post/result_access.h"

#include <algorithm>
#include <string>

bool Result_Being_Written(const Result_Record_File& file, std::string_view path) {
    return Result_Write_Locked(file) || Result_File_Job_Runs(path) || !Process_File_Writers(file.Fd).empty();
}

Result_File_Measure Result_Measure(Result_Record_File& file) {
    if (!Result_Records_Measure(file)) return {};
    return {file.Size, file.Write_Time};
}

// A negative size in `before` is turned down first: two failed measures both hold -1 and would
// otherwise compare equal.
bool Result_Settled(Result_Record_File& file, std::string_view path, const Result_File_Measure& before) {
    // A file that has changed already is not settled, whoever writes it: no need to look for writers.
    if (before.Size < 0 || !(Result_Measure(file) == before)) return false;
    if (Result_Being_Written(file, path)) return false;
    // Measured a second time because a writer may finish between the first measure and the search
    // for writers; only the new size or time then betrays it.
    return Result_Measure(file) == before;
}

bool Result_Settled_As_Measured(Result_Record_File& file) {
    // The braces copy size and time before Result_Settled measures the file anew; references to
    // the two fields would compare the new measure with itself.
    return Result_Settled(file, file.Path, {file.Size, file.Write_Time});
}

Result_Entry_State Result_Entry_State_Of(bool read, bool fits, bool past_end) {
    if (read && fits) return Result_Entry_State::Whole;
    // A step that fits but was not read is Refused, unless its read stopped at a block past the
    // end, which makes it Cut.
    return !fits || past_end ? Result_Entry_State::Cut : Result_Entry_State::Refused;
}

void Result_Add_Family(std::vector<Result_Step_Block>& blocks, const std::int32_t* pointers, int entries,
                       int base, int per_value) {
    for (int k = 1; k < entries; ++k) {
        // Subtracted in 64 bits so that pointers far apart cannot overflow. With pointers 1, 11,
        // 11, 31, entries 4, base 100 and per_value 2, word 101 gets 20 words, word 102 no block
        // and word 103 gets 40.
        const std::int64_t values = static_cast<std::int64_t>(pointers[k + 1]) - pointers[k];
        if (values > 0) blocks.push_back({base + k, values * per_value});
    }
}

void Result_Add_Die_Meshes(std::vector<Result_Step_Block>& blocks, const std::int32_t* t, int node_words,
                           int element_words) {
    const int meshes = std::clamp(t[1], 0, 20);
    // Words of different meshes can coincide: the temperatures of mesh 9 and the elements of mesh
    // 1 both use word 751, and both blocks are listed.
    for (int j = 1; j <= meshes; ++j) {
        const std::int64_t nodes = std::max(t[1 + j], 0), elements = std::max(t[21 + j], 0);
        blocks.push_back({705 + 5 * j, nodes * node_words});
        blocks.push_back({706 + 5 * j, nodes * 2});
        blocks.push_back({746 + 5 * j, elements * element_words});
    }
}

bool Result_Step_In_File(Result_Record_File& file, std::int32_t table_record, int table_words, bool loaded,
                         const std::int32_t* table, const std::vector<Result_Step_Block>& blocks) {
    if (!Result_Records_Measure(file) || !Result_Run_Fits(file, table_record, table_words)) return false;
    if (!loaded) return true;
    // The words each table word's block needs: the longest block named there (two meshes may share a
    // word), at least one for any word that names a record.
    std::vector<std::int64_t> needed(static_cast<std::size_t>(table_words) + 1, 1);
    for (const Result_Step_Block& b : blocks)
        if (b.Word >= 1 && b.Word <= table_words)
            needed[static_cast<std::size_t>(b.Word)] =
                std::max(needed[static_cast<std::size_t>(b.Word)], b.Words);
    // A word below 1 names no record and passes, whatever length was listed for it.
    for (int w = 1; w <= table_words; ++w)
        if (table[w] >= 1 && !Result_Run_Fits(file, table[w], needed[static_cast<std::size_t>(w)]))
            return false;
    return true;
}

Result_Whole_Steps Result_Find_Whole_Steps(Result_Record_File& file, std::string_view path, std::int32_t n,
                                           const Result_File_Measure& before,
                                           const std::function<Result_Entry_State(std::int32_t)>& read) {
    Result_Whole_Steps found;
    found.Newest = n;
    const Result_Entry_State newest = read(n);
    if (newest == Result_Entry_State::Whole) return found;
    found.What = Result_Whole_Steps::Outcome::Being_Written;
    if (Result_Being_Written(file, path)) return found;
    std::int32_t whole = 1;
    for (std::int32_t entry = n - 1; entry >= 2 && whole == 1; --entry)
        if (read(entry) == Result_Entry_State::Whole) whole = entry;
    // A file that changed meanwhile, or that another process began to write, is looked at again at
    // the next watch step rather than taken for one that stopped growing.
    if (!Result_Settled(file, path, before)) return found;
    // Entry 1 means no whole step, as the walk ends at entry 2. With n = 7, entries 7 and 6 cut
    // and 5 whole, Newest becomes 5 and Cut_Entry 6.
    found.Newest = whole;
    if (newest == Result_Entry_State::Refused) {
        found.What = Result_Whole_Steps::Outcome::Refused;
        return found;
    }
    found.What = Result_Whole_Steps::Outcome::Cut;
    found.Cut_Entry = whole + 1;
    Log_Write(" Result step list: the file ends inside entry " + std::to_string(found.Cut_Entry) + " " +
              std::string(path));
    return found;
}

std::string Result_Cut_Text(std::string_view path, std::int64_t cut_step, std::int32_t shown,
                            std::int64_t first, std::int64_t last) {
    std::string text = Q2DSRF_Text(Q2DSRF_TEXT_ENDS_INSIDE, {std::to_string(cut_step)}) + "\r";
    if (shown <= 0)
        text += Q2DSRF_Text(Q2DSRF_TEXT_NO_STEP_SHOWN);
    else if (shown == 1)
        text += Q2DSRF_Text(Q2DSRF_TEXT_ONE_STEP_SHOWN, {std::to_string(first)});
    else
        text += Q2DSRF_Text(Q2DSRF_TEXT_STEPS_SHOWN,
                            {std::to_string(shown), std::to_string(first), std::to_string(last)});
    text += "\r\rfile : ";
    text += path;
    return text;
}

void Result_Tell_Cut(std::set<std::string>& told, bool quiet, std::string_view path,
                     const Result_Whole_Steps& whole,
                     const std::function<std::int32_t(std::int32_t)>& number) {
    if (whole.What != Result_Whole_Steps::Outcome::Cut) return;
    const auto shown = [&number](std::int32_t entry) {
        // Widened before the sign is turned, so that even the lowest 32-bit number has an absolute
        // value.
        const std::int64_t k = number(entry);
        return k < 0 ? -k : k;
    };
    // Steps start at entry 2, so Newest 5 means four steps shown. With Newest 1 `number` is still
    // asked for entries 1 and 2, though the text then leaves both out.
    Result_Tell_Once(
        told, quiet,
        Result_Cut_Text(path, shown(whole.Cut_Entry), whole.Newest - 1, shown(2), shown(whole.Newest)));
}

bool Result_Directory_Cut(Result_Record_File& file, std::set<std::string>& told, bool quiet,
                          std::string_view path, std::string_view fault, const Result_File_Measure& before) {
    if (!Result_Settled(file, path, before)) return true;
    Log_Write(" Result step list: the file ends inside its directory " + std::string(path));
    std::string text(fault);
    text += "\r" + Q2DSRF_Text(Q2DSRF_TEXT_NO_STEP_SHOWN) + "\r\rfile : ";
    text += path;
    Result_Tell_Once(told, quiet, text);
    return false;
}

void Result_Tell_Once(std::set<std::string>& told, bool quiet, const std::string& text) {
    // `quiet` is tested first so that a silent call does not enter the text in `told`; a later
    // call that may speak still shows it.
    if (quiet || !told.insert(text).second) return;
    // Whole, not cut to the message record's length: the path at its end names the file.
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), MB_TASKMODAL | MB_ICONEXCLAMATION);
}
