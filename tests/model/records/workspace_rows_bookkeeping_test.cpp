// The workspace list kept in step with its records and windows through appends of every kind and
// removals anywhere in the list.
#include "model/module_init.h"
#include "model/records/workspace_list.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/workspace/imported_models.h"
#include "model/workspace/workspace_model_commands.h"
#include "platform/recorder.h"
#include "tests/model/import_windows_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class WorkspaceBookkeeping : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        WSP_Set_List_View_Sinks(
            nullptr, [this](std::int32_t row) { selected.push_back(row); }, nullptr);
        WSP_Set_List_Select_More_Sink([this](std::int32_t row) { selected.push_back(1000 + row); });
        import_windows_fixture::Record_Windows();
        WSP_Set_Model_Documents_Close_Sink([](std::int32_t model) {
            return WSP_MODL_Close_Documents(model, [](std::int32_t doc) {
                MDI_Delete(MDI.MDI_Table, doc, doc);
                return true;
            });
        });
    }
    void TearDown() override {
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_List_Select_More_Sink(nullptr);
        WSP_Set_Model_Documents_Close_Sink(nullptr);
        PRE_Set_Window_Acts({});
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        Init_Module_WSP(0);
    }

    // Bodies through the import's end sequence, records through WSP_Add_Item; every record carries
    // its row's name, so a row that names the wrong record shows.
    void Bodies(std::vector<std::string> names) {
        std::vector<Model> models(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            Model_Reset(models[i]);
            models[i].Name.Set(names[i]);
        }
        WSP_Append_Imported_Models(models, "STL File");
    }
    template <class Record, class Resize>
    static void Condition(Typed_Array<Record>& array, std::int32_t& count, Resize resize, std::int32_t kind,
                          const std::string& name) {
        resize(array, count, count + 1);
        array(count).Name.Set(name);
        WSP_Add_Item(kind, count, name, "note", "type");
    }
    void Fill() {
        Bodies({"M1", "M2"});
        Condition(WSP.Friction, WSP.nFriction, WSP_Resize_Friction, 70, "f1");
        Condition(WSP.Material, WSP.nMaterial, WSP_Resize_Material, 50, "m1");
        Bodies({"M3"});
        Condition(WSP.Press, WSP.nPress, WSP_Resize_Press, 63, "p1");
        Condition(WSP.Friction, WSP.nFriction, WSP_Resize_Friction, 72, "f2");
        Condition(WSP.HeatDIES, WSP.nHeatDIES, WSP_Resize_HeatDIES, 81, "hd");
        Condition(WSP.HeatWPCS, WSP.nHeatWPCS, WSP_Resize_HeatWPCS, 80, "hw");
        Condition(WSP.TypeDIES, WSP.nTypeDIES, WSP_Resize_TypeDIES, 91, "t1");
        Bodies({"M4", "M5"});
        Condition(WSP.Material, WSP.nMaterial, WSP_Resize_Material, 52, "m2");
    }

    static std::string Record_Name(std::int32_t kind, std::int32_t index) {
        switch (WSP_Row_Family_Of(kind)) {
        case WSP_Row_Family::Model:
            return index >= 1 && index <= WSP.nModel ? std::string(WSP_Model(index).Name.View()) : "?";
        case WSP_Row_Family::Material:
            return index >= 1 && index <= WSP.nMaterial ? std::string(WSP.Material(index).Name.View()) : "?";
        case WSP_Row_Family::Press:
            return index >= 1 && index <= WSP.nPress ? std::string(WSP.Press(index).Name.View()) : "?";
        case WSP_Row_Family::Friction:
            return index >= 1 && index <= WSP.nFriction ? std::string(WSP.Friction(index).Name.View()) : "?";
        case WSP_Row_Family::HeatWPCS:
            return index >= 1 && index <= WSP.nHeatWPCS ? std::string(WSP.HeatWPCS(index).Name.View()) : "?";
        case WSP_Row_Family::HeatDIES:
            return index >= 1 && index <= WSP.nHeatDIES ? std::string(WSP.HeatDIES(index).Name.View()) : "?";
        case WSP_Row_Family::TypeDIES:
            return index >= 1 && index <= WSP.nTypeDIES ? std::string(WSP.TypeDIES(index).Name.View()) : "?";
        case WSP_Row_Family::None:
            break;
        }
        return "?";
    }

    // Every row names its own record, every record has one row, body rows name body positions, every
    // window shows the body of the row it remembers, the remembered row lies in the list.
    static void Check_Bookkeeping(const std::vector<std::string>& rows) {
        const WSP_List_Record& l = WSP.WSP_List;
        ASSERT_EQ(l.nList, static_cast<std::int32_t>(rows.size()));
        EXPECT_EQ(l.Name.Count(), l.nList);
        std::int32_t records = 0;
        for (std::int32_t r = 1; r <= l.nList; ++r) {
            EXPECT_EQ(l.Name(r).View(), rows[static_cast<std::size_t>(r - 1)]) << r;
            EXPECT_EQ(Record_Name(l.Kind(r), l.Index(r)), l.Name(r).View()) << "row " << r;
        }
        records = WSP.nModel + WSP.nMaterial + WSP.nPress + WSP.nFriction + WSP.nHeatWPCS + WSP.nHeatDIES +
                  WSP.nTypeDIES;
        EXPECT_EQ(records, l.nList);
        for (std::int32_t d = 1; d <= MDI.nMDI; ++d) {
            const Window_View& v = MDI.MDI_Table(d);
            ASSERT_EQ(v.Kind, MDI_KIND_WORKSPACE);
            ASSERT_GE(v.Item, 1) << "window " << d;
            ASSERT_LE(v.Item, l.nList) << "window " << d;
            EXPECT_EQ(l.Kind(v.Item), 30) << "window " << d;
            EXPECT_EQ(l.Index(v.Item), v.Index) << "window " << d;
            EXPECT_EQ(Record_Name(30, v.Index), l.Name(v.Item).View()) << "window " << d;
        }
        EXPECT_GE(WSP.SelRow, 0);
        EXPECT_LE(WSP.SelRow, l.nList);
    }
    static std::int32_t Row_Of(const std::string& name) {
        for (std::int32_t r = 1; r <= WSP.WSP_List.nList; ++r)
            if (WSP.WSP_List.Name(r).View() == name) return r - 1;
        return -1;
    }

    Scoped_Hook_Recorder hooks;
    std::vector<std::int32_t> selected;
};

