#include "model/records/workspace_module.h"

#include "mesh/color_module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One condition kind with its workspace operations, so that the container rules run over all six.
template <class T> struct Kind_Ops {
    void (*Free)(Typed_Array<T>&, std::int32_t&);
    void (*Resize)(Typed_Array<T>&, std::int32_t&, std::int32_t);
    void (*Delete)(Typed_Array<T>&, std::int32_t&, std::int32_t, std::int32_t);
    void (*Clear)(T&);
};

template <class T> std::vector<std::string> Workspace_Module_Names(const Typed_Array<T>& a) {
    std::vector<std::string> out;
    for (int i = 1; i <= a.Count(); ++i) out.emplace_back(a(i).Name.View());
    return out;
}

// An array of five records named "R1".."R5", each with its own unit byte.
template <class T>
void Workspace_Module_Fill_Five(Typed_Array<T>& a, std::int32_t& count, const Kind_Ops<T>& ops) {
    ops.Free(a, count);
    ops.Resize(a, count, 5);
    for (int i = 1; i <= 5; ++i) {
        a(i).Name.Set(std::string(1, 'R').append(std::to_string(i)));
        a(i).Unit = static_cast<std::uint8_t>(i);
    }
}

// A cleared record of the kind with the empty name of a new array element, in zeroed storage so
// that records compare byte by byte.
template <class T> void Workspace_Module_Cleared(const Kind_Ops<T>& ops, Typed_Array<T>& out) {
    out.Resize(1);
    ops.Clear(out(1));
    out(1).Name.Clear();
}

