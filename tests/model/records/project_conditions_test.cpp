#include "model/records/project_conditions.h"
#include "model/records/project_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// One array of PRJ with its operations, its count, and a way to tell records apart (a name, or a
// field that no new entry sets).
template <class T> struct Project_Conditions_Family {
    const char* kind;
    Typed_Array<T>& array;
    std::int32_t& count;
    void (*Free)(Typed_Array<T>&);
    void (*Resize)(Typed_Array<T>&, std::int32_t);
    void (*Delete)(Typed_Array<T>&, std::int32_t, std::int32_t);
    std::function<void(T&, int)> Set_Tag;
    std::function<int(const T&)> Tag;
};

template <class T> std::vector<int> Tags(const Project_Conditions_Family<T>& f) {
    std::vector<int> out;
    for (int i = 1; i <= f.array.Count(); ++i) out.push_back(f.Tag(f.array(i)));
    return out;
}

// The array released, then n records tagged 1..n.
template <class T> void Project_Conditions_Fill(const Project_Conditions_Family<T>& f, int n) {
    f.Free(f.array);
    f.Resize(f.array, n);
    for (int i = 1; i <= n; ++i) f.Set_Tag(f.array(i), i);
}

template <class T> bool Same_Bytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Release, resize and delete rules, shared by all eight arrays.
// `fresh` holds, in zeroed storage, what a new entry after the first holds.
template <class T>
void Check_Container_Rules(const Project_Conditions_Family<T>& f, const Typed_Array<T>& fresh) {
    SCOPED_TRACE(f.kind);
    struct Resize_Case {
        int start; // records before (0: released)
        int n;
        std::vector<int> tags; // 0: a new entry
    } resizes[] = {
        {0, 0, {}},  {0, -1, {}}, {3, 3, {1, 2, 3}}, {3, 5, {1, 2, 3, 0, 0}},
        {3, 1, {1}}, {3, 0, {}},  {3, -2, {}},       {0, 2, {0, 0}},
    };
    for (const Resize_Case& c : resizes) {
        SCOPED_TRACE("resize " + std::to_string(c.start) + " to " + std::to_string(c.n));
        Project_Conditions_Fill(f, c.start);
        const T* storage = f.array.Data();
        f.count = 99; // a stale count is corrected by the next operation that changes the array
        f.Resize(f.array, c.n);
        EXPECT_EQ(Tags(f), c.tags);
        if (c.start > 0 && c.start == c.n) {
            EXPECT_EQ(f.count, 99); // the same extent changes nothing, the count included
        } else {
            EXPECT_EQ(f.count, f.array.Count());
        }
        EXPECT_EQ(f.array.Allocated(), !c.tags.empty());
        if (c.start == c.n) {
            EXPECT_EQ(f.array.Data(), storage); // the same extent changes nothing
        }
        for (int i = std::max(2, c.start + 1); i <= f.array.Count(); ++i) {
            EXPECT_TRUE(Same_Bytes(f.array(i), fresh(1))) << "new entry " << i;
        }
    }

    struct Delete_Case {
        int first, last;
        std::vector<int> left;
    } deletes[] = {
        {2, 3, {1, 4, 5}},       {5, 5, {1, 2, 3, 4}},    {1, 5, {}},
        {4, 3, {1, 2, 3, 4, 5}}, {0, 1, {1, 2, 3, 4, 5}}, {4, 6, {1, 2, 3, 4, 5}},
        {6, 6, {1, 2, 3, 4, 5}},
    };
    for (const Delete_Case& c : deletes) {
        SCOPED_TRACE("delete " + std::to_string(c.first) + ".." + std::to_string(c.last));
        Project_Conditions_Fill(f, 5);
        f.Delete(f.array, c.first, c.last);
        EXPECT_EQ(Tags(f), c.left);
        EXPECT_EQ(f.count, f.array.Count());
        EXPECT_EQ(f.array.Allocated(), !c.left.empty());
    }

    // A delete on a released array and a release reset a stale count.
    f.Free(f.array);
    f.count = 3;
    f.Delete(f.array, 1, 1);
    EXPECT_EQ(f.count, 0);
    Project_Conditions_Fill(f, 2);
    f.Free(f.array);
    EXPECT_EQ(f.count, 0);
    EXPECT_FALSE(f.array.Allocated());
}

