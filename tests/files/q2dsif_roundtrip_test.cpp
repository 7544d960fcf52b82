// The 2-D simulation information file written and read back: every field the file carries comes
// back, the layout the solver reads is kept, and a rewrite of what was read gives the same file.
#include "files/q2dsif_access.h"
#include "files/q2dsif_writer.h"
#include "model/records/process_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Q2dsif_Roundtrip_Read_File(const fs::path& p) {
    // Binary mode keeps carriage returns, so two files compare equal only when they match byte for
    // byte.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Set_R8(Array_R8& a, std::initializer_list<double> v) {
    // The array gets exactly the length of the list, and its items count from 1. Coordinates are
    // given as x, y, z triples, so three points make nine values.
    Array_Alloc_R8(a, static_cast<int>(v.size()));
    int i = 1;
    for (double x : v) a(i++) = x;
}

void Set_I4(Array_I4& a, std::initializer_list<std::int32_t> v) {
    // Flags come four to a node or point, so three nodes need twelve values.
    Array_Alloc_I4(a, static_cast<int>(v.size()));
    int i = 1;
    for (std::int32_t x : v) a(i++) = x;
}

void Name(Fixed_Text<80>& field, std::uint8_t& set, std::string_view text) {
    field.Set(text);
    // A text shorter than 80 gets a zero byte right behind it: "Spring set" has 10 characters and
    // the byte goes to C[10]. A text of 80 or more leaves no room, and the test keeps the write
    // inside the field.
    if (text.size() < 80) field.C[text.size()] = '\0';
    set = 1;
}