TEST_F(WorkspaceBookkeeping, RemovalsAnywhereKeepRowsRecordsAndWindowsInStep) {
    Fill();
    Check_Bookkeeping({"M1", "M2", "f1", "m1", "M3", "p1", "f2", "hd", "hw", "t1", "M4", "M5", "m2"});
    EXPECT_EQ(MDI.nMDI, 5);

    struct Step {
        const char* remove;
        std::vector<std::string> rows;
        std::int32_t windows;
    };
    const Step steps[] = {
        {"f1",
         {"M1", "M2", "m1", "M3", "p1", "f2", "hd", "hw", "t1", "M4", "M5", "m2"},
         5}, // condition above windows
        {"M1", {"M2", "m1", "M3", "p1", "f2", "hd", "hw", "t1", "M4", "M5", "m2"}, 4}, // first row, a body
        {"m2", {"M2", "m1", "M3", "p1", "f2", "hd", "hw", "t1", "M4", "M5"}, 4},       // last row
        {"M3", {"M2", "m1", "p1", "f2", "hd", "hw", "t1", "M4", "M5"}, 3}, // body between conditions
        {"hd", {"M2", "m1", "p1", "f2", "hw", "t1", "M4", "M5"}, 3},       // die heat beside workpiece heat
        {"M5", {"M2", "m1", "p1", "f2", "hw", "t1", "M4"}, 2},             // last body
        {"t1", {"M2", "m1", "p1", "f2", "hw", "M4"}, 2},
        {"M2", {"m1", "p1", "f2", "hw", "M4"}, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.remove);
        const std::int32_t row = Row_Of(s.remove);
        ASSERT_GE(row, 0);
        WSP.SelRow = 1;
        selected.clear();
        ASSERT_TRUE(MemCut_WSP_List(row));
        Check_Bookkeeping(s.rows);
        EXPECT_EQ(MDI.nMDI, s.windows);
        // The row above becomes the selection; the first row leaves none.
        if (row > 0)
            EXPECT_EQ(selected, (std::vector<std::int32_t>{row - 1}));
        else
            EXPECT_TRUE(selected.empty());
    }
    // The documents show the right titles still: the remaining window shows M4 from its row.
    EXPECT_EQ(WSP_MODL_Window_Title(MDI.MDI_Table(1).Item - 1), "Workspace->Model: M4");
}

// Several new rows end as exactly the selection, in ascending order with the last one focused; one
// new row ends as the only selected row.
TEST_F(WorkspaceBookkeeping, NewRowsEndAsTheSelection) {
    Bodies({"M1"});
    selected.clear();
    Condition(WSP.Friction, WSP.nFriction, WSP_Resize_Friction, 70, "f1");
    EXPECT_EQ(selected, (std::vector<std::int32_t>{-1, 1}));
    selected.clear();
    Bodies({"M2", "M3", "M4"});
    // The window openers select each row on the way; the selection that stays comes last.
    ASSERT_GE(selected.size(), 4u);
    const std::vector<std::int32_t> tail(selected.end() - 4, selected.end());
    EXPECT_EQ(tail, (std::vector<std::int32_t>{-1, 1002, 1003, 1004}));
    EXPECT_EQ(WSP.SelRow, 0);
    Check_Bookkeeping({"M1", "f1", "M2", "M3", "M4"});
}

} // namespace
