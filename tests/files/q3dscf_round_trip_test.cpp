/*
 * Fills PM3D.SCF with known settings, writes them as text, reads the text back and compares the
 * two records field by field. Fill builds the record with the help of Fill_Subtype and
 * Fill_Material, and Round_Trip does the rest. The filled record must be exactly what a read
 * returns, so fields the file does not carry keep their reset values and fields the reader derives
 * are derived here too. The writer takes the problem type from PRJ_Scratch and the reader gets it
 * as an argument, so both must be given the same one.
 */
#include "files/q3dscf_reader.h"
#include "files/q3dscf_writer.h"
#include "files/scf_read_lines.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace {

// Compares two arrays counted from 1. The ASSERT on the count leaves only this function, so arrays
// of unequal length are not indexed past their end and the caller goes on with the next field.
template <class A> void Expect_Same_Array(const A& got, const A& want, const char* what) {
    ASSERT_EQ(got.Count(), want.Count()) << what;
    for (int k = 1; k <= want.Count(); ++k) EXPECT_EQ(got(k), want(k)) << what << " element " << k;
}

// Every field of two records, one by one.
void Q3dscf_Round_Trip_Expect_Same(const SCF& got, const SCF& want) {
    // The fields are listed by hand, and one that is not listed here is not compared. A field
    // added to the record needs a line here and a value in Fill.
    EXPECT_STREQ(got.Title.C, want.Title.C);
// The field name goes into the message, since the line number alone would not tell which of
// several fields on a line differs.
#define SAME(f) EXPECT_EQ(got.f, want.f) << #f
// For plain C arrays, which count from 0 and have their length from their type.
#define SAME_BLOCK(f)                                                                                        \
    for (std::size_t k = 0; k < std::size(want.f); ++k)                                                      \
    EXPECT_EQ(got.f[k], want.f[k]) << #f << "[" << k << "]"
#define SAME_ARRAY(f) Expect_Same_Array(got.f, want.f, #f)
    // clang-format off
    SAME(Version); SAME(Class_Code); SAME(Control_Int_3); SAME(Solver); SAME(Plastic); SAME(Cores);
    SAME(Control_Int_9); SAME(Control_Int_10); SAME(Stage_Control); SAME(Incompressibility); SAME(Unit);
    SAME(Check_Folding); SAME(Friction_Switch); SAME(Control_Int_16); SAME(Control_Int_17);
    SAME(Control_Int_18); SAME(First_Step); SAME(Last_Step); SAME(Remeshing_Type); SAME(After_Remeshing);
    SAME(Local_Remeshing); SAME(Node_Separation_Step); SAME(nStage); SAME(Workpiece_Count); SAME(Heat_Option);
    SAME(Heat_Int_1); SAME(Heat_Int_2); SAME(Heat_Int_3); SAME(Heat_Int_4); SAME(Heat_Int_5); SAME(Heat_Int_6);
    SAME(Heat_Table_A_Count); SAME(Heat_Table_B_Count);
    // Reals are compared for exact equality, so the text must carry enough digits for values such
    // as 0.0025 or 2.0e-5 to come back unchanged.
    SAME(Velocity_Pressure_Error); SAME(FE_Error); SAME(Angle_Max); SAME(Distortion); SAME(Penetration);
    SAME(Expansion); SAME(Contact_R1); SAME(Contact_R2); SAME(Heat_Real_1); SAME(Heat_Real_2);
    SAME(Heat_Real_3); SAME(Heat_Real_4); SAME(Heat_Real_5); SAME(Heat_Real_6);
    SAME_BLOCK(Expert_I); SAME_BLOCK(Damage_Constant); SAME_BLOCK(SCF_File_Real); SAME_BLOCK(Expert_R);
    SAME_BLOCK(Solver_Real);
    SAME_ARRAY(Forming_Subtype); SAME_ARRAY(Stroke_Control_Type); SAME_ARRAY(Stroke_P1_Body);
    SAME_ARRAY(Stroke_P2_Body); SAME_ARRAY(Stroke_P1_Node); SAME_ARRAY(Stroke_P2_Node); SAME_ARRAY(Storage_Mode);
    SAME_ARRAY(Storage_Count); SAME_ARRAY(Storage_Number); SAME_ARRAY(Material_Model); SAME_ARRAY(Material_Flag);
    SAME_ARRAY(Material_Table_Count); SAME_ARRAY(Material_Int_2); SAME_ARRAY(Material_Int_3);
    SAME_ARRAY(Material_Int_4); SAME_ARRAY(Material_Int_5); SAME_ARRAY(Reset_Option_1); SAME_ARRAY(Reset_Option_2);
    SAME_ARRAY(Reset_Option_3); SAME_ARRAY(Reset_Option_4); SAME_ARRAY(Reset_Table_Count_1);
    SAME_ARRAY(Reset_Table_Count_2); SAME_ARRAY(Reset_Table_Count_3); SAME_ARRAY(Reset_Table_Count_4);
    SAME_ARRAY(Reset_Coefficient_Flag); SAME_ARRAY(Reset_Mode); SAME_ARRAY(Stage_Option_1);
    SAME_ARRAY(Stage_Option_2); SAME_ARRAY(Stage_Option_3); SAME_ARRAY(Stage_Option_4); SAME_ARRAY(Stage_Option_5);
    SAME_ARRAY(Stage_Option_6); SAME_ARRAY(Local_Remesh_Type); SAME_ARRAY(Local_Mesh_Density);
    SAME_ARRAY(Local_After_Remeshing); SAME_ARRAY(Local_Point_Method); SAME_ARRAY(Local_Nodes_Added);
    SAME_ARRAY(Local_Nodes_Densified); SAME_ARRAY(Local_Boundary_Node); SAME_ARRAY(Local_Densify_Factor);
    SAME_ARRAY(Local_Die_Number); SAME_ARRAY(Local_Die_Corner); SAME_ARRAY(Local_Repeat_Count);
    SAME_ARRAY(Local_Boundary_Density); SAME_ARRAY(Stage_Code); SAME_ARRAY(Stage_Code_Int);
    SAME_ARRAY(Stage_Int_Group); SAME_ARRAY(Stage_Int_1); SAME_ARRAY(Stage_Int_2); SAME_ARRAY(Stage_Int_3);
    SAME_ARRAY(Stage_Flag); SAME_ARRAY(Stage_Switch); SAME_ARRAY(Table_A_Count); SAME_ARRAY(Table_A_Int_1);
    SAME_ARRAY(Table_A_Int_2); SAME_ARRAY(Table_A_Int_3); SAME_ARRAY(Table_B_Count); SAME_ARRAY(Table_B_Int);
    SAME_ARRAY(Table_B_Int_2); SAME_ARRAY(Stage_Triple_A); SAME_ARRAY(Stage_Triple_B); SAME_ARRAY(Stage_Quad);
    SAME_ARRAY(Heat_Stage_Int_1); SAME_ARRAY(Heat_Stage_Int_2); SAME_ARRAY(Heat_Stage_Int_3);
    SAME_ARRAY(Heat_Stage_Int_4); SAME_ARRAY(Heat_Stage_Int_5); SAME_ARRAY(Heat_Stage_Int_6);
    SAME_ARRAY(Heat_Stage_Int_7); SAME_ARRAY(Heat_Stage_Int_8); SAME_ARRAY(Heat_Table_A_Int_1);
    SAME_ARRAY(Heat_Table_A_Int_2); SAME_ARRAY(Heat_Table_B_Int_1); SAME_ARRAY(Heat_Table_B_Int_2);
    SAME_ARRAY(Stroke_Control_Value); SAME_ARRAY(Stroke_Control_Value_2); SAME_ARRAY(Subtype_Real_1);
    SAME_ARRAY(Subtype_Real_2); SAME_ARRAY(Subtype_Real_3); SAME_ARRAY(Subtype_Real_4); SAME_ARRAY(Subtype_Real_5);
    SAME_ARRAY(Subtype_Real_6); SAME_ARRAY(Subtype_Real_7); SAME_ARRAY(Subtype_Real_8); SAME_ARRAY(Subtype_Real_9);
    SAME_ARRAY(Subtype_Real_10); SAME_ARRAY(Subtype_Real_11); SAME_ARRAY(Subtype_Real_12);
    SAME_ARRAY(Subtype_Real_13); SAME_ARRAY(Subtype_Real_14); SAME_ARRAY(Storage_List);
    SAME_ARRAY(Material_Constant); SAME_ARRAY(Material_Table); SAME_ARRAY(Material_Block_A);
    SAME_ARRAY(Material_Block_B); SAME_ARRAY(Material_Block_C); SAME_ARRAY(Reset_Value_1); SAME_ARRAY(Reset_Value_2);
    SAME_ARRAY(Reset_Value_3); SAME_ARRAY(Reset_Value_4); SAME_ARRAY(Reset_Table_1); SAME_ARRAY(Reset_Table_2);
    SAME_ARRAY(Reset_Table_3); SAME_ARRAY(Reset_Table_4); SAME_ARRAY(Reset_Coefficient);
    SAME_ARRAY(Reset_Parameter); SAME_ARRAY(Stage_Option_Value); SAME_ARRAY(Local_Distortion_Angle);
    SAME_ARRAY(Local_Distortion); SAME_ARRAY(Local_Penetration); SAME_ARRAY(Local_Spare_Real);
    SAME_ARRAY(Local_Boundary_Stretching); SAME_ARRAY(Local_Min_Thickness); SAME_ARRAY(Local_Densify_Point);
    SAME_ARRAY(Local_Region_Radius); SAME_ARRAY(Stage_Code_Real); SAME_ARRAY(Stage_Code_Limit);
    SAME_ARRAY(Stage_Real_1); SAME_ARRAY(Stage_Real_2); SAME_ARRAY(Stage_Real_3); SAME_ARRAY(Stage_Real_4);
    SAME_ARRAY(Stage_Real_5); SAME_ARRAY(Stage_Switch_Real); SAME_ARRAY(Table_A_Real); SAME_ARRAY(Table_B_Real);
    SAME_ARRAY(Stage_Table_Real); SAME_ARRAY(Heat_Forming_1); SAME_ARRAY(Heat_Forming_2);
    SAME_ARRAY(Heat_Forming_3); SAME_ARRAY(Heat_Stage_Real_1); SAME_ARRAY(Heat_Stage_Real_2);
    SAME_ARRAY(Heat_Stage_Real_3); SAME_ARRAY(Heat_Stage_Real_4); SAME_ARRAY(Heat_Stage_Real_5);
    SAME_ARRAY(Heat_Stage_Real_6); SAME_ARRAY(Heat_Stage_Real_7); SAME_ARRAY(Heat_Table_A_Real_1);
    SAME_ARRAY(Heat_Table_A_Real_2); SAME_ARRAY(Heat_Table_A_Real_3); SAME_ARRAY(Heat_Table_A_Real_4);
    SAME_ARRAY(Heat_Table_A_Real_5); SAME_ARRAY(Heat_Table_B_Real_1); SAME_ARRAY(Heat_Table_B_Real_2);
    SAME_ARRAY(Material_Name); SAME_ARRAY(Heat_Name); SAME_ARRAY(Material_Unit); SAME_ARRAY(Heat_Unit);
    // clang-format on
#undef SAME
#undef SAME_BLOCK
#undef SAME_ARRAY
}