// Workpieces of each shape kind, holding only what the file carries (the rest at its defaults).
PM2D_Workpiece Workpiece_Of_Kind(int kind, bool several) {
    // The round trip compares with exact equality, and reals are written with nine significant
    // digits. A value added here must fit in those digits, as 30.125 and -1.5e-3 do; 1.0 / 3 would
    // come back changed.
    PM2D_Workpiece p;
    p.Kind = kind;
    Name(p.Name, p.Name_Set, "Billet " + std::to_string(kind) + " hot end");
    switch (kind) {
    case 1:
        // The four sizes differ in sign and exponent, so swapped values or a lost sign would show.
        p.Dim[0] = 10.5;
        p.Dim[1] = 20.25;
        p.Dim[2] = -1.5e-3;
        p.Dim[3] = 4.0e12;
        break;
    case 2:
    case 3:
        p.Dim0 = 31.75;
        break;
    case 4:
        p.nPoint = 3;
        p.Point_Param1 = 100;
        p.Point_Param2 = 1000;
        Set_R8(p.Point_XYZ, {0, 0, 0, 12.5, 0, 0.25, 12.5, 30.125, 0});
        // The file carries two flags per point. The third and fourth of each group stay 0 because
        // that is what a read gives back; the -4 checks that a sign survives.
        Set_I4(p.Point_Flag, {1, 2, 0, 0, 3, -4, 0, 0, 5, 6, 0, 0});
        break;
    case 5:
        p.nPoint = 3;
        Set_R8(p.Point_XYZ, {1.5, 2.5, 0, -3.5, 4.5, 0, -3.5, 9.5, 0});
        // Twelve zeros and not an empty array, since the comparison also checks the count. The two
        // point parameters stay at their defaults for this kind.
        Set_I4(p.Point_Flag, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        break;
    default:
        break;
    }
    p.Ctrl_I[0] = 10;
    p.Ctrl_I[1] = -12;
    p.Ctrl_I[2] = 30;
    p.Ctrl_I[3] = 40;
    // The six real settings are stored when the model has more than one workpiece. For a single
    // one they must stay at their defaults here, or the comparison would fail. With kind 4 the
    // last one is 0.5 * 6 * 4 = 12.
    if (several) {
        for (int i = 0; i < 6; ++i) p.Ctrl_R[i] = 0.5 * (i + 1) * kind;
    }
    return p;
}

// A die of the given press and die kinds, holding only what the file carries.
PM2D_Die Die_Of(int index, int press_kind, int die_kind, int problem) {
    PM2D_Die d;
    d.Index = index;
    // Stage and side vary with the number: dies 1 and 2 are in stage 1, dies 3 to 5 in stage 2,
    // and odd dies have side 1, even ones side 2. A die read into the wrong place would differ in
    // these fields.
    d.Stage_No = 1 + index / 3;
    d.Side = index % 2 == 1 ? 1 : 2;
    d.Die_Kind = die_kind;
    d.Friction_Set = 2;
    d.nOutline = d.nOutline_ID = 3;
    // Gives 1, 7, 14, 21, 28, 35: six different values, so a swap in the settings line is seen.
    for (int i = 0; i < 6; ++i) d.Die_Ctrl[i] = i == 0 ? 1 : i * 7;
    Set_I4(d.Outline_ID, {1, -2, 3});
    Set_R8(d.Outline_XYZ, {0, 10, 0, 20.5, 10, 0, 20.5, 40.75, 0});
    Name(d.Name, d.Name_Set, "Upper die " + std::to_string(index));
    d.nModel_Node = 3;
    d.Model_Option1 = 100;
    d.Model_Option2 = 1000;
    Set_R8(d.Model_XYZ, {0, 10, 0, 20.5, 10, 0, 20.5, 40.75, 0});
    // The middle node has four flags of its own. The outer two carry 100, 1, 0, 100, the same
    // values the reader gives to nodes it derives from an outline, so the middle one shows that
    // the flags really come from the file.
    Set_I4(d.Model_Flag, {100, 1, 0, 100, 7, 8, 9, 10, 100, 1, 0, 100});
    Name(d.Friction_Name, d.Friction_Name_Set, "Shear 0.1");
    d.Friction[0] = 0.1;
    d.Friction[1] = 0.05;
    d.Friction[2] = 0.3;
    d.Friction[3] = 1.0e7;
    d.Friction[4] = 1.0e15;
    Name(d.Press_Name, d.Press_Name_Set, "Press " + std::to_string(press_kind));
    d.Press_Kind = press_kind;
    // Fills row k of column c with 1.5 * k + 10 * c, so each cell tells its place: row 2 of the
    // third column holds 3 + 20 = 23. The fifth column gets its rows but no values, because the
    // file does not store it.
    auto table = [&](int rows) {
        d.nPress_Row = rows;
        for (int c = 0; c < 5; ++c) {
            Array_Alloc_R8(d.Press_Col[c], rows);
            for (int k = 1; k <= rows && c < 4; ++k) d.Press_Col[c](k) = 1.5 * k + 10 * c;
        }
    };
    switch (press_kind) {
    case 1:
    case 3:
    case 4:
        table(1);
        // Kinds 3 and 4 keep their data in Press_A and Press_B or in Press_C. The reader still
        // gives them a table of one row, so the expected model needs that row, filled with zeros.
        if (press_kind != 1)
            d.Press_Col[0](1) = d.Press_Col[1](1) = d.Press_Col[2](1) = d.Press_Col[3](1) = 0;
        break;
    case 2:
    case 102:
        table(3);
        break;
    case -2:
        table(2);
        break;
    default:
        break;
    }
    if (press_kind == -2) {
        d.Press_Extra[0] = 12.5;
        d.Press_Extra[1] = -1.25;
        d.Press_Extra[2] = 3.0e-5;
    }
    // The two counts must be positive here: zero or less is written as 10 and 5 and would not come
    // back as set.
    if (press_kind == 3) {
        d.Press_A[0] = 2500;
        d.Press_A[1] = 0.75;
        for (int i = 0; i < 5; ++i) d.Press_B[i] = 1.25 * (i + 1);
        d.Press_N1 = 7;
        d.Press_N2 = 3;
    }
    if (press_kind == 4)
        for (int i = 0; i < 6; ++i) d.Press_C[i] = 100.5 + i;
    // Press_D_First is not set, as the file has no place for it; Expect_Same_Model puts in the
    // value the reader gives.
    if (press_kind == 102) {
        d.Press_D_Value = 0.625;
        d.Press_D_Index = -1;
        d.Press_D_Int[0] = 2;
        d.Press_D_Int[1] = 4;
        d.Press_D_Int[2] = 3;
    }
    if (die_kind == -1 || die_kind == 16 || die_kind == 17) Name(d.Type_Name, d.Type_Name_Set, "Spring set");
    if (die_kind == -1 || die_kind == 16) {
        d.Type16[0] = 1.5;
        // For die kind 16 a negative second value announces the table that follows, so it goes
        // with the rows set below. Kind -1 has no table and takes the positive value.
        d.Type16[1] = die_kind == 16 ? -2.5 : 2.5;
        d.Type16[2] = 3.5;
        d.Type16[3] = 4.5;
    }
    if (die_kind == 16) {
        d.Type16_N = 2;
        d.nType_Row = 2;
        Set_R8(d.Type_X, {0.5, 1.5});
        Set_R8(d.Type_Y, {100, 250.5});
    }
    if (die_kind == 17) {
        for (int i = 0; i < 10; ++i) d.Type17[i] = 0.25 * (i + 1);
        d.Type17_N1 = 0;
        d.Type17_N2 = 2;
        d.nType_Row = 3;
        Set_R8(d.Type_X, {0, 1, 2});
        // The last value needs an exponent of three digits, the widest real in these models, and
        // must still be told apart from the number before it.
        Set_R8(d.Type_Y, {10, 20, 1.0e-120});
    }
    if (problem == 1 || problem == 2) {
        Name(d.Material_Name, d.Material_Name_Set, "SKD61");
        d.Material[0] = 150;
        d.Material[1] = 210000;
        d.Material[2] = 0.3;
        d.Material[3] = 1.2e-5;
    }
    // The two tables have different lengths, 2 and 1, so reading one in place of the other would
    // show in the counts. Only a coupled run, problem 2, carries these tables and the heat line.
    if (problem == 2) {
        d.nMat_Row1 = 2;
        Set_R8(d.Mat1_X, {20, 600});
        Set_R8(d.Mat1_Y, {0.025, 0.03});
        d.nMat_Row2 = 1;
        Set_R8(d.Mat2_X, {20});
        Set_R8(d.Mat2_Y, {0.0036});
        Name(d.Heat_Name, d.Heat_Name_Set, "Die heat");
        d.Heat_Int = 1;
        d.Heat_Value = 0.02;
    }
    return d;
}

// A model of the given workpieces and dies (press kind, die kind).
PM2D_SIF Q2dsif_Roundtrip_Model_Of(int problem, int simulation, const std::vector<int>& kinds,
                                   const std::vector<std::pair<int, int>>& dies) {
    // Builds a consistent model: the counts, the kind code and the lists must agree, because the
    // writer and the comparison rely on them.
    PM2D_SIF s;
    s.Problem = problem;
    s.Simulation = simulation;
    const int n = static_cast<int>(kinds.size());
    s.nWorkpiece = n;
    // A single workpiece is announced by its own kind, several by 10000 + 100 * n, so four give
    // 10400; an empty list gives 0. With several, the code no longer tells the kinds, and each
    // workpiece must bring back its own.
    s.Workpiece_Kind = n == 1 ? kinds[0] : n > 1 ? 10000 + 100 * n : 0;
    s.Workpiece_Data.Alloc(n);
    for (int i = 1; i <= n; ++i) s.Workpiece_Data(i) = Workpiece_Of_Kind(kinds[i - 1], n > 1);
    if (problem == 2) {
        s.nMat_Table1 = 3;
        Set_R8(s.Mat_Table1_X, {20, 500, 1000});
        Set_R8(s.Mat_Table1_Y, {0.045, 0.035, 0.028});
        s.nMat_Table2 = 2;
        Set_R8(s.Mat_Table2_X, {20, 1000});
        Set_R8(s.Mat_Table2_Y, {0.0035, 0.0052});
    }
    s.nDie = static_cast<int>(dies.size());
    s.Die_Data.Alloc(s.nDie);
    // Dies are numbered from 1, while the vector of kinds counts from 0. The numbers are positive
    // here and come back negative from a file.
    for (int i = 1; i <= s.nDie; ++i)
        s.Die_Data(i) = Die_Of(i, dies[i - 1].first, dies[i - 1].second, problem);
    return s;
}

void Q2dsif_Roundtrip_Expect_Same(const Array_R8& a, const Array_R8& b, const char* what) {
    // Stops before the loop when the counts differ, as the shorter array has no item to compare.
    // The ASSERT ends this helper, and the caller goes on to the next field.
    ASSERT_EQ(a.Count(), b.Count()) << what;
    for (int i = 1; i <= a.Count(); ++i) EXPECT_EQ(a(i), b(i)) << what << "(" << i << ")";
}

void Q2dsif_Roundtrip_Expect_Same(const Array_I4& a, const Array_I4& b, const char* what) {
    ASSERT_EQ(a.Count(), b.Count()) << what;
    for (int i = 1; i <= a.Count(); ++i) EXPECT_EQ(a(i), b(i)) << what << "(" << i << ")";
}

// For plain arrays. Both must have the same length N to compile, so no count is checked at run
// time; the message counts from 1 like the other overloads.
template <class T, std::size_t N>
void Q2dsif_Roundtrip_Expect_Same(const T (&a)[N], const T (&b)[N], const char* what) {
    for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(a[i], b[i]) << what << "(" << i + 1 << ")";
}

template <std::size_t L>
void Q2dsif_Roundtrip_Expect_Same(const Fixed_Text<L>& a, std::uint8_t sa, const Fixed_Text<L>& b,
                                  std::uint8_t sb, const char* what) {
    // The text and its set mark are checked apart: a name can come back with the right text and
    // still be marked as not given.
    EXPECT_TRUE(a == b) << what << ": '" << a.View() << "' against '" << b.View() << "'";
    EXPECT_EQ(sa, sb) << what << " set";
}

// These macros need the names e (expected) and a (actual) in the function that uses them. The
// field name becomes the failure text, and SAME_NAME also builds the name of the set mark by
// adding _Set. They are undefined again after the last comparison.
#define SAME(field) Q2dsif_Roundtrip_Expect_Same(e.field, a.field, #field)
#define SAME_NAME(field) Q2dsif_Roundtrip_Expect_Same(e.field, e.field##_Set, a.field, a.field##_Set, #field)
#define EQ(field) EXPECT_EQ(e.field, a.field) << #field

void Expect_Same_Workpiece(const PM2D_Workpiece& e, const PM2D_Workpiece& a) {
    SAME_NAME(Name);
    EQ(Kind);
    SAME(Dim);
    EQ(Dim0);
    // The file does not carry this field, nor Area below. They are compared all the same, so a
    // value left over from the model held before the read would be found.
    EQ(Point_Aux);
    EQ(nPoint);
    EQ(Point_Param1);
    EQ(Point_Param2);
    SAME(Point_XYZ);
    SAME(Point_Flag);
    EQ(Area);
    SAME(Ctrl_I);
    SAME(Ctrl_R);
}

void Expect_Same_Die(const PM2D_Die& e, const PM2D_Die& a) {
    EQ(Index);
    EQ(Stage_No);
    EQ(Side);
    EQ(Die_Kind);
    EQ(Friction_Set);
    EQ(nOutline);
    SAME(Die_Ctrl);
    EQ(nOutline_ID);
    SAME(Outline_ID);
    SAME(Outline_XYZ);
    SAME_NAME(Name);
    EQ(nModel_Node);
    EQ(Model_Option1);
    EQ(Model_Option2);
    EQ(Model_Area);
    SAME(Model_XYZ);
    SAME(Model_Flag);
    SAME_NAME(Friction_Name);
    SAME(Friction);
    SAME_NAME(Press_Name);
    EQ(Press_Kind);
    EQ(nPress_Row);
    // Each column is an array with its own count, so the columns go one by one to the overload
    // that checks counts and items. The fifth is included although the file leaves it out.
    for (int c = 0; c < 5; ++c) Q2dsif_Roundtrip_Expect_Same(e.Press_Col[c], a.Press_Col[c], "Press_Col");
    SAME(Press_Extra);
    SAME(Press_A);
    SAME(Press_B);
    EQ(Press_N1);
    EQ(Press_N2);
    SAME(Press_C);
    EQ(Press_D_Value);
    EQ(Press_D_Index);
    EQ(Press_D_First);
    SAME(Press_D_Int);
    SAME_NAME(Type_Name);
    SAME(Type16);
    SAME(Type17);
    EQ(Type17_N1);
    EQ(Type17_N2);
    EQ(Type16_N);
    EQ(nType_Row);
    SAME(Type_X);
    SAME(Type_Y);
    SAME_NAME(Material_Name);
    SAME(Material);
    EQ(nMat_Row1);
    SAME(Mat1_X);
    SAME(Mat1_Y);
    EQ(nMat_Row2);
    SAME(Mat2_X);
    SAME(Mat2_Y);
    SAME_NAME(Heat_Name);
    EQ(Heat_Int);
    EQ(Heat_Value);
}

void Expect_Same_Model(const PM2D_SIF& e, const PM2D_SIF& a) {
    EQ(Problem);
    EQ(Workpiece_Kind);
    EQ(Simulation);
    EQ(nWorkpiece);
    // The counts are asserted before the loop, which indexes both lists by the length of the
    // expected one.
    ASSERT_EQ(e.Workpiece_Data.Count(), a.Workpiece_Data.Count());
    for (int i = 1; i <= e.Workpiece_Data.Count(); ++i) {
        SCOPED_TRACE("workpiece " + std::to_string(i));
        Expect_Same_Workpiece(e.Workpiece_Data(i), a.Workpiece_Data(i));
    }
    EQ(nMat_Table1);
    SAME(Mat_Table1_X);
    SAME(Mat_Table1_Y);
    EQ(nMat_Table2);
    SAME(Mat_Table2_X);
    SAME(Mat_Table2_Y);
    EQ(nDie);
    ASSERT_EQ(e.Die_Data.Count(), a.Die_Data.Count());
    for (int i = 1; i <= e.Die_Data.Count(); ++i) {
        SCOPED_TRACE("die " + std::to_string(i));
        // The first die of a slave link is not in the file: the reader gives the die itself.
        PM2D_Die expected = e.Die_Data(i);
        // The sixth die with press kind 102 is thus expected to name 6 as its first die. The
        // change is made on a copy, so the model passed in stays as it was.
        if (expected.Press_Kind == 102) expected.Press_D_First = i;
        Expect_Same_Die(expected, a.Die_Data(i));
    }
}

#undef SAME
#undef SAME_NAME
#undef EQ

// Shares the global PM2D with the code under test, hence the freeing on both sides of a test. The
// recorder is a member and lives as long as the test, so a check for no boxes at the end covers
// every round trip made in it.
class Q2DSIF_Round_Trip : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("q2dsif_roundtrip_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        path_ = (folder_ / "case.q2dsif").string();
        PM2D_Free();
    }
    void TearDown() override {
        PM2D_Free();
        fs::remove_all(folder_);
    }

    // Writes `model`, reads it back into a record holding something else, and compares; the
    // dies come back with their numbers negated. Then the record read is written again and must
    // give the same file.
    void Round_Trip(const PM2D_SIF& model) {
        PM2D.SIF = model;
        // A version other than 60 shows that writing brings the control record up to the layout
        // just written. The read below depends on it, as the version decides which reader is used.
        PM2D.SCF.Version = 12;
        ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "W"));
        EXPECT_EQ(PM2D.SCF.Version, 60);
        const std::string first = Q2dsif_Roundtrip_Read_File(path_);

        // Coupled, with two workpieces, material tables and a die of kind 17, so lists and tables
        // that the read failed to replace would stand out in the comparison.
        PM2D.SIF = Q2dsif_Roundtrip_Model_Of(2, 2, {4, 5}, {{2, 17}}); // something else to be replaced
        ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "R"));
        PM2D_SIF expected = model;
        // A negative die number in the file announces that model lines follow, so die 1 is
        // written, and read, as -1.
        for (PM2D_Die& d : expected.Die_Data) d.Index = -d.Index;
        Expect_Same_Model(expected, PM2D.SIF);

        // The record now holds negative die numbers. The same file must result, so the writer has
        // to give -1 for both 1 and -1.
        ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "W"));
        EXPECT_EQ(Q2dsif_Roundtrip_Read_File(path_), first);
    }

    fs::path folder_;
    std::string path_;
    Scoped_Hook_Recorder rec_;
};

