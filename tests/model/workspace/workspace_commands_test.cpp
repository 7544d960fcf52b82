// Which command an act of the workspace pane runs, by the selection and the kind of its rows.
#include "model/workspace/workspace_commands.h"

#include "model/module_init.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture whose registered handlers only append a line to log, so a test sees which command ran,
// for which family and on which row. The handlers capture this, so they must not outlive the test
// object.
class Workspace_Commands : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        // Rows 0..4: a model, a material, a friction, a die type, a kind outside the families.
        for (std::int32_t kind : {31, 52, 70, 93, 17}) {
            WSP_List_Record& l = WSP.WSP_List;
            // List entries count from 1 while the pane's rows count from 0: kind 31 goes to entry
            // 1 and is row 0. The list is resized before the entry is written.
            const int r = l.nList + 1;
            WSP_Resize_List(l, r);
            l.nList = r;
            l.Kind(r) = kind;
            l.Index(r) = 1;
        }
        const WSP_Row_Family families[] = {WSP_Row_Family::Model, WSP_Row_Family::Material,
                                           WSP_Row_Family::Friction, WSP_Row_Family::TypeDIES};
        const WSP_Command row_commands[] = {WSP_Command::Properties, WSP_Command::Rename, WSP_Command::Delete,
                                            WSP_Command::Popup};
        // Registers all sixteen pairs of family and row command. c and f are captured by value
        // because the loop variables are gone by the time a handler runs.
        for (WSP_Row_Family f : families)
            for (WSP_Command c : row_commands)
                WSP_Set_Command(c, f, [this, c, f](const WSP_Command_Call& call) {
                    log.push_back(Name(c) + " " + std::to_string(static_cast<int>(f)) + " row " +
                                  std::to_string(call.Row));
                });
        // These three act on the pane or on several rows, which may mix families, so they are
        // registered under None and log the row count and position instead of a single row.
        for (WSP_Command c : {WSP_Command::Insert_Popup, WSP_Command::Multi_Popup, WSP_Command::Multi_Delete})
            WSP_Set_Command(c, WSP_Row_Family::None, [this, c](const WSP_Command_Call& call) {
                log.push_back(Name(c) + " rows " + std::to_string(call.Rows.size()) + " at " +
                              std::to_string(call.X) + "," + std::to_string(call.Y));
            });
    }
    void TearDown() override {
        // Drops the handlers while the fixture they point to still exists.
        WSP_Clear_Commands();
        Init_Module_WSP(0);
    }
    static std::string Name(WSP_Command c) {
        switch (c) {
        case WSP_Command::Properties:
            return "properties";
        case WSP_Command::Rename:
            return "rename";
        case WSP_Command::Delete:
            return "delete";
        case WSP_Command::Popup:
            return "popup";
        case WSP_Command::Insert_Popup:
            return "insert-popup";
        case WSP_Command::Multi_Popup:
            return "multi-popup";
        case WSP_Command::Multi_Delete:
            return "multi-delete";
        }
        return "?";
    }
    std::vector<std::string> log;
};

TEST_F(Workspace_Commands, ActsBySelectionAndFamily) {
    struct Case {
        WSP_Pane_Act act;
        std::vector<std::int32_t> rows;
        const char* expected; // "" : nothing runs
    };
    // The number after the command is the family's enum value. For Rename on {3, 1} the first
    // selected row is 3, whose kind 93 is a die type, hence "rename 7 row 3"; the order of
    // selection decides, not the lowest row.
    const Case cases[] = {
        {WSP_Pane_Act::Open, {1, 0}, "properties 2 row 1"}, // the first selected row
        {WSP_Pane_Act::Open, {}, ""},
        {WSP_Pane_Act::Rename, {3, 1}, "rename 7 row 3"},
        {WSP_Pane_Act::Rename, {}, ""},
        {WSP_Pane_Act::Delete, {2}, "delete 4 row 2"},
        {WSP_Pane_Act::Delete, {0, 2, 3}, "multi-delete rows 3 at 7,9"},
        {WSP_Pane_Act::Delete, {}, ""},
        {WSP_Pane_Act::Popup, {0}, "popup 1 row 0"},
        {WSP_Pane_Act::Popup, {}, "insert-popup rows 0 at 7,9"},
        {WSP_Pane_Act::Popup, {0, 4}, "multi-popup rows 2 at 7,9"},
        {WSP_Pane_Act::Open, {4}, ""},   // a kind outside the families
        {WSP_Pane_Act::Delete, {4}, ""}, //
        {WSP_Pane_Act::Open, {5}, ""},   // beyond the list
        {WSP_Pane_Act::Popup, {-1}, ""}, //
    };
    for (const Case& c : cases) {
        log.clear();
        const bool ran = WSP_Pane_Command(c.act, c.rows, 7, 9);
        const std::string expected = c.expected;
        EXPECT_EQ(ran, !expected.empty()) << expected;
        // Comparing the whole log also catches a second handler running, which the returned flag
        // alone would not show.
        EXPECT_EQ(log, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected})
            << "act " << static_cast<int>(c.act) << " rows " << c.rows.size();
    }
}

TEST_F(Workspace_Commands, UnregisteredCommandsDoNothing) {
    // Presses have no commands registered; removing a handler makes its act a no-op again.
    WSP_Resize_List(WSP.WSP_List, 6);
    // Entry 6 is row 5, the row that lies beyond the list in the test above.
    WSP.WSP_List.nList = 6;
    WSP.WSP_List.Kind(6) = 61;
    EXPECT_FALSE(WSP_Pane_Command(WSP_Pane_Act::Open, std::vector<std::int32_t>{5}));
    WSP_Set_Command(WSP_Command::Delete, WSP_Row_Family::Model, nullptr);
    // Row 0 has kind 31, a model, so this act would reach the handler just removed.
    EXPECT_FALSE(WSP_Pane_Command(WSP_Pane_Act::Delete, std::vector<std::int32_t>{0}));
    EXPECT_TRUE(log.empty());
}

} // namespace