// Stores a name and its set byte through the routine of File_Line_Reader, so the expected record
// follows the same rules for length and for empty names as that routine.
template <std::size_t L>
void Q3dscf_Round_Trip_Name(Fixed_Text<L>& field, std::uint8_t& set, const char* text) {
    File_Line_Reader::File_Store_Name(field, set, text);
}

// Fill walks these lists with the fixed divisors 13, 3, 5 and 20, which are their lengths. A value
// added to a list is not reached until its divisor grows as well.
const int SUBTYPES[] = {0, 1, 2, 11, 23, 32, 14, 24, 34, 41, 42, 43, 44};
const int METHODS[] = {1, 2, 60};
const int STORAGE[] = {0, 1, 2, -1, -2};
const int MODELS[] = {-4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 16, 0, 12, 11, 15};

// Repositioning values of stage i as the file carries them: the single values and the groups its
// code writes, the unit vectors the reader derives for the others, 0 elsewhere.
void Fill_Subtype(SCF& s, int i, int c) {
    // Counts from 1 like the Subtype_Real_ fields, with element 0 unused. All values start at 0,
    // which is what a read gives for those a code does not use.
    double v[15] = {};
    // From 11 on, the tens digit describes the first direction and the ones digit the second: 1 to
    // 3 pick an axis, 4 means the vectors are written out.
    const int a = c / 10, b = c % 10;
    bool p = false, d1 = false, q = false, d2 = false;
    if (c == 2) p = q = true;
    // Codes 0, 1 and 2 carry no single values, so 1 and 8 stay 0 for them. Both depend on the
    // stage, so a mix-up between stages shows.
    if (c >= 11 && c != 44) {
        v[1] = 0.5 * i;
        v[8] = 1.5 + i;
    }
    // Code 44 has both digits at 4 and matches neither of the mixed cases below, so all four
    // groups are switched on here.
    if (c == 44) {
        v[1] = 7.25;
        v[8] = 8.75;
        p = d1 = q = d2 = true;
    }
    if (a >= 1 && a <= 3) v[4 + a] = 1;
    // The lower bound on the code matters: codes 1 and 2 also have a ones digit of 1 or 2 and
    // would otherwise get a unit vector that the reader does not give them.
    if (b >= 1 && b <= 3 && c >= 11) v[11 + b] = 1;
    // With one digit at 4, two groups are written and the other direction is a unit vector. Code
    // 24 in stage 8 gives value 1 = 4, value 8 = 9.5, value 6 = 1, and numbers from the file in 9
    // to 14.
    if (b == 4 && a <= 3) q = d2 = true;
    if (a == 4 && b <= 3) p = d1 = true;
    // Fills three values from the given index, such as 20.125, 21.125 and 22.125 for index 2. They
    // differ between groups, so exchanged lines show.
    auto group = [&](bool on, int first) {
        for (int k = 0; k < 3 && on; ++k) v[first + k] = first * 10 + k + 0.125;
    };
    group(p, 2);
    group(d1, 5);
    group(q, 9);
    group(d2, 12);
    Array_R8* real[15] = {nullptr,
                          &s.Subtype_Real_1,
                          &s.Subtype_Real_2,
                          &s.Subtype_Real_3,
                          &s.Subtype_Real_4,
                          &s.Subtype_Real_5,
                          &s.Subtype_Real_6,
                          &s.Subtype_Real_7,
                          &s.Subtype_Real_8,
                          &s.Subtype_Real_9,
                          &s.Subtype_Real_10,
                          &s.Subtype_Real_11,
                          &s.Subtype_Real_12,
                          &s.Subtype_Real_13,
                          &s.Subtype_Real_14};
    // Stage i must already have its elements; Fill sizes the stage arrays before it calls this.
    s.Forming_Subtype(i) = c;
    for (int k = 1; k <= 14; ++k) (*real[k])(i) = v[k];
}