TEST_F(Q2DSIF_Round_Trip, OneWorkpieceOfEachShapeKind) {
    // A single workpiece each time, so the kind itself stands in the first line, and the file has
    // no real settings.
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        Round_Trip(Q2dsif_Roundtrip_Model_Of(1, 1, {kind}, {{1, 1}}));
    }
    EXPECT_TRUE(rec_.Boxes.empty());
}

TEST_F(Q2DSIF_Round_Trip, SeveralWorkpiecesKeepTheirKindsAndSettings) {
    const PM2D_SIF model = Q2dsif_Roundtrip_Model_Of(1, 2, {1, 4, 5, 2}, {{2, 1}, {1, 1}});
    EXPECT_EQ(model.Workpiece_Kind, 10400);
    Round_Trip(model);
    EXPECT_EQ(PM2D.SIF.nWorkpiece, 4);
    // The last of the six real settings of the second workpiece, which has kind 4: 0.5 * 6 * 4 =
    // 12.
    EXPECT_EQ(PM2D.SIF.Workpiece_Data(2).Ctrl_R[5], 0.5 * 6 * 4);
}

TEST_F(Q2DSIF_Round_Trip, EveryPressKindAndDieKindInACoupledRun) {
    // Every press kind with every die kind that carries die-type lines, with the workpiece
    // material tables and the die material and heat data of a coupled run.
    std::vector<std::pair<int, int>> dies;
    // Seven press kinds times four die kinds make 28 dies in one file. Each die block starts where
    // the one before ended, so one line too many or too few in any combination upsets the dies
    // after it.
    for (int press : {1, 2, -2, 3, 4, 102, 0})
        for (int die : {1, -1, 16, 17}) dies.push_back({press, die});
    Round_Trip(Q2dsif_Roundtrip_Model_Of(2, 1, {4}, dies));
    EXPECT_TRUE(rec_.Boxes.empty());
}