// A library record as a new entry holds it: the kind's cleared values, then the empty name.
template <class T> Typed_Array<T> Project_Conditions_Cleared(void (*clear)(T&)) {
    Typed_Array<T> one;
    one.Resize(1); // zeroed storage, so that records compare byte by byte
    clear(one(1));
    one(1).Name.Clear();
    return one; // moved: the storage goes with it
}

template <class T>
Project_Conditions_Family<T> Library_Family(const char* kind, Typed_Array<T>& array, std::int32_t& count,
                                            void (*free)(Typed_Array<T>&),
                                            void (*resize)(Typed_Array<T>&, std::int32_t),
                                            void (*del)(Typed_Array<T>&, std::int32_t, std::int32_t)) {
    return {
        kind,
        array,
        count,
        free,
        resize,
        del,
        [](T& r, int i) { r.Name.Set("C" + std::to_string(i)); },
        [](const T& r) { return r.Name.C[0] == 'C' ? std::stoi(std::string(r.Name.View().substr(1))) : 0; }};
}

// The forming condition that a new entry holds, written out from the table of new-entry values.
Typed_Array<Zaveduv> Expected_Forming_Array(bool first_stage, bool porous) {
    Typed_Array<Zaveduv> one;
    one.Resize(1);
    Zaveduv& z = one(1);
    z.Stroke_Control = 2;
    z.Output_Division_Count = 10;
    if (first_stage) {
        z.Reset_Strain = 1;
        z.Reset_Temperature = 1;
        z.Density_Reset = 1;
    }
    z.Reset_Strain_Value = 0.0001;
    z.Reset_Temperature_Value = 25.0;
    z.Reset_Grain_Size_Value = 50.0;
    z.Density_Reset_Value = 0.7;
    z.Density_Lower_Limit = 0.2;
    z.Density_Upper_Limit = 0.995;
    z.Volume_Compensation_Direction = 3;
    for (auto& v : z.Volume_Compensation_Extra) v = 1;
    z.Volume_Compensation_Factor = 1.0;
    z.Spring_Back_Output_Multiple = 5;
    z.Crack_Critical_Damage = 1.0;
    z.Crack_Remaining_Part = 1;
    z.Crack_Bonding_Mode = 3;
    z.Crack_Bonding_Angle = 45.0;
    z.Crack_Smoothing_Angle = 45.0;
    z.Number_Of_Elements = 1000;
    z.Min_Strain_Rate = porous ? 0.001 : 0.0001;
    z.Max_Strain_Rate = 0.01;
    z.Rigid_Zone_Param_3 = 10000000.0;
    z.Solution_Step_Count = 100;
    return one;
}
Zaveduv Expected_Forming(bool first_stage, bool porous) {
    return Expected_Forming_Array(first_stage, porous)(1);
}

Typed_Array<Local_Remesh> Expected_Local_Remesh() {
    Typed_Array<Local_Remesh> one;
    one.Resize(1);
    Local_Remesh& r = one(1);
    r.Local_Distortion_Angle = 80.0;
    r.Local_Distortion = 0.25;
    r.Local_Penetration = 2.0;
    r.Local_Boundary_Stretching = 2.5;
    return one;
}

// A record with every byte set to a pattern.
template <class T> T Pattern(unsigned char byte) {
    T r;
    std::memset(static_cast<void*>(&r), byte, sizeof(T));
    return r;
}

class Project_Conditions : public ::testing::Test {
protected:
    void SetUp() override {
        PRJ_Init_Info(PRJ.Info);
        PRJ_Free_Forming(PRJ.Zaveduv);
        PRJ_Free_Local_Remesh(PRJ.Local_Remesh);
        PRJ_Free_Friction(PRJ.Friction);
    }
    void TearDown() override { SetUp(); }
};

} // namespace