// The material of slot o with model t as the file carries it, with the values the reader derives.
void Fill_Material(SCF& s, int o, int t) {
    // Each body has 12 constants and 600 table values. The pointers are moved back by one so that
    // the indices below count from 1, and they hold only as long as the arrays are not resized.
    double* B = s.Material_Constant.At(12 * (o - 1) + 1) - 1; // B[1] .. B[12]
    double* T = s.Material_Table.At(600 * (o - 1) + 1) - 1;   // T[1] .. T[600]
    // The value depends on index and body, so neither a shifted constant nor one from a
    // neighbouring body can compare equal by chance.
    auto put = [&](int first, int last) {
        for (int k = first; k <= last; ++k) B[k] = 0.25 * k + o;
    };
    auto rows = [&](int n) {
        for (int k = 1; k <= n; ++k) T[k] = 1.5 * k + o;
    };
    s.Material_Model(o) = t;
    // Models 0 and 12 have no constants here; the flag alone makes them carry the three blocks
    // further down.
    s.Material_Flag(o) = (t == 12 || t == 0) ? 1 : 0;
    if (t <= -1 && t >= -4) put(1, 6);
    if (t >= 1 && t <= 4) put(1, 3);
    // Constants 3 and 4 stay 0 for this model. The table has three rows of three values.
    if (t == 5) {
        put(1, 2);
        put(5, 6);
        rows(9);
        s.Material_Table_Count(o) = 3;
    }
    if (t == 6 || t == 7) {
        // Models 6 and 7 differ in row width, six values against four, so two rows fill 12 or 8
        // table elements.
        const int w = t == 6 ? 6 : 4;
        put(9, 12);
        rows(2 * w);
        s.Material_Table_Count(o) = 2;
        s.Material_Int_2(o) = 1;
        s.Material_Int_3(o) = 2;
        s.Material_Int_4(o) = t == 6 ? 5 : 0;
    }
    // The first two columns are set per row and the third repeats constant 5, which therefore has
    // to be set first. In slot 12, where the list reaches this model, constant 5 is 1.25 + 12 =
    // 13.25 and the rows are 1, -10, 13.25, then 2, -20, 13.25, then 3, -30, 13.25.
    if (t == 8) {
        put(5, 6);
        s.Material_Table_Count(o) = 3;
        for (int k = 1; k <= 3; ++k) {
            T[3 * k - 2] = k;
            T[3 * k - 1] = -10.0 * k;
            T[3 * k] = B[5];
        }
    }
    if (t == 9) {
        put(2, 6);
        // Constant 1 depends on the unit of the record, so Unit must be set before the materials
        // are filled. Fill uses unit 2, which gives 9.80665.
        B[1] = s.Unit == 1 ? 1.0 : 9.80665;
    }
    // Constant 6 is the fixed 0.01 for this model and does not follow the pattern of the others.
    if (t == 10) {
        put(4, 5);
        B[6] = 0.01;
    }
    // Three rows of four values; constants 5 and 6 stay 0.
    if (t == 13 || t == 16) {
        put(1, 4);
        put(7, 12);
        rows(12);
        s.Material_Table_Count(o) = 3;
        s.Material_Int_2(o) = 4;
        s.Material_Int_3(o) = -2;
    }
    // Models 11 and 15 get no blocks: they are outside the ranges and their flag is 0, so such a
    // body has only its model number and name.
    const bool blocks = (t >= -4 && t <= 10 && t != 0) || t == 13 || t == 16 || s.Material_Flag(o) == 1;
    for (int k = 1; k <= 10 && blocks; ++k) {
        s.Material_Block_A(10 * (o - 1) + k) = 1000.5 * k;
        s.Material_Block_B(10 * (o - 1) + k) = 0.5 * k;
        s.Material_Block_C(10 * (o - 1) + k) = -0.25 * k;
    }
    // Body 2 has no name, which tests the unset case. The other names contain a comma and blanks,
    // which must not split the name when it is read.
    std::uint8_t set = 0;
    Q3dscf_Round_Trip_Name(s.Material_Name(o), set,
                           o == 2 ? "" : ("Material " + std::to_string(o) + ", as rolled").c_str());
    s.Material_Unit(o) = set;
}