TEST_F(Q2DSIF_Round_Trip, DieKind16WithoutDistanceForceTable) {
    PM2D_SIF model = Q2dsif_Roundtrip_Model_Of(1, 2, {2}, {{2, 16}});
    PM2D_Die& d = model.Die_Data(1);
    d.Type16[1] = 0.5; // not negative: no count line and no table
    d.Type16_N = 0;
    d.nType_Row = 0;
    // The arrays are emptied together with the count, because the comparison expects the empty
    // arrays that a read without a table leaves.
    Array_Free_R8(d.Type_X);
    Array_Free_R8(d.Type_Y);
    Round_Trip(model);
}

TEST_F(Q2DSIF_Round_Trip, NoWorkpieceAndNoDie) {
    Round_Trip(Q2dsif_Roundtrip_Model_Of(1, 1, {}, {}));
    PM2D_SIF kept = Q2dsif_Roundtrip_Model_Of(1, 1, {}, {});
    // With the rule 10000 + 100 * n the remainder 50 is less than one workpiece, so the list stays
    // empty while the code itself must survive.
    kept.Workpiece_Kind = 10050; // announces no record and is kept
    Round_Trip(kept);
}

TEST_F(Q2DSIF_Round_Trip, HammerPressKeepsEverythingWritten) {
    // Counts of blows that are not positive are written as the solver's defaults 10 and 5; the
    // whole second line comes back, so a rewrite writes the same values.
    PM2D_SIF model = Q2dsif_Roundtrip_Model_Of(1, 2, {1}, {{3, 1}});
    // Zero and a negative number cover both ways of not being positive.
    model.Die_Data(1).Press_N1 = 0;
    model.Die_Data(1).Press_N2 = -4;
    PM2D.SIF = model;
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "W"));
    const std::string text = Q2dsif_Roundtrip_Read_File(path_);
    // The first two numbers are the fourth and fifth value of Press_B, 1.25 * 4 and 1.25 * 5. The
    // line end in the search text makes sure that the counts close the line.
    EXPECT_NE(text.find("  5.00000000E+00  6.25000000E+00      10       5\r\n"), std::string::npos) << text;
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "R"));
    const PM2D_Die& d = PM2D.SIF.Die_Data(1);
    EXPECT_EQ(d.Press_B[4], 6.25);
    EXPECT_EQ(d.Press_N1, 10);
    EXPECT_EQ(d.Press_N2, 5);
}