TEST_F(Project_Conditions, ContainerRulesOfEveryArray) {
    Check_Container_Rules(Library_Family("Material", PRJ.Material, PRJ.nMaterial, PRJ_Free_Material,
                                         PRJ_Resize_Material, PRJ_Delete_Material),
                          Project_Conditions_Cleared(Material_Clear));
    Check_Container_Rules(
        Library_Family("Press", PRJ.Press, PRJ.nPress, PRJ_Free_Press, PRJ_Resize_Press, PRJ_Delete_Press),
        Project_Conditions_Cleared(Press_Clear));
    Check_Container_Rules(Library_Family("Friction", PRJ.Friction, PRJ.nFriction, PRJ_Free_Friction,
                                         PRJ_Resize_Friction, PRJ_Delete_Friction),
                          Project_Conditions_Cleared(Friction_Clear));
    Check_Container_Rules(Library_Family("HeatWPCS", PRJ.HeatWPCS, PRJ.nHeatWPCS, PRJ_Free_HeatWPCS,
                                         PRJ_Resize_HeatWPCS, PRJ_Delete_HeatWPCS),
                          Project_Conditions_Cleared(HeatWPCS_Clear));
    Check_Container_Rules(Library_Family("HeatDIES", PRJ.HeatDIES, PRJ.nHeatDIES, PRJ_Free_HeatDIES,
                                         PRJ_Resize_HeatDIES, PRJ_Delete_HeatDIES),
                          Project_Conditions_Cleared(HeatDIES_Clear));
    Check_Container_Rules(Library_Family("TypeDIES", PRJ.TypeDIES, PRJ.nTypeDIES, PRJ_Free_TypeDIES,
                                         PRJ_Resize_TypeDIES, PRJ_Delete_TypeDIES),
                          Project_Conditions_Cleared(TypeDIES_Clear));

    // Tags in fields that no new entry sets.
    Check_Container_Rules(Project_Conditions_Family<Zaveduv>{
                              "Zaveduv", PRJ.Zaveduv, PRJ.nForming, PRJ_Free_Forming, PRJ_Resize_Forming,
                              PRJ_Delete_Forming, [](Zaveduv& z, int i) { z.Forming_Tail[9] = i; },
                              [](const Zaveduv& z) { return z.Forming_Tail[9]; }},
                          Expected_Forming_Array(false, false));
    Check_Container_Rules(Project_Conditions_Family<Local_Remesh>{
                              "Local_Remesh", PRJ.Local_Remesh, PRJ.nLocal_Remesh, PRJ_Free_Local_Remesh,
                              PRJ_Resize_Local_Remesh, PRJ_Delete_Local_Remesh,
                              [](Local_Remesh& r, int i) { r.Local_Die_Number = i; },
                              [](const Local_Remesh& r) { return r.Local_Die_Number; }},
                          Expected_Local_Remesh());
}

// Each operation sets its own count and no other.
TEST_F(Project_Conditions, OperationsSetOnlyTheirOwnCount) {
    PRJ.nPress = 7;
    PRJ.nForming = 0;
    PRJ_Resize_Friction(PRJ.Friction, 2);
    PRJ_Resize_Forming(PRJ.Zaveduv, 3);
    PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, 1);
    EXPECT_EQ(PRJ.nFriction, 2);
    EXPECT_EQ(PRJ.nForming, 3);
    EXPECT_EQ(PRJ.nLocal_Remesh, 1);
    EXPECT_EQ(PRJ.nPress, 7);
    PRJ.nPress = 0;
}