// A record of n stages and w bodies per stage holding every kind of value the file carries, and
// exactly what a read gives back (reset values and derived values where the file carries nothing).
void Fill(int n, int w, bool heat, int damage_model) {
    // Starting from the reset record gives fields not set below the values a read leaves in them,
    // and clears what an earlier Fill in the same test put there.
    Q3DSCF_Reset();
    SCF& s = PM3D.SCF;
    std::uint8_t set = 0;
    Q3dscf_Round_Trip_Name(s.Title, set, "  Round trip, several stages");
    s.Version = 60;
    // None of the three values is 0, because a 0 on the version line would come back as the
    // defaults 3, 2, 1.
    s.Class_Code = 3;
    s.Control_Int_3 = 7;
    s.Solver = 2;
    s.Plastic = 1;
    s.Cores = 6;
    s.Control_Int_9 = 9;
    s.Control_Int_10 = 10;
    s.Stage_Control = -3;
    s.Incompressibility = 1;
    s.Unit = 2;
    s.Check_Folding = 1;
    s.Friction_Switch = 102;
    s.Control_Int_16 = 16;
    s.Control_Int_17 = 17;
    s.Control_Int_18 = 18;
    s.Velocity_Pressure_Error = 0.001;
    s.FE_Error = 0.0025;
    s.First_Step = 1;
    s.Last_Step = 250;
    s.Remeshing_Type = 2;
    s.Angle_Max = 30.5;
    s.Distortion = 0.5;
    s.Penetration = 0.25;
    s.Expansion = 2.5;
    // Must not be 0 either, as a 0 is read back as 50.
    s.After_Remeshing = 20;
    s.Local_Remeshing = 1;
    s.Node_Separation_Step = 4;
    s.Contact_R1 = 0.125;
    s.Contact_R2 = 0.375;
    for (int k = 0; k < 30; ++k) {
        s.Expert_I[k] = k + 1;
        s.Expert_R[k] = k + 0.5;
    }
    // Overwrites the 6 from the loop, because this element selects the damage model. Only models 5
    // to 8 have a constant in the file: model 7 writes element 7 and leaves the rest at their
    // reset values, and model 1 writes none.
    s.Expert_I[5] = damage_model;
    if (damage_model >= 5 && damage_model <= 8) s.Damage_Constant[damage_model - 1] = 0.875;
    s.Solver_Real[0] = 1.5;
    s.Solver_Real[1] = 2.5;
    s.Solver_Real[2] = 3.5;

    s.nStage = n;
    // Sizes the arrays that the loop fills by stage; with n = 0 the loop does not run.
    SCF_Size_Stages(s, n);
    for (int i = 1; i <= n; ++i) {
        const int kind = METHODS[(i - 1) % 3];
        s.Stroke_Control_Type(i) = kind;
        s.Stroke_Control_Value(i) = 10.5 * i;
        // Method 1 has no reference points, so its bodies and nodes stay 0. For the others the
        // second body is negative, which checks that the sign is kept.
        if (kind != 1) {
            s.Stroke_P1_Body(i) = i;
            s.Stroke_P1_Node(i) = 100 + i;
            s.Stroke_P2_Body(i) = -i;
            s.Stroke_P2_Node(i) = 200 + i;
        }
        Fill_Subtype(s, i, SUBTYPES[(i - 1) % 13]);
        const int mode = STORAGE[(i - 1) % 5];
        s.Storage_Mode(i) = mode;
        // Mode -1 fills the whole block of 100 values. Mode -2 has a negative count, and its size
        // is the number of values, so -3 stands for three.
        s.Storage_Count(i) = mode == -1 ? 100 : mode == -2 ? -3 : 10;
        s.Storage_Number(i) = i - 3;
        // Modes 0 and above carry no list, so their block stays at 0.
        for (int k = 1; mode < 0 && k <= std::abs(s.Storage_Count(i)); ++k)
            s.Storage_List(100 * (i - 1) + k) = 0.5 * k;

        s.Reset_Option_1(i) = 2;
        s.Reset_Option_2(i) = 1;
        s.Reset_Option_3(i) = 3;
        s.Reset_Option_4(i) = i % 2 ? 2 : 0;
        s.Reset_Value_1(i) = 0.0001;
        s.Reset_Value_2(i) = 1100.0;
        s.Reset_Value_3(i) = 0.25;
        s.Reset_Value_4(i) = 50.0;
        s.Reset_Table_Count_1(i) = 2;
        // Twenty pairs are the most a reset table takes and fill the 40 elements of the stage.
        // Even stages have option 0 and an empty table, so both forms are written next to each
        // other.
        s.Reset_Table_Count_4(i) = s.Reset_Option_4(i) ? 20 : 0;
        for (int k = 1; k <= 4; ++k) s.Reset_Table_1(40 * (i - 1) + k) = k * 1.25;
        for (int k = 1; k <= 2 * s.Reset_Table_Count_4(i); ++k) s.Reset_Table_4(40 * (i - 1) + k) = k + 0.5;
        s.Reset_Coefficient_Flag(i) = i % 2;
        // The five coefficients go with the flag: odd stages have them, even stages have the flag
        // at 0 and no values.
        for (int k = 1; k <= 5 && i % 2; ++k) s.Reset_Coefficient(5 * (i - 1) + k) = 0.125 * k;
        s.Reset_Mode(i) = 1 - i % 2;
        // Only the first three of the five slots of a stage are filled; the last two keep their
        // reset values.
        s.Reset_Parameter(5 * i - 4) = 0.7;
        s.Reset_Parameter(5 * i - 3) = 0.2;
        s.Reset_Parameter(5 * i - 2) = 0.995;

        s.Stage_Option_1(i) = i % 5;
        s.Stage_Option_2(i) = 2;
        s.Stage_Option_3(i) = 3;
        s.Stage_Option_4(i) = 4;
        s.Stage_Option_Value(i) = 1.05;
        s.Stage_Option_5(i) = 7;
        s.Stage_Option_6(i) = 3;

        s.Local_Remesh_Type(i) = 1;
        s.Local_Mesh_Density(i) = 2;
        s.Local_Distortion_Angle(i) = 80.0;
        s.Local_Distortion(i) = 0.25;
        s.Local_Penetration(i) = 2.0;
        s.Local_Spare_Real(i) = -1.5;
        s.Local_Boundary_Stretching(i) = 2.5;
        s.Local_Min_Thickness(i) = 0.125;
        s.Local_After_Remeshing(i) = 5;
        s.Local_Point_Method(i) = 2;
        s.Local_Nodes_Added(i) = 3;
        s.Local_Nodes_Densified(i) = 4;
        // Nodes, factors, code integers and limits come in twos, at elements 2 * i - 1 and 2 * i.
        s.Local_Boundary_Node(2 * i - 1) = 11 * i;
        s.Local_Boundary_Node(2 * i) = 12 * i;
        s.Local_Densify_Factor(2 * i - 1) = 30;
        s.Local_Densify_Factor(2 * i) = 40;
        for (int k = 1; k <= 4; ++k) s.Local_Densify_Point(4 * (i - 1) + k) = k + 0.75 * i;
        s.Local_Die_Number(i) = i;
        s.Local_Die_Corner(i) = 7;
        s.Local_Repeat_Count(i) = 2;
        s.Local_Region_Radius(i) = 12.5;
        s.Local_Boundary_Density(i) = 9;

        s.Stage_Code(i) = 40 + i % 3;
        s.Stage_Code_Int(2 * i - 1) = 1;
        s.Stage_Code_Int(2 * i) = 3;
        s.Stage_Code_Limit(2 * i - 1) = 45.0;
        s.Stage_Code_Limit(2 * i) = 30.0;
        for (int k = 1; k <= 7; ++k) s.Stage_Code_Real(7 * (i - 1) + k) = 0.5 * k;
        s.Stage_Int_1(i) = i % 2 ? -1000 : 2000;
        // A fifth of Stage_Int_1: -200 in odd stages and 400 in even ones.
        s.Stage_Int_Group(i) = s.Stage_Int_1(i) / 5;
        s.Stage_Int_2(i) = 6;
        s.Stage_Int_3(i) = -6;
        s.Stage_Real_1(i) = 0.0001;
        s.Stage_Real_2(i) = 0.01;
        s.Stage_Real_3(i) = 1.0e7;
        s.Stage_Real_4(i) = -2.5;
        s.Stage_Real_5(i) = 3.5;
        s.Stage_Flag(i) = i % 2 ? -100 : 100;
        s.Stage_Switch(i) = i % 2;
        // The values are set for both states of the switch, as they have to come back even when it
        // is 0.
        for (int k = 1; k <= 4; ++k) s.Stage_Switch_Real(4 * (i - 1) + k) = 1.5 * k;
        // Tables A and B: no row, one row, full tables, by stage.
        const int rows = (i % 3) == 0 ? 0 : (i % 3) == 1 ? 1 : 10;
        s.Table_A_Count(i) = rows;
        // The two tables complement each other to ten rows: stage 1 has 1 and 9, stage 2 has 10
        // and 0, stage 3 has 0 and 10. So each table is seen empty and full, and a count read for
        // the wrong table shows.
        s.Table_B_Count(i) = 10 - rows;
        for (int k = 1; k <= rows; ++k) {
            // The row slot counts through all stages, and each slot has ten reals although table A
            // uses five and table B seven. Row 10 of stage 2 is slot 20, with its reals from
            // element 191.
            const int r = 10 * (i - 1) + k;
            s.Table_A_Int_1(r) = k;
            s.Table_A_Int_2(r) = -k;
            s.Table_A_Int_3(r) = 100 * i;
            for (int q = 1; q <= 5; ++q) s.Table_A_Real(10 * (r - 1) + q) = q * 0.5 + k;
        }
        for (int k = 1; k <= 10 - rows; ++k) {
            const int r = 10 * (i - 1) + k;
            // Table_B_Int_2 is left alone, because the file has no value for it and a read gives
            // 0.
            s.Table_B_Int(r) = 3 * k;
            for (int q = 1; q <= 7; ++q) s.Table_B_Real(10 * (r - 1) + q) = q * 0.25 - k;
        }
        for (int k = 1; k <= 3; ++k) {
            s.Stage_Triple_A(3 * (i - 1) + k) = k;
            s.Stage_Triple_B(3 * (i - 1) + k) = -k * i;
        }
        for (int k = 1; k <= 4; ++k) s.Stage_Quad(4 * (i - 1) + k) = k * 10 + i;

        // A flow file has no heat part, so these fields must keep their reset values there. Calls
        // with heat set belong with Round_Trip for problem 2 or 3, the others with problem 1.
        if (!heat) continue;
        // Stage 2 has an empty heat name. The temporary string behind c_str() lives until the call
        // returns, which is long enough for the text to be stored.
        Q3dscf_Round_Trip_Name(s.Heat_Name(i), set, i == 2 ? "" : ("Heat " + std::to_string(i)).c_str());
        s.Heat_Unit(i) = set;
        s.Heat_Forming_1(i) = 20.0;
        s.Heat_Forming_2(i) = 0.5;
        s.Heat_Forming_3(i) = 0.0125;
        // Some of the eight integers and seven reals are left at 0 on purpose of position: a value
        // that moves by one place meets a different number.
        s.Heat_Stage_Int_1(i) = 1;
        s.Heat_Stage_Int_4(i) = 4;
        s.Heat_Stage_Int_5(i) = 5;
        s.Heat_Stage_Int_8(i) = 8;
        s.Heat_Stage_Real_1(i) = 1.5;
        s.Heat_Stage_Real_4(i) = 4.5;
        s.Heat_Stage_Real_5(i) = 25.0;
        s.Heat_Stage_Real_7(i) = 0.75;
    }

    s.Workpiece_Count = w;
    // Bodies are numbered through all stages, n * w slots in total. The arrays must have this size
    // before Fill_Material takes pointers into them.
    SCF_Size_Bodies(s, n * w);
    for (int o = 1; o <= n * w; ++o) Fill_Material(s, o, MODELS[(o - 1) % 20]);

    if (!heat) return;
    s.Heat_Option = 2;
    s.Heat_Int_1 = 3;
    s.Heat_Int_2 = 200;
    s.Heat_Int_3 = 4;
    s.Heat_Int_4 = 1;
    s.Heat_Real_1 = 2.0e-5;
    s.Heat_Real_2 = 1100.0;
    s.Heat_Real_3 = 0.5;
    s.Heat_Int_5 = 5;
    s.Heat_Real_4 = 0.02;
    s.Heat_Int_6 = 6;
    s.Heat_Real_5 = 0.03;
    s.Heat_Real_6 = 0.75;
    s.Heat_Table_A_Count = 2;
    // These tables have their own row counts and are not sized with the stages or bodies, so each
    // array is brought to its count here.
    for (Array_I4* a : {&s.Heat_Table_A_Int_1, &s.Heat_Table_A_Int_2}) Array_Resize_I4(*a, 2);
    for (Array_R8* a : {&s.Heat_Table_A_Real_1, &s.Heat_Table_A_Real_2, &s.Heat_Table_A_Real_3,
                        &s.Heat_Table_A_Real_4, &s.Heat_Table_A_Real_5}) {
        Array_Resize_R8(*a, 2);
        (*a)(1) = 1.5;
        (*a)(2) = -2.5;
    }
    s.Heat_Table_A_Int_1(2) = 7;
    s.Heat_Table_B_Count = 3;
    for (Array_I4* a : {&s.Heat_Table_B_Int_1, &s.Heat_Table_B_Int_2}) Array_Resize_I4(*a, 3);
    for (Array_R8* a : {&s.Heat_Table_B_Real_1, &s.Heat_Table_B_Real_2}) {
        Array_Resize_R8(*a, 3);
        (*a)(3) = 9.25;
    }
    s.Heat_Table_B_Int_2(3) = -4;
}