TEST_F(Q2DSIF_Round_Trip, WhatTheFileDoesNotCarryComesBackAtItsDefaults) {
    PM2D_SIF model = Q2dsif_Roundtrip_Model_Of(1, 2, {4}, {{102, 1}});
    PM2D_Workpiece& p = model.Workpiece_Data(1);
    p.Point_Aux = 9;
    p.Area = 12.5;
    p.Ctrl_R[2] = 7.0; // one workpiece: its real settings are not stored
    // The third flag of the first point; the point line has room for two.
    p.Point_Flag(3) = 77;
    PM2D_Die& d = model.Die_Data(1);
    d.Model_Area = 3.5;
    d.Press_D_First = 6;
    d.Press_Col[4](1) = 9.0; // the fifth press column is not stored
    PM2D.SIF = model;
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "W"));
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "R"));
    const PM2D_Workpiece& rp = PM2D.SIF.Workpiece_Data(1);
    EXPECT_EQ(rp.Point_Aux, 0);
    EXPECT_EQ(rp.Area, 0.0);
    // 20 is the default of this setting, so the 7 set above was not written.
    EXPECT_EQ(rp.Ctrl_R[2], 20.0);
    EXPECT_EQ(rp.Point_Flag(3), 0);
    const PM2D_Die& rd = PM2D.SIF.Die_Data(1);
    EXPECT_EQ(rd.Model_Area, 0.0);
    EXPECT_EQ(rd.Press_D_First, 1); // the die's own running number
    EXPECT_EQ(rd.Press_Col[4](1), 0.0);
    EXPECT_EQ(rd.Heat_Int, 1); // a flow run carries no die heat data
}