template <class T> void Workspace_Module_Check_Container_Rules(const Kind_Ops<T>& ops, const char* kind) {
    SCOPED_TRACE(kind);
    Typed_Array<T> a;
    std::int32_t count = -7;
    ops.Resize(a, count, 0); // a released array stays released
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(a.Allocated());

    // Growing keeps the records, new ones are cleared with an empty name (NUL, then blanks).
    Workspace_Module_Fill_Five(a, count, ops);
    ops.Resize(a, count, 7);
    ASSERT_EQ(count, 7);
    EXPECT_EQ(Workspace_Module_Names(a), (std::vector<std::string>{"R1", "R2", "R3", "R4", "R5", "", ""}));
    EXPECT_EQ(a(5).Unit, 5);
    EXPECT_EQ(a(7).Name, Fixed_Text<80>());
    EXPECT_EQ(a(7).Name.C[0], '\0');
    EXPECT_EQ(a(7).Name.C[1], ' ');
    Typed_Array<T> cleared;
    Workspace_Module_Cleared(ops, cleared);
    EXPECT_EQ(std::memcmp(&a(6), &cleared(1), sizeof(T)), 0);

    ops.Resize(a, count, 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Workspace_Module_Names(a), (std::vector<std::string>{"R1", "R2"}));

    // Deletes of ranges: what is left, by name.
    struct {
        int first, last;
        std::vector<std::string> left;
    } cases[] = {
        {2, 3, {"R1", "R4", "R5"}},
        {5, 5, {"R1", "R2", "R3", "R4"}},
        {1, 5, {}},
        {3, 2, {"R1", "R2", "R3", "R4", "R5"}},
        {0, 1, {"R1", "R2", "R3", "R4", "R5"}},
        {4, 6, {"R1", "R2", "R3", "R4", "R5"}},
        {6, 6, {"R1", "R2", "R3", "R4", "R5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        Workspace_Module_Fill_Five(a, count, ops);
        ops.Delete(a, count, c.first, c.last);
        EXPECT_EQ(Workspace_Module_Names(a), c.left);
        EXPECT_EQ(count, a.Count());
        if (c.first == 2 && c.last == 3) {
            EXPECT_EQ(a(2).Unit, 4); // records move whole
        }
    }

    // The only record deleted releases the array; a later resize to 1 gives one cleared record.
    ops.Free(a, count);
    ops.Resize(a, count, 1);
    a(1).Name.Set("only");
    ops.Delete(a, count, 1, 1);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(a.Allocated());
    count = 3; // a stale count on a released array is reset by a delete
    ops.Delete(a, count, 1, 1);
    EXPECT_EQ(count, 0);
    ops.Resize(a, count, 1);
    EXPECT_EQ(std::memcmp(&a(1), &cleared(1), sizeof(T)), 0);
    ops.Free(a, count);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(a.Allocated());
}

} // namespace

TEST(WorkspaceConditionArrays, ContainerRulesOfEveryKind) {
    Workspace_Module_Check_Container_Rules<Material>(
        {WSP_Free_Material, WSP_Resize_Material, WSP_Delete_Material, Material_Clear}, "Material");
    Workspace_Module_Check_Container_Rules<Friction>(
        {WSP_Free_Friction, WSP_Resize_Friction, WSP_Delete_Friction, Friction_Clear}, "Friction");
    Workspace_Module_Check_Container_Rules<Press>(
        {WSP_Free_Press, WSP_Resize_Press, WSP_Delete_Press, Press_Clear}, "Press");
    Workspace_Module_Check_Container_Rules<HeatWPCS>(
        {WSP_Free_HeatWPCS, WSP_Resize_HeatWPCS, WSP_Delete_HeatWPCS, HeatWPCS_Clear}, "HeatWPCS");
    Workspace_Module_Check_Container_Rules<HeatDIES>(
        {WSP_Free_HeatDIES, WSP_Resize_HeatDIES, WSP_Delete_HeatDIES, HeatDIES_Clear}, "HeatDIES");
    Workspace_Module_Check_Container_Rules<TypeDIES>(
        {WSP_Free_TypeDIES, WSP_Resize_TypeDIES, WSP_Delete_TypeDIES, TypeDIES_Clear}, "TypeDIES");
}

// New records carry the kind's cleared values; kept records keep every field, the plot-page state of
// a material and the trailing reals of a press included, whether the array grows, stays or shrinks.
TEST(WorkspaceConditionArrays, KeptRecordsKeepEveryField) {
    Typed_Array<Friction> frictions;
    std::int32_t nfriction = 0;
    WSP_Resize_Friction(frictions, nfriction, 1);
    EXPECT_EQ(frictions(1).TouchLimit, -1.0);
    EXPECT_EQ(frictions(1).Coulomb, -1.0);
    EXPECT_EQ(frictions(1).ShearFactor, -1.0);

    Typed_Array<Material> materials;
    std::int32_t nmaterial = 0;
    WSP_Resize_Material(materials, nmaterial, 3);
    EXPECT_EQ(materials(3).TableExtentAuto, 1);
    EXPECT_EQ(materials(3).CurveOnME[99], 1);
    Material& m = materials(2);
    m.Name.Set("SCM435");
    m.FlowTable[599] = 42.5;
    m.PlotHandles[5] = 77;
    m.CurveOnMT[3] = 0;
    m.PlotRange[7] = 9.0;
    std::vector<unsigned char> before(sizeof(Material));
    std::memcpy(before.data(), &m, sizeof(Material));
    auto same = [&](const Material& r) { return std::memcmp(&r, before.data(), sizeof(Material)) == 0; };

    WSP_Resize_Material(materials, nmaterial, 3);
    EXPECT_TRUE(same(materials(2)));
    WSP_Resize_Material(materials, nmaterial, 6);
    EXPECT_TRUE(same(materials(2)));
    WSP_Delete_Material(materials, nmaterial, 1, 1);
    EXPECT_TRUE(same(materials(1)));
    EXPECT_EQ(nmaterial, 5);

    Typed_Array<Press> presses;
    std::int32_t npress = 0;
    WSP_Resize_Press(presses, npress, 1);
    presses(1).Spare_R8[5] = 3.0;
    presses(1).StrokeDistance = 12.0;
    WSP_Resize_Press(presses, npress, 2);
    EXPECT_EQ(presses(1).Spare_R8[5], 3.0);
    EXPECT_EQ(presses(1).StrokeDistance, 12.0);
    EXPECT_EQ(presses(2).StrokeDistance, 0.0);
}

namespace {

struct Workspace_Module_Row {
    std::string name;
    int kind, index;
    std::string note, type;
    bool operator==(const Workspace_Module_Row&) const = default;
};

std::vector<Workspace_Module_Row> Workspace_Module_Rows(const WSP_List_Record& list) {
    std::vector<Workspace_Module_Row> out;
    for (int r = 1; r <= list.nList; ++r)
        out.push_back({std::string(list.Name(r).View()), list.Kind(r), list.Index(r),
                       std::string(list.Note(r).View()), std::string(list.Type(r).View())});
    return out;
}

// Appends a row the way the add commands do: grow the columns only when they are too short.
void Workspace_Module_Add_Row(WSP_List_Record& list, const Workspace_Module_Row& row) {
    if (list.Kind.Count() < list.nList + 1) WSP_Resize_List(list, list.nList + 1);
    const int r = list.nList + 1;
    list.Name(r).Set(row.name);
    list.Kind(r) = row.kind;
    list.Index(r) = row.index;
    list.Note(r).Set(row.note);
    list.Type(r).Set(row.type);
    list.nList = r;
}

const Workspace_Module_Row A{"A", 50, 1, "Cold", "Material"}, B{"B", 70, 1, "Coulomb", "Friction"},
    C{"C", 50, 2, "Hot", "Material"}, D{"D", 81, 1, "Temperature", "Heat"},
    WORKSPACE_MODULE_E{"E", 30, 1, "", "Model"};

void Fill_List(WSP_List_Record& list) {
    WSP_Free_List(list);
    for (const Workspace_Module_Row& row : {A, B, C, D, WORKSPACE_MODULE_E})
        Workspace_Module_Add_Row(list, row);
}

} // namespace

TEST(WorkspaceList, DeleteRowsMovesAllFiveColumns) {
    struct {
        int first, last;
        std::vector<Workspace_Module_Row> left;
    } cases[] = {
        {2, 3, {A, D, WORKSPACE_MODULE_E}},
        {1, 1, {B, C, D, WORKSPACE_MODULE_E}},
        {5, 5, {A, B, C, D}},
        {1, 5, {}},
        {3, 2, {A, B, C, D, WORKSPACE_MODULE_E}},
        {0, 2, {A, B, C, D, WORKSPACE_MODULE_E}},
        {4, 6, {A, B, C, D, WORKSPACE_MODULE_E}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        WSP_List_Record list;
        Fill_List(list);
        WSP_Delete_List(list, c.first, c.last);
        EXPECT_EQ(Workspace_Module_Rows(list), c.left);
        EXPECT_EQ(list.nList, static_cast<int>(c.left.size()));
        EXPECT_EQ(list.Name.Count(), list.nList);
        EXPECT_EQ(list.Type.Count(), list.nList);
    }

    // The last remaining row deleted releases the columns; a released list is reset.
    WSP_List_Record list;
    Workspace_Module_Add_Row(list, A);
    WSP_Delete_List(list, 1, 1);
    EXPECT_EQ(list.nList, 0);
    EXPECT_FALSE(list.Name.Allocated());
    EXPECT_FALSE(list.Index.Allocated());
    list.nList = 4;
    WSP_Delete_List(list, 1, 1);
    EXPECT_EQ(list.nList, 0);
}

// Columns longer than the rows in use: only rows in use can be deleted, and the columns end at the
// rows left.
TEST(WorkspaceList, DeleteWithSpareRows) {
    WSP_List_Record list;
    Fill_List(list);
    list.nList = 3;
    WSP_Delete_List(list, 4, 4);
    EXPECT_EQ(list.nList, 3);
    EXPECT_EQ(list.Kind.Count(), 5);
    WSP_Delete_List(list, 1, 1);
    EXPECT_EQ(Workspace_Module_Rows(list), (std::vector<Workspace_Module_Row>{B, C}));
    EXPECT_EQ(list.Kind.Count(), 2);

    // A count beyond the columns never reaches past them.
    list.nList = 9;
    WSP_Delete_List(list, 3, 3);
    EXPECT_EQ(list.nList, 9);
    WSP_Delete_List(list, 2, 2);
    EXPECT_EQ(list.nList, 1);
    EXPECT_EQ(Workspace_Module_Rows(list), (std::vector<Workspace_Module_Row>{B}));
}

TEST(WorkspaceList, CopyItemAndResize) {
    WSP_List_Record list, other;
    Fill_List(list);
    WSP_Resize_List(other, 2);
    other.nList = 2;
    WSP_Copy_List_Item(list, other, 4, 2);
    WSP_Copy_List_Item(list, other, 6, 1); // rows outside a list are ignored
    WSP_Copy_List_Item(list, other, 1, 3);
    WSP_Copy_List_Item(list, other, 0, 1);
    EXPECT_EQ(Workspace_Module_Rows(other),
              (std::vector<Workspace_Module_Row>{Workspace_Module_Row{"", 0, 0, "", ""}, D}));

    // Reordering within one list, as the pane's sort does.
    WSP_Copy_List_Item(list, list, 5, 1);
    EXPECT_EQ(Workspace_Module_Rows(list),
              (std::vector<Workspace_Module_Row>{WORKSPACE_MODULE_E, B, C, D, WORKSPACE_MODULE_E}));

    // Resizing keeps the leading rows and leaves nList to the caller.
    WSP_Resize_List(list, 7);
    EXPECT_EQ(list.nList, 5);
    EXPECT_EQ(list.Note.Count(), 7);
    EXPECT_EQ(Workspace_Module_Rows(list)[3], D);
    EXPECT_EQ(list.Kind(7), 0);
    WSP_Resize_List(list, 0);
    EXPECT_FALSE(list.Kind.Allocated());
    WSP_Free_List(list);
    EXPECT_EQ(list.nList, 0);
}

// The add and delete commands keep every row naming its own record; the operations support that:
// a material deleted from the middle leaves the other rows naming the same materials as before.
TEST(WorkspaceList, AddAndDeleteKeepRowsOnTheirRecords) {
    WSP_Module w;
    auto add_material = [&](const std::string& name) {
        WSP_Resize_Material(w.Material, w.nMaterial, w.nMaterial + 1);
        Material made;
        Material_Clear(made);
        made.Name.Set(name);
        Material_Copy(made, w.Material(w.nMaterial));
        Workspace_Module_Add_Row(w.WSP_List, {name, 50, w.nMaterial, "Cold", "Material"});
    };
    add_material("M1");
    WSP_Resize_Friction(w.Friction, w.nFriction, 1);
    Workspace_Module_Add_Row(w.WSP_List, {"u=0.1", 70, 1, "Coulomb", "Friction"});
    add_material("M2");
    add_material("M3");

    // Delete the row of M2 (row 3): its record, the Index of the material rows above it, the row.
    const int r = 3, index = w.WSP_List.Index(r);
    WSP_Delete_Material(w.Material, w.nMaterial, index, index);
    for (int k = 1; k <= w.WSP_List.nList; ++k)
        if (w.WSP_List.Kind(k) >= 50 && w.WSP_List.Kind(k) <= 53 && w.WSP_List.Index(k) > index)
            --w.WSP_List.Index(k);
    WSP_Delete_List(w.WSP_List, r, r);

    ASSERT_EQ(w.nMaterial, 2);
    ASSERT_EQ(w.WSP_List.nList, 3);
    for (int k = 1; k <= w.WSP_List.nList; ++k) {
        if (w.WSP_List.Kind(k) != 50) continue;
        EXPECT_EQ(w.Material(w.WSP_List.Index(k)).Name.View(), w.WSP_List.Name(k).View());
    }
    EXPECT_EQ(w.WSP_List.Name(3).View(), "M3");
}

// The body array is bound to the workspace's count; kept bodies keep every field and list.
TEST(WorkspaceBodies, ArrayOperationsSetTheWorkspaceCount) {
    Init_Module_Color(0);
    WSP_Free_Model(WSP_Model);
    EXPECT_EQ(&WSP_Model, &WSP.Model);

    WSP_Resize_Model(WSP_Model, 2);
    ASSERT_EQ(WSP.nModel, 2);
    Model& body = WSP_Model(1);
    body.Name.Set("punch");
    body.Grid_Aux[1] = 1500;
    body.V3.nXYZ = 2;
    Model_Resize_V3(body, 2);
    body.V3.XYZ(6) = 4.5;
    body.Q4.nFace = 0;
    Model_Resize_Q4(body, 3); // lists of a group not in use
    const double* xyz = body.V3.XYZ.Data();

    WSP_Resize_Model(WSP_Model, 3);
    EXPECT_EQ(WSP.nModel, 3);
    EXPECT_EQ(WSP_Model(1).Name.View(), "punch");
    EXPECT_EQ(WSP_Model(1).Grid_Aux[1], 1500);
    EXPECT_EQ(WSP_Model(1).V3.XYZ.Data(), xyz); // moved, not copied
    EXPECT_EQ(WSP_Model(1).Q4.Face.Count(), 12);
    EXPECT_EQ(Model_Word_Low(WSP_Model(3).Display_Word), 1);
    EXPECT_EQ(Model_Word_High(WSP_Model(3).Display_Word), -1);

    // The workspace copy command: grow by one and deep-copy the chosen body into the new entry.
    WSP_Resize_Model(WSP_Model, WSP.nModel + 1);
    WSP_Copy_Model(WSP_Model(1), WSP_Model(WSP.nModel));
    Model& copy = WSP_Model(4);
    EXPECT_EQ(copy.Name.View(), "punch");
    EXPECT_EQ(copy.V3.XYZ(6), 4.5);
    EXPECT_NE(copy.V3.XYZ.Data(), WSP_Model(1).V3.XYZ.Data());

    WSP_Delete_Model(WSP_Model, 2, 3);
    EXPECT_EQ(WSP.nModel, 2);
    EXPECT_EQ(WSP_Model(2).V3.XYZ(6), 4.5);
    WSP_Delete_Model(WSP_Model, 2, 3);
    EXPECT_EQ(WSP.nModel, 2);
    WSP_Free_Model(WSP_Model);
    EXPECT_EQ(WSP.nModel, 0);
    EXPECT_FALSE(WSP_Model.Allocated());
}