// Keeps the problem type that was set before a test and puts it back afterwards, because the
// writer reads it from global state that other tests share.
class Q3DSCF_Round_Trip : public ::testing::Test {
protected:
    void SetUp() override { problem_ = PRJ_Scratch.Info.Problem; }
    void TearDown() override {
        PRJ_Scratch.Info.Problem = problem_;
        Q3DSCF_Reset();
    }

    // Writes PM3D.SCF, resets it, reads the text back and compares with what was written.
    static void Round_Trip(std::int32_t problem) {
        PRJ_Scratch.Info.Problem = problem;
        // Has to be a copy, since the reset and the read below both change PM3D.SCF.
        const SCF want = PM3D.SCF;
        std::ostringstream out;
        std::int32_t row = 0;
        Q3DSCF_Write(out, row);
        // A positive row means success, as it does for the reader. A failed ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_GT(row, 0);
        // Clears the record so that a value cannot match just because it was still there from
        // before the write.
        Q3DSCF_Reset();
        std::istringstream in(out.str());
        std::int32_t read_row = 0;
        Q3DSCF_Read_V20(in, read_row, problem);
        ASSERT_GT(read_row, 0) << out.str();
        Q3dscf_Round_Trip_Expect_Same(PM3D.SCF, want);
    }

private:
    std::int32_t problem_ = 0;
};