TEST_F(Q2DSIF_Round_Trip, TabularPressOfOneRowWritesExactlyOneRow) {
    // Kind 1 has no count line: a table of any other length still gives one row, so the readers
    // and the solver stay in step.
    for (int rows : {0, 3}) {
        PM2D_SIF model = Q2dsif_Roundtrip_Model_Of(1, 2, {2}, {{1, 1}});
        PM2D_Die& d = model.Die_Data(1);
        d.nPress_Row = rows;
        // The columns are resized along with the count to keep the die consistent: none, or three
        // rows of which the first still holds the values of Die_Of.
        for (Array_R8& c : d.Press_Col) Array_Resize_R8(c, rows);
        PM2D.SIF = model;
        ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "W"));
        ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "R")) << rows;
        const PM2D_Die& r = PM2D.SIF.Die_Data(1);
        EXPECT_EQ(r.nPress_Row, 1);
        // An empty table is written as a row of zeros. Of three rows the first is taken, whose
        // first column is 1.5 * 1 + 10 * 0 = 1.5.
        EXPECT_EQ(r.Press_Col[0](1), rows == 0 ? 0.0 : 1.5);
        EXPECT_EQ(r.Name.View(), "Upper die 1"); // the rest of the die stays in step
        // The material line comes after the press row in the file, so a second row, or a missing
        // one, would be read in its place.
        EXPECT_EQ(r.Material_Name.View(), "SKD61");
    }
}

