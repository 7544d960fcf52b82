// The rows and the file of the extract-workpiece dialog, and the row its answer names.
#include "model/post_view/extract_step_list.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Extract_Step_List_Test : ::testing::Test {
    PST_Step_Directory step;
    void TearDown() override {
        File_Names_Reset(0);
        PST_Reset_Step_Directory(step);
    }
    // Entries of (step number, stage word).
    void Directory(const std::vector<std::pair<int, std::int32_t>>& entries, std::int32_t n) {
        PST_Resize_Step_Directory(step, static_cast<std::int32_t>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            step.Step_Number(static_cast<int>(i) + 1) = entries[i].first;
            step.Stage_Word(static_cast<int>(i) + 1) = entries[i].second;
        }
        step.nStep = n;
    }
    std::vector<std::string> Row_Texts() const {
        std::vector<std::string> out;
        for (const Extract_Step_Row& r : Extract_Step_Rows(step))
            out.push_back(r.Id + " " + r.Step + " " + r.Stage);
        return out;
    }
};

using Extract_Step_List_Texts = std::vector<std::string>;

TEST_F(Extract_Step_List_Test, OneRowPerStoredStepWithTheStageOfItsWord) {
    // The stage is the low half of the word: a high half (here 7) is not part of it.
    Directory({{0, 1}, {20, Model_Word(1, 7)}, {140, 2}, {-5, Model_Word(-3, 0)}}, 4);
    EXPECT_EQ(Row_Texts(), (Extract_Step_List_Texts{"1 0 1", "2 20 1", "3 140 2", "4 -5 -3"}));
}

TEST_F(Extract_Step_List_Test, ARowsFormOverAFilesOwnListsNumbersItsRowsFromOne) {
    // Entries 2 .. 4 of a directory whose entry 1 is the initial state.
    const std::int32_t steps[] = {0, 10, 20, 30};
    const std::int32_t kinds[] = {1, Model_Word(1, 2), 2, Model_Word(3, 3)};
    std::vector<std::string> texts;
    for (const Extract_Step_Row& r : Extract_Step_Rows(steps + 1, kinds + 1, 3))
        texts.push_back(r.Id + " " + r.Step + " " + r.Stage);
    EXPECT_EQ(texts, (Extract_Step_List_Texts{"1 10 1", "2 20 2", "3 30 3"}));
    EXPECT_TRUE(Extract_Step_Rows(steps, kinds, 0).empty());
    EXPECT_TRUE(Extract_Step_Rows(steps, kinds, -2).empty());
    const struct {
        const char* Path;
        const char* Name;
        const char* Folder;
    } files[] = {{"/cases/run/Forging.q3dsrf", "Forging.q3dsrf", "/cases/run/"},
                 {"Forging.q3dsrf", "Forging.q3dsrf", ""},
                 {"/Forging.q3dsrf", "Forging.q3dsrf", "/"}};
    for (const auto& f : files) {
        const Extract_Step_File file = Extract_Step_File_Of(f.Path);
        EXPECT_EQ(file.Name, f.Name) << f.Path;
        EXPECT_EQ(file.Folder, f.Folder) << f.Path;
    }
}

TEST_F(Extract_Step_List_Test, CountBeyondTheListsOrBelowZeroIsCut) {
    const struct {
        std::int32_t N;
        std::size_t Rows;
    } cases[] = {{0, 0}, {-3, 0}, {2, 2}, {3, 3}, {50, 3}};
    for (const auto& c : cases) {
        Directory({{10, 1}, {20, 1}, {30, 2}}, c.N);
        EXPECT_EQ(Extract_Step_Rows(step).size(), c.Rows) << c.N;
    }
    PST_Reset_Step_Directory(step);
    step.nStep = 4; // a count without lists
    EXPECT_TRUE(Extract_Step_Rows(step).empty());
}

TEST_F(Extract_Step_List_Test, FileOfTheCurrentInsertEntry) {
    // Only the entry of the current kind counts: every other entry of the table stays empty here,
    // whatever an earlier test left in it.
    for (File_Name_Entry& entry : File_Names.Table[FILE_NAME_TABLE_MODEL_IN]) File_Name_Entry_Clear(entry);
    File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_MODEL_IN][4], "Forging.q3dsrf", "/cases/run/");
    File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_PROJECT][4], "Other.prj", "/elsewhere/");
    const struct {
        std::int32_t Kind;
        const char* Name;
        const char* Folder;
    } cases[] = {{4, "Forging.q3dsrf", "/cases/run/"}, {3, "", ""}, {-1, "", ""}, {30, "", ""}};
    for (const auto& c : cases) {
        File_Names.File_Kind = c.Kind;
        const Extract_Step_File f = Extract_Step_Current_File();
        EXPECT_EQ(f.Name, c.Name) << c.Kind;
        EXPECT_EQ(f.Folder, c.Folder) << c.Kind;
    }
}

TEST_F(Extract_Step_List_Test, ChoiceIsTheSelectedRowFromOne) {
    const struct {
        int First, Rows;
        std::int32_t Choice;
    } cases[] = {{2, 5, 3}, {0, 5, 1}, {4, 5, 5}, {-1, 5, 0}, {5, 5, 0}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(Extract_Step_Choice(c.First, c.Rows), c.Choice) << c.First;
}

} // namespace