// Covers the empty record, then one with a body count of 2 but no stage. The count must survive
// although there is no material slot to write.
TEST_F(Q3DSCF_Round_Trip, NoStage) {
    Fill(0, 0, false, 1);
    Round_Trip(1);
    Fill(0, 2, true, 1);
    Round_Trip(2);
}

// A stage without bodies: the stage parts are written in full while the material part is empty.
TEST_F(Q3DSCF_Round_Trip, OneStageWithoutBody) {
    Fill(1, 0, false, 7);
    Round_Trip(1);
}

// Problem 3 carries the heat part just as problem 2 does.
TEST_F(Q3DSCF_Round_Trip, OneStageOneBodyCoupled) {
    Fill(1, 1, true, 5);
    Round_Trip(3);
}

// Thirteen stages of two bodies: every stroke method, subtype, storage mode, material model group,
// reset-table form and table size, with the heat records of a coupled run.
TEST_F(Q3DSCF_Round_Trip, SeveralStagesAndBodiesCoupled) {
    // Thirteen stages go once through the subtypes, and 26 bodies go through all 20 models and on
    // to the first six again.
    Fill(13, 2, true, 8);
    Round_Trip(2);
}

TEST_F(Q3DSCF_Round_Trip, SeveralStagesThreeBodiesFlow) {
    // Five stages go once through the storage modes, and 15 bodies stop at model 13.
    Fill(5, 3, false, 6);
    Round_Trip(1);
}

TEST_F(Q3DSCF_Round_Trip, OlderDistanceCodeComesBackAsPiercingCode) {
    Fill(2, 1, false, 1);
    // Stage 2 has method 2 from Fill, so its reference points are already set. Round_Trip cannot
    // be used here, because 52 comes back as 60 and the records would differ.
    PM3D.SCF.Stroke_Control_Type(2) = 52;
    PRJ_Scratch.Info.Problem = 1;
    std::ostringstream out;
    std::int32_t row = 0;
    Q3DSCF_Write(out, row);
    ASSERT_GT(row, 0);
    std::istringstream in(out.str());
    std::int32_t read_row = 0;
    Q3DSCF_Read_V20(in, read_row, 1);
    ASSERT_GT(read_row, 0);
    EXPECT_EQ(PM3D.SCF.Stroke_Control_Type(2), 60);
    // 200 + 2 from Fill: the lines of the reference points are written and read for code 52 as
    // well.
    EXPECT_EQ(PM3D.SCF.Stroke_P2_Node(2), 202);
}

} // namespace
