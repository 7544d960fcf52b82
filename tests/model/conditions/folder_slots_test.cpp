// The folder chooser's bookkeeping: which slots it accepts, the form a chosen folder is stored in,
// what a cancel leaves, and the closing steps.
#include "model/conditions/folder_slots.h"

#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class Folder_Slot_Store : public ::testing::Test {
protected:
    void SetUp() override {
        Library_Folders_Reset(0);
        for (int k = 1; k <= LIBRARY_FOLDERS; ++k) Library_Folder[k].Set("/lib/" + std::to_string(k) + "/");
    }
    void TearDown() override { Library_Folders_Reset(0); }
    Scoped_Hook_Recorder recorder;
};

TEST_F(Folder_Slot_Store, OnlySlotsOneToTenAreUsed) {
    struct Case {
        std::int32_t slot;
        bool valid;
    };
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{7, true}, Case{10, true},
                         Case{11, false}, Case{255, false}}) {
        SetUp();
        Library_Folder_Index = 3;
        EXPECT_EQ(Folder_Slot_Valid(c.slot), c.valid) << c.slot;
        EXPECT_EQ(Folder_Slot_Start(c.slot), c.valid ? "/lib/" + std::to_string(c.slot) + "/" : "") << c.slot;
        EXPECT_EQ(Folder_Choice_Store(c.slot, "/chosen"), c.valid ? IDOK : 0) << c.slot;
        // A refused slot changes nothing, neither the table nor the slot number.
        for (int k = 1; k <= LIBRARY_FOLDERS; ++k)
            EXPECT_EQ(Library_Folder[k].View(), k == c.slot ? "/chosen" : "/lib/" + std::to_string(k) + "/")
                << c.slot << " " << k;
        EXPECT_EQ(Library_Folder_Index, 3) << c.slot;
        // A refused cancel does not reset the slot number either.
        EXPECT_EQ(Folder_Choice_Store(c.slot, ""), 0);
        EXPECT_EQ(Library_Folder_Index, c.valid ? 0 : 3) << c.slot;
    }
}

TEST_F(Folder_Slot_Store, StoredFormOfAChosenPath) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"/data/lib", "/data/lib"},
        {"/data/lib/", "/data/lib"},
        {"/data/lib//", "/data/lib"},
        {"/", "/"},
        {"//", "/"},
        {"/data/my lib", "/data/my lib"},
        {"/데이터/재료", "/데이터/재료"},
        {"", std::nullopt},
        {"/" + std::string(259, 'a'), "/" + std::string(259, 'a')}, // 260 characters fit
        {"/" + std::string(260, 'a'), std::nullopt},                // 261 would be cut
        {"/" + std::string(259, 'a') + "/", "/" + std::string(259, 'a')},
    };
    for (const auto& [chosen, stored] : cases) {
        EXPECT_EQ(Folder_Path_To_Store(chosen), stored) << chosen;
        SetUp();
        Library_Folder_Index = 2;
        EXPECT_EQ(Folder_Choice_Store(2, chosen), stored ? IDOK : 0) << chosen;
        EXPECT_EQ(Library_Folder[2].View(), stored ? *stored : "/lib/2/") << chosen;
        EXPECT_EQ(Library_Folder_Index, stored ? 2 : 0) << chosen;
    }
}

TEST_F(Folder_Slot_Store, ClosingStepsKeepTheOwnerPlaceAndClearTheStatus) {
    const std::int32_t before[4] = {1, 2, 3, 4};
    std::copy(before, before + 4, Dialog_Placement.Rect);
    Folder_Choice_Close(nullptr);
    EXPECT_TRUE(std::equal(before, before + 4, Dialog_Placement.Rect));
    ASSERT_EQ(recorder.Status_Texts.size(), 1u);
    EXPECT_EQ(recorder.Status_Texts[0], "");
    const std::int32_t owner[4] = {40, 50, 640, 530};
    Folder_Choice_Close(owner);
    EXPECT_TRUE(std::equal(owner, owner + 4, Dialog_Placement.Rect));
    EXPECT_EQ(recorder.Status_Texts.size(), 2u);
    for (std::int32_t& r : Dialog_Placement.Rect) r = 0;
}

} // namespace
