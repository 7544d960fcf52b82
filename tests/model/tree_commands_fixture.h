// A small project for the tree-command tests: the root, the process-control item and stages
// appended by the stage insert; workspace rows with their records; a checker of the rule that every
// record family has as many items as its project array has records, each ordinal its record's index.
#pragma once

#include "model/module_init.h"
#include "model/process/stage_counts.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/stages/stage_windows.h"
#include "model/tree/process_tree.h"
#include "model/tree/stage_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tree_commands_fixture {

// The project root, the process-control item and `stages` stages appended by the stage insert.
inline void Add_Process_Tree(int stages) {
    std::int32_t parent = 0, own = 0;
    PRJ_Tree_Add_Root(parent, own);
    PRJ_Tree_Target root;
    PRJ_Tree_Insert_Process(root);
    for (int s = 0; s < stages; ++s) PRJ_Tree_Insert_Stage(root);
}

class Project : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
        Init_Module_PST(0);
        Language_Index = LANGUAGE_ENGLISH;
        PRJ_Set_Tree_Select_Sink([this](std::int32_t entry) { selected.push_back(entry); });
        Add_Process_Tree(0);
    }
    void TearDown() override {
        PRJ_Set_Tree_Select_Sink(nullptr);
        Language_Index = LANGUAGE_ENGLISH;
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
        Init_Module_PST(0);
    }

    void Insert_Stage() {
        PRJ_Tree_Target root;
        PRJ_Tree_Insert_Stage(root);
    }

    // Entry (1-based) of the n-th item of a kind in table order; 0 when none.
    static std::int32_t Entry_Of(std::int32_t kind, int n = 1) {
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (int i = 1; i <= t.nItem; ++i)
            if (t.Kind(i) == kind && --n == 0) return i;
        return 0;
    }
    static PRJ_Tree_Target Target_Of(std::int32_t entry) { return {0, entry - 1}; }
    static std::string Label(std::int32_t entry) { return std::string(PRJ.Tree_Item.Name(entry).View()); }

    // A workspace row; returns its 0-based choice value.
    static std::int32_t Add_Row(std::int32_t kind, std::int32_t index, const std::string& name,
                                const std::string& note = "STL File") {
        WSP_List_Record& l = WSP.WSP_List;
        const int r = l.nList + 1;
        WSP_Resize_List(l, r);
        l.nList = r;
        l.Kind(r) = kind;
        l.Index(r) = index;
        l.Name(r).Set(name);
        l.Note(r).Set(note);
        return r - 1;
    }
    static std::int32_t Add_Model_Row(std::int32_t kind, const std::string& name,
                                      const std::string& note = "STL File") {
        WSP_Resize_Model(WSP_Model, WSP.nModel + 1);
        Model& m = WSP_Model(WSP.nModel);
        m.Kind = MODEL_KIND_SURFACE;
        Model_Resize_V3(m, 3);
        m.V3.nXYZ = 3;
        m.V3.XYZ(1) = 7.0;
        return Add_Row(kind, WSP.nModel, name, note);
    }

    // Items and records one to one, family by family.
    static void Expect_Invariant() {
        struct Family {
            std::int32_t First, Last, Records;
        };
        const Family families[] = {{30, 33, PRJ.nWPCS},     {34, 37, PRJ.nUDIE},     {38, 41, PRJ.nLDIE},
                                   {50, 53, PRJ.nMaterial}, {60, 65, PRJ.nPress},    {70, 73, PRJ.nFriction},
                                   {80, 80, PRJ.nHeatWPCS}, {81, 81, PRJ.nHeatDIES}, {90, 97, PRJ.nTypeDIES},
                                   {17, 17, PRJ.nForming}};
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (const Family& f : families) {
            std::set<std::int32_t> ordinals;
            for (int i = 1; i <= t.nItem; ++i)
                if (t.Kind(i) >= f.First && t.Kind(i) <= f.Last) ordinals.insert(t.Ordinal(i));
            std::set<std::int32_t> expected;
            for (int i = 1; i <= f.Records; ++i) expected.insert(i);
            EXPECT_EQ(ordinals, expected) << "family " << f.First;
        }
        for (int i = 1; i <= t.nItem; ++i) EXPECT_EQ(t.ID(i), i - 1);
    }

    std::vector<std::int32_t> selected;
};

} // namespace tree_commands_fixture
