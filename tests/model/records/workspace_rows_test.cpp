#include "model/records/workspace_rows.h"

#include "model/module_init.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows: 1 body A (model 1), 2 friction f1 (1), 3 body B (2), 4 friction f2 (2), 5 press (1),
// 6 friction f3 (3).
class WorkspaceRows : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        WSP_Set_List_View_Sinks([this] { ++refreshed; },
                                [this](std::int32_t row) { selections.push_back(row); }, nullptr);
        Body("A");
        Row(70, 1, "f1");
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 3);
        for (int i = 1; i <= 3; ++i) WSP.Friction(i).Coulomb = 0.1 * i;
        Body("B");
        Row(70, 2, "f2");
        WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
        Row(60, 1, "press");
        Row(70, 3, "f3");
    }
    void TearDown() override {
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_Model_Documents_Close_Sink(nullptr);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        Init_Module_WSP(0);
    }
    static void Row(std::int32_t kind, std::int32_t index, const std::string& name) {
        WSP_List_Record& l = WSP.WSP_List;
        WSP_Resize_List(l, l.nList + 1);
        ++l.nList;
        l.Kind(l.nList) = kind;
        l.Index(l.nList) = index;
        l.Name(l.nList).Set(name);
    }
    static void Body(const std::string& name) {
        WSP_Resize_Model(WSP_Model, WSP.nModel + 1);
        WSP_Model(WSP.nModel).Name.Set(name);
        Row(30, WSP.nModel, name);
    }
    // A workspace document showing body `index` as list entry `entry`.
    static void Document(std::int32_t index, std::int32_t entry) {
        ++MDI.nMDI;
        MDI_Resize(MDI.MDI_Table, MDI.nMDI);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = MDI_KIND_WORKSPACE;
        v.Sub_Kind = 30;
        v.Index = index;
        v.Item = entry;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int r = 1; r <= WSP.WSP_List.nList; ++r) names.emplace_back(WSP.WSP_List.Name(r).View());
        return names;
    }
    static std::vector<std::int32_t> Indexes() {
        std::vector<std::int32_t> indexes;
        for (int r = 1; r <= WSP.WSP_List.nList; ++r) indexes.push_back(WSP.WSP_List.Index(r));
        return indexes;
    }
    int refreshed = 0;
    std::vector<std::int32_t> selections;
};

// Removing a row takes its record away and moves down only the later records of its own family.
TEST_F(WorkspaceRows, RemovalRenumbersItsFamilyOnly) {
    struct Case {
        std::int32_t row; // 0-based
        std::vector<std::string> names;
        std::vector<std::int32_t> indexes;
        std::int32_t frictions, bodies;
        std::vector<std::int32_t> selections;
    };
    const Case cases[] = {
        {1, {"A", "B", "f2", "press", "f3"}, {1, 2, 1, 1, 2}, 2, 2, {0}},
        {0, {"B", "f2", "press", "f3"}, {1, 1, 1, 2}, 2, 1, {}},
        {3, {"B", "f2", "press"}, {1, 1, 1}, 1, 1, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        selections.clear();
        const int refreshes = refreshed;
        EXPECT_TRUE(MemCut_WSP_List(c.row));
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(Indexes(), c.indexes);
        EXPECT_EQ(WSP.nFriction, c.frictions);
        EXPECT_EQ(WSP.nModel, c.bodies);
        EXPECT_EQ(WSP.nPress, 1);
        EXPECT_EQ(selections, c.selections);
        EXPECT_EQ(refreshed, refreshes + 1);
    }
    EXPECT_DOUBLE_EQ(WSP.Friction(1).Coulomb, 0.2); // f2 kept its values
    EXPECT_EQ(WSP_Model(1).Name.View(), "B");
    // Outside the list, or a row whose Index names no record: nothing.
    WSP.WSP_List.Index(2) = 5;
    for (std::int32_t row : {-1, 3, 1}) EXPECT_FALSE(MemCut_WSP_List(row)) << row;
    EXPECT_EQ(WSP.WSP_List.nList, 3);
}

// A body's documents close first; a refusal keeps everything, otherwise later documents follow.
// Each removal writes the list's count, the row and the rows after it, then whether the list arrays
// are still held, their capacity and the count left; the last row releases them.
TEST_F(WorkspaceRows, RemovalLogsTheListBeforeAndAfter) {
    struct Case {
        std::int32_t row; // 0-based
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {3, {"MemCut_WSP_List 6 4 2", "MemCut_WSP_List T", "MemCut_WSP_List 5", "MemCut_WSP_List 5"}},
        {4, {"MemCut_WSP_List 5 5 0", "MemCut_WSP_List T", "MemCut_WSP_List 4", "MemCut_WSP_List 4"}},
        {0, {"MemCut_WSP_List 4 1 3", "MemCut_WSP_List T", "MemCut_WSP_List 3", "MemCut_WSP_List 3"}},
        {0, {"MemCut_WSP_List 3 1 2", "MemCut_WSP_List T", "MemCut_WSP_List 2", "MemCut_WSP_List 2"}},
        {0, {"MemCut_WSP_List 2 1 1", "MemCut_WSP_List T", "MemCut_WSP_List 1", "MemCut_WSP_List 1"}},
        {0, {"MemCut_WSP_List 1 1 0", "MemCut_WSP_List F", "MemCut_WSP_List 0", "MemCut_WSP_List 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WSP.WSP_List.nList);
        std::vector<std::string> lines;
        Log_Capture(&lines);
        EXPECT_TRUE(MemCut_WSP_List(c.row));
        Log_Capture(nullptr);
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_EQ(WSP.WSP_List.nList, 0);
}

TEST_F(WorkspaceRows, BodyRowClosesItsDocumentsFirst) {
    Document(1, 1);
    Document(2, 3);
    bool refuse = true;
    std::vector<std::int32_t> closed;
    WSP_Set_Model_Documents_Close_Sink([&](std::int32_t model) {
        closed.push_back(model);
        return !refuse;
    });
    EXPECT_FALSE(MemCut_WSP_List(0));
    EXPECT_EQ(WSP.WSP_List.nList, 6);
    EXPECT_EQ(WSP.nModel, 2);
    refuse = false;
    EXPECT_TRUE(MemCut_WSP_List(0));
    EXPECT_EQ(closed, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(WSP.nModel, 1);
    // The sink closed nothing here: both records stay, the later one renumbered.
    EXPECT_EQ(MDI.MDI_Table(1).Index, 1);
    EXPECT_EQ(MDI.MDI_Table(1).Item, 1);
    EXPECT_EQ(MDI.MDI_Table(2).Index, 1);
    EXPECT_EQ(MDI.MDI_Table(2).Item, 2);
}

// The remembered row follows the rows a removal moves, and the reselect selects it once.
TEST_F(WorkspaceRows, RememberedRowFollowsItsRecord) {
    WSP.SelRow = 4;
    MemCut_WSP_List(1);
    EXPECT_EQ(WSP.SelRow, 3);
    MemCut_WSP_List(2); // the remembered row itself
    EXPECT_EQ(WSP.SelRow, 0);
    selections.clear();
    WSP_List_Reselect();
    EXPECT_TRUE(selections.empty());
    WSP.SelRow = 2;
    WSP_List_Reselect();
    WSP_List_Reselect();
    EXPECT_EQ(selections, (std::vector<std::int32_t>{1}));
    WSP.SelRow = 3;
    WSP_List_Deselect_All();
    EXPECT_EQ(WSP.SelRow, 0);
    EXPECT_EQ(selections, (std::vector<std::int32_t>{1, -1}));
}

} // namespace