TEST_F(Project_Conditions, GrowingFrictionsKeepsOldEntriesAndLeavesNewValuesUnset) {
    PRJ_Resize_Friction(PRJ.Friction, 2);
    for (int i = 1; i <= 2; ++i) {
        Friction& f = PRJ.Friction(i);
        f.Name.Set(i == 1 ? "Coulomb 0.1" : "Shear 0.3");
        f.FrictionModel = static_cast<std::int8_t>(i);
        f.TouchLimit = 0.05 * i;
        f.Coulomb = 0.1;
        f.ShearFactor = 0.3;
    }
    PRJ_Resize_Friction(PRJ.Friction, 4);
    ASSERT_EQ(PRJ.nFriction, 4);
    EXPECT_EQ(PRJ.Friction(1).Name.View(), "Coulomb 0.1");
    EXPECT_EQ(PRJ.Friction(2).Name.View(), "Shear 0.3");
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(PRJ.Friction(i).FrictionModel, i);
        EXPECT_EQ(PRJ.Friction(i).TouchLimit, 0.05 * i);
        EXPECT_EQ(PRJ.Friction(i).Coulomb, 0.1);
        EXPECT_EQ(PRJ.Friction(i).ShearFactor, 0.3);
    }
    for (int i = 3; i <= 4; ++i) {
        const Friction& f = PRJ.Friction(i);
        EXPECT_EQ(f.Name.C[0], '\0');
        EXPECT_EQ(f.Name.C[79], ' ');
        EXPECT_EQ(f.FromLibrary, 0);
        EXPECT_EQ(f.FrictionModel, 0);
        EXPECT_EQ(f.Unit, 0);
        EXPECT_EQ(f.TouchLimit, -1.0);
        EXPECT_EQ(f.Coulomb, -1.0);
        EXPECT_EQ(f.ShearFactor, -1.0);
    }
}

// Only the first stage resets strain, temperature and relative density; a porous project has the
// higher minimum strain rate, read from the project information when the entry is made.
TEST_F(Project_Conditions, NewFormingConditionsByStageAndDeformationModel) {
    struct Case {
        std::int32_t plastic;
        bool porous;
    } cases[] = {{1, false}, {2, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plastic);
        PRJ.Info.Plastic = c.plastic;
        PRJ_Free_Forming(PRJ.Zaveduv);
        PRJ_Resize_Forming(PRJ.Zaveduv, 2);
        ASSERT_EQ(PRJ.nForming, 2);
        EXPECT_TRUE(PRJ.Zaveduv(1) == Expected_Forming(true, c.porous));
        EXPECT_TRUE(PRJ.Zaveduv(2) == Expected_Forming(false, c.porous));
    }

    // Growing 1 -> 2 after the model changed: the kept stage stays, the new one takes the later
    // values with the model of this moment.
    PRJ.Info.Plastic = 1;
    PRJ_Free_Forming(PRJ.Zaveduv);
    PRJ_Resize_Forming(PRJ.Zaveduv, 1);
    PRJ.Zaveduv(1).Reset_Temperature_Value = 1100.0;
    PRJ.Zaveduv(1).Output_Division_Values[99] = 7.5;
    const Zaveduv kept = PRJ.Zaveduv(1);
    PRJ.Info.Plastic = 3;
    PRJ_Resize_Forming(PRJ.Zaveduv, 2);
    EXPECT_TRUE(PRJ.Zaveduv(1) == kept);
    EXPECT_TRUE(PRJ.Zaveduv(2) == Expected_Forming(false, true));
}

// Records move whole when the array grows, shrinks or loses a range: the dialog working fields of a
// stage whose page is open survive the addition or removal of another stage.
TEST_F(Project_Conditions, KeptFormingConditionsKeepEveryField) {
    PRJ_Resize_Forming(PRJ.Zaveduv, 3);
    for (int i = 1; i <= 3; ++i) PRJ.Zaveduv(i) = Pattern<Zaveduv>(static_cast<unsigned char>(0x10 + i));
    const Zaveduv second = PRJ.Zaveduv(2), third = PRJ.Zaveduv(3);

    PRJ_Resize_Forming(PRJ.Zaveduv, 4);
    EXPECT_TRUE(PRJ.Zaveduv(2) == second);
    PRJ_Delete_Forming(PRJ.Zaveduv, 1, 1);
    EXPECT_EQ(PRJ.nForming, 3);
    EXPECT_TRUE(PRJ.Zaveduv(1) == second);
    EXPECT_TRUE(PRJ.Zaveduv(2) == third);
    PRJ_Resize_Forming(PRJ.Zaveduv, 1);
    EXPECT_TRUE(PRJ.Zaveduv(1) == second);
    EXPECT_EQ(PRJ.Zaveduv(1).Dialog_Open, second.Dialog_Open);
}