TEST_F(Q2DSIF_Round_Trip, DieWithoutNumberGetsItsModelFromTheOutline) {
    // A die numbered 0 cannot announce its model lines; it is written without them and read
    // back with the model derived from its outline, the dies after it intact.
    PM2D_SIF model = Q2dsif_Roundtrip_Model_Of(1, 2, {2}, {{1, 1}, {2, 1}});
    // Zero has no sign, so the negative number that announces model lines cannot be formed.
    model.Die_Data(1).Index = 0;
    PM2D.SIF = model;
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "W"));
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(path_, "R"));
    // The outline has three points well apart from each other, and each becomes a node.
    EXPECT_EQ(PM2D.SIF.Die_Data(1).nModel_Node, 3);
    EXPECT_EQ(PM2D.SIF.Die_Data(1).Model_Option2, 1000);
    // The second die still has its number and its three press rows, so the reader did not look for
    // model lines in the first.
    EXPECT_EQ(PM2D.SIF.Die_Data(2).Index, -2);
    EXPECT_EQ(PM2D.SIF.Die_Data(2).nPress_Row, 3);
}

TEST(Q2DSIF_Writer, LayoutOfASmallModel) {
    // This test has no fixture, so it clears the record itself, here and at the end. The writer
    // takes its data from PM2D, which is why the model is built in place.
    PM2D_Free_SIF();
    PM2D_SIF& s = PM2D.SIF;
    s.Problem = 1;
    s.Workpiece_Kind = 1;
    s.Simulation = 2;
    s.nWorkpiece = 1;
    s.Workpiece_Data.Alloc(1);
    PM2D_Workpiece& p = s.Workpiece_Data(1);
    p.Kind = 1;
    p.Dim[0] = 10;
    p.Dim[1] = 20;
    Name(p.Name, p.Name_Set, "Billet");
    p.Ctrl_I[0] = 1;
    p.Ctrl_I[1] = 2;
    p.Ctrl_I[2] = 3;
    p.Ctrl_I[3] = 4;
    s.nDie = 1;
    s.Die_Data.Alloc(1);
    PM2D_Die& d = s.Die_Data(1);
    d.Index = 1;
    d.Stage_No = 1;
    d.Side = 1;
    d.Die_Kind = 16;
    d.nOutline = d.nOutline_ID = 3;
    d.Die_Ctrl[0] = 1;
    Set_I4(d.Outline_ID, {-1, 2, 3});
    Set_R8(d.Outline_XYZ, {0, 5, 0, 10, 5, 0, 10, 15, 0});
    d.nModel_Node = 3;
    d.Model_Option1 = 100;
    d.Model_Option2 = 1000;
    Name(d.Name, d.Name_Set, "Punch");
    Set_R8(d.Model_XYZ, {0, 5, 0, 10, 5, 0, 10, 15, 0});
    Set_I4(d.Model_Flag, {100, 1, 0, 100, 100, 1, 0, 100, 100, 1, 0, 100});
    d.Friction[0] = 0.1;
    d.Friction[3] = 1.0e7;
    d.Friction[4] = 1.0e15;
    Name(d.Friction_Name, d.Friction_Name_Set, "F1");
    d.Press_Kind = 3;
    Name(d.Press_Name, d.Press_Name_Set, "Hammer");
    d.Press_A[0] = 1;
    d.Press_A[1] = 2;
    // Gives 3 to 7. Press_N1 and Press_N2 are left unset, so the expected hammer line ends in 10
    // and 5.
    for (int i = 0; i < 5; ++i) d.Press_B[i] = 3 + i;
    d.Type16[0] = 1;
    // The negative value brings in the count line and the one table row after the "Spring" line.
    d.Type16[1] = -2;
    d.Type16[2] = 3;
    d.Type16[3] = 4;
    d.Type16_N = 1;
    d.nType_Row = 1;
    Set_R8(d.Type_X, {0.5});
    Set_R8(d.Type_Y, {100});
    Name(d.Type_Name, d.Type_Name_Set, "Spring");
    d.Material[0] = 20;
    d.Material[1] = 210000;
    d.Material[2] = 0.3;
    d.Material[3] = 1.2e-5;
    Name(d.Material_Name, d.Material_Name_Set, "SKD61");

    std::ostringstream out;
    std::int32_t row = 0;
    Q2DSIF_Write(out, row);
    const std::string B8(8, ' ');
    // The exact text, since column positions matter as much as values: integers take 8 columns,
    // reals 16, and a name follows 8 blanks. The die set up as number 1 appears as -1 because its
    // model lines follow.
    const std::vector<std::string> lines = {
        "",
        "       1       1       2",
        "",
        B8 + "  1.00000000E+01  2.00000000E+01  0.00000000E+00  0.00000000E+00" + B8 + "Billet",
        "",
        "       1       2       3       4",
        "",
        "",
        "       1",
        "",
        "",
        "      -1       1       1      16       0       3",
        "       1       0       0       0       0       0",
        "      -1  0.00000000E+00  5.00000000E+00  0.00000000E+00",
        "       2  1.00000000E+01  5.00000000E+00  0.00000000E+00",
        "       3  1.00000000E+01  1.50000000E+01  0.00000000E+00",
        "       3     100    1000" + B8 + "Punch",
        "       1  0.00000000E+00  5.00000000E+00  0.00000000E+00     100       1       0     100",
        "       2  1.00000000E+01  5.00000000E+00  0.00000000E+00     100       1       0     100",
        "       3  1.00000000E+01  1.50000000E+01  0.00000000E+00     100       1       0     100",
        B8 + "  1.00000000E-01  0.00000000E+00  0.00000000E+00  1.00000000E+07  1.00000000E+15" + B8 + "F1",
        "       3" + B8 + "Hammer",
        B8 + "  1.00000000E+00  2.00000000E+00",
        B8 + "  3.00000000E+00  4.00000000E+00  5.00000000E+00  6.00000000E+00  7.00000000E+00      10       "
             "5",
        B8 + "  1.00000000E+00 -2.00000000E+00  3.00000000E+00  4.00000000E+00" + B8 + "Spring",
        B8 + "       1       1",
        B8 + "       1  5.00000000E-01  1.00000000E+02",
        "",
        B8 + "  2.00000000E+01  2.10000000E+05  3.00000000E-01  1.20000000E-05" + B8 + "SKD61",
    };
    std::string expected;
    for (const std::string& l : lines) expected += l + "\r\n";
    EXPECT_EQ(out.str(), expected);
    // The writer counts every line of text, blank ones included, 29 here, whereas the row reported
    // by a failed read counts read statements.
    EXPECT_EQ(row, static_cast<std::int32_t>(lines.size()));
    PM2D_Free_SIF();
}

} // namespace