TEST(ProjectConditionCopies, FormingCopyCarriesTheConditionButNotTheDialogState) {
    const Zaveduv from = Pattern<Zaveduv>(0x21);
    Zaveduv to = Pattern<Zaveduv>(0x42);
    const Zaveduv before = to;
    PRJ_Copy_Forming(from, to);
    EXPECT_TRUE(static_cast<const Zaveduv_Carried&>(to) == static_cast<const Zaveduv_Carried&>(from));
    EXPECT_EQ(to.Dialog_Open, before.Dialog_Open);
    EXPECT_EQ(to.Ordinal, before.Ordinal);
    EXPECT_EQ(to.User_Division_Edit_Count, before.User_Division_Edit_Count);
    EXPECT_EQ(to.User_Division_Edit_Values[99], before.User_Division_Edit_Values[99]);
    EXPECT_EQ(to.Popup_Table[39], before.Popup_Table[39]);
    EXPECT_EQ(to.Crack_Popup_Smoothing_Angle, before.Crack_Popup_Smoothing_Angle);
    EXPECT_EQ(to.Dialog_Window, before.Dialog_Window);
    // The carried part ends where the working fields begin: nothing after it changed.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&to) + sizeof(Zaveduv_Carried),
                          reinterpret_cast<const char*>(&before) + sizeof(Zaveduv_Carried),
                          sizeof(Zaveduv) - sizeof(Zaveduv_Carried)),
              0);

    const Local_Remesh local_from = Pattern<Local_Remesh>(0x33);
    Local_Remesh local_to = Pattern<Local_Remesh>(0x44);
    PRJ_Copy_Local_Remesh(local_from, local_to);
    EXPECT_TRUE(local_to == local_from);
}

// The project's element copies are the kinds' record copies: the press copy leaves the trailing
// spare reals with the target, the others copy every field.
TEST(ProjectConditionCopies, LibraryKindsCopyAsTheirRecordCopies) {
    Press press_from = Pattern<Press>(0x15), press_to = Pattern<Press>(0x51);
    press_from.Name.Set("Crank 400t");
    PRJ_Copy_Press(press_from, press_to);
    EXPECT_EQ(press_to.Name.View(), "Crank 400t");
    EXPECT_EQ(press_to.PressTable[499], press_from.PressTable[499]);
    EXPECT_EQ(press_to.StrokeDirection, press_from.StrokeDirection);
    EXPECT_EQ(press_to.Stroke_Nodes[3], press_from.Stroke_Nodes[3]);
    EXPECT_NE(press_to.Spare_R8[5], press_from.Spare_R8[5]);

    Friction friction_from = Pattern<Friction>(0x16), friction_to = Pattern<Friction>(0x61);
    PRJ_Copy_Friction(friction_from, friction_to);
    EXPECT_EQ(friction_to.Name, friction_from.Name);
    EXPECT_EQ(friction_to.FrictionModel, friction_from.FrictionModel);
    EXPECT_EQ(friction_to.ShearFactor, friction_from.ShearFactor);

    HeatWPCS wpcs_from = Pattern<HeatWPCS>(0x17), wpcs_to = Pattern<HeatWPCS>(0x71);
    PRJ_Copy_HeatWPCS(wpcs_from, wpcs_to);
    EXPECT_EQ(wpcs_to.Name, wpcs_from.Name);
    EXPECT_EQ(wpcs_to.PhaseDivision[3], wpcs_from.PhaseDivision[3]);

    HeatDIES dies_from = Pattern<HeatDIES>(0x18), dies_to = Pattern<HeatDIES>(0x72);
    PRJ_Copy_HeatDIES(dies_from, dies_to);
    EXPECT_EQ(dies_to.Name, dies_from.Name);
    EXPECT_EQ(dies_to.ContactCoefficient, dies_from.ContactCoefficient);

    TypeDIES type_from = Pattern<TypeDIES>(0x19), type_to = Pattern<TypeDIES>(0x73);
    PRJ_Copy_TypeDIES(type_from, type_to);
    EXPECT_EQ(type_to.Name, type_from.Name);
    EXPECT_EQ(type_to.ContactData[9], type_from.ContactData[9]);
    EXPECT_EQ(type_to.nRow, type_from.nRow);
}
