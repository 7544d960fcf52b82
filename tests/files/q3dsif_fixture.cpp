/*
 * Builds sample simulation records, compares two such records field by field and runs the file
 * writer into a string. Sample_SIF fills its dies from Sample_Die and then overrides single dies
 * with the press and type data of their kind, so the general fill has to come first. Expect_Same
 * goes down through the workpieces, dies and symmetry planes, and failures name the record and
 * field. Write_Text works on the shared PM3D.SIF, because the writer takes its record from there,
 * and puts the earlier content back afterwards.
 */
#include "tests/files/q3dsif_fixture.h"

#include "files/q3dsif_writer.h"
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace q3dsif_test {

// Elements are filled from index 1, so R8({20, 600}) gives a(1) = 20 and a(2) = 600. An empty list
// allocates zero elements and skips the loop.
Array_R8 R8(std::initializer_list<double> v) {
    Array_R8 a;
    a.Alloc(static_cast<int>(v.size()));
    int k = 1;
    for (double x : v) a(k++) = x;
    return a;
}

Array_I4 I4(std::initializer_list<std::int32_t> v) {
    Array_I4 a;
    a.Alloc(static_cast<int>(v.size()));
    int k = 1;
    for (std::int32_t x : v) a(k++) = x;
    return a;
}

// Coordinates are stored x, y, z per node, and conn holds four entries per element, with 0 as the
// fourth entry of the triangle. With shift 10, node 3 is (11.5, 2.25, 0) and node 4 is (10, 2.25,
// -0.125).
void Tiny_Surface(double shift, std::int32_t& n_node, std::int32_t& n_elem, Array_R8& xyz, Array_I4& conn) {
    n_node = 4;
    n_elem = 2;
    xyz = R8({shift, 0, 0, shift + 1.5, 0, 0, shift + 1.5, 2.25, 0, shift, 2.25, -0.125});
    conn = I4({3, 2, 1, 0, 1, 2, 3, 4});
}

namespace {

// A zero byte goes right after a non-empty text that is shorter than the field: "SKD61" in 80
// characters gets it at C[5]. Expect_Text compares the whole field, so this byte counts when
// records are compared.
template <std::size_t L> Fixed_Text<L> Text(std::string_view s) {
    Fixed_Text<L> t;
    t.Set(s);
    if (!s.empty() && s.size() < L) t.C[s.size()] = '\0';
    return t;
}

// An empty text still overwrites the field but clears the flag, so the flag tells whether a name
// is present.
void Name(Fixed_Text<80>& field, std::uint8_t& set, std::string_view s) {
    field = Text<80>(s);
    set = s.empty() ? 0 : 1;
}

// Column 1 takes the speed times the row number, the other columns 0.5 * c + k. Three rows at
// speed 1.5 give 1.5, 3, 4.5 in column 1 and 2, 3, 4 in column 2.
void Press_Table(Q3DSIF_Surface& s, int rows, double speed) {
    s.nPress_Row = rows;
    for (int c = 0; c < 5; ++c) {
        s.Press_Col[c].Alloc(rows);
        for (int k = 1; k <= rows; ++k) s.Press_Col[c](k) = c == 1 ? speed * k : 0.5 * c + k;
    }
}

// Many values are derived from i, so a die that lands in the wrong slot differs from the expected
// one. The type fields and press tables stay at their defaults here; Sample_SIF adds them.
Q3DSIF_Die Sample_Die(int i, std::int32_t press_kind) {
    Q3DSIF_Die d;
    d.Index = i;
    d.Stage = i <= 4 ? 1 : 2;
    d.Side = i % 2 == 1 ? 1 : 2;
    d.Die_Kind = 1;
    d.Friction_Set = 1;
    Tiny_Surface(10.0 * i, d.nNode, d.nElem, d.XYZ, d.Conn);
    // The model surface lies 0.5 further in x than the contact surface, so mixing up the two
    // shows: for die 2 they start at 20 and 20.5.
    Tiny_Surface(10.0 * i + 0.5, d.nModel_Node, d.nModel_Elem, d.Model_XYZ, d.Model_Conn);
    for (int j = 0; j < 6; ++j) d.Ref[j] = d.Model_Ref[j] = i + 0.25 * j;
    // The name of die 2 contains a comma and a semicolon, which a reader that splits the line at
    // separators could cut short.
    Name(d.Name, d.Name_Set, i == 2 ? "upper die, left; second" : "die " + std::to_string(i));
    d.Model_Opt2 = 5000 + i;
    // Die 5 has no friction name, so its flag stays at the default.
    if (i != 5) Name(d.Friction_Name, d.Friction_Name_Set, "friction " + std::to_string(i));
    d.Friction[0] = 0.125 * i;
    d.Friction[1] = 0.05;
    d.Friction[3] = 1.0e7;
    d.Friction[4] = 1.0e15;
    // A die without a press (kind 0) carries no press name.
    if (press_kind != 0) Name(d.Press_Name, d.Press_Name_Set, "press " + std::to_string(i));
    d.Press_Kind = press_kind;
    Name(d.Material_Name, d.Material_Name_Set, "SKD61");
    d.Material[0] = 150 + i;
    d.Material[1] = 210000;
    d.Material[2] = 0.3;
    d.Material[3] = 1.2e-5;
    d.nMat_Row1 = 2;
    d.Mat1_X = R8({20, 600});
    d.Mat1_Y = R8({0.025, 0.0325});
    d.nMat_Row2 = 1;
    d.Mat2_X = R8({20});
    d.Mat2_Y = R8({0.0036});
    // Die 3 combines an empty heat name, and thus a cleared flag, with the other Heat_Int value.
    Name(d.Heat_Name, d.Heat_Name_Set, i == 3 ? "" : "heat");
    d.Heat_Int = i == 3 ? 2 : 1;
    d.Heat_Value = 0.0035 * i;
    return d;
}

} // namespace

PM3D_SIF Sample_SIF() {
    PM3D_SIF sif;
    sif.Problem = 2;
    sif.nWorkpiece = 6;
    sif.Workpiece_Kind = 10600;
    sif.Symmetry_Count = 2;
    sif.Workpiece_Data.Alloc(6);
    for (int i = 1; i <= 6; ++i) {
        Q3DSIF_Workpiece& wp = sif.Workpiece_Data(i);
        wp.Kind = i;
        for (int j = 0; j < 7; ++j) wp.Ctrl[j] = 10 * i + j;
        if (i != 4) Name(wp.Name, wp.Name_Set, "workpiece " + std::to_string(i));
        if (i <= 3) {
            wp.Mesh_Option = i;
            wp.Mesh_Size[0] = 1.5;
            wp.Mesh_Size[1] = 0.75 * i;
            // Indices 0, 4 and 8 form the diagonal of a 3 by 3 matrix and get 1; the others get
            // distinct values, such as 0.625 at index 5.
            for (int j = 0; j < 9; ++j) wp.Frame[j] = j % 4 == 0 ? 1.0 : 0.125 * j;
        }
        // Kinds 1 and 3 use the four Dim values, for kind 3 these are 3, 5.5, 8 and 10.5. Kind 2
        // gets the single Dim0 below instead.
        if (i == 1 || i == 3)
            for (int j = 0; j < 4; ++j) wp.Dim[j] = 2.5 * j + i;
    }
    sif.Workpiece_Data(2).Dim0 = 12.5;
    Q3DSIF_Workpiece& surface = sif.Workpiece_Data(5);
    surface.nNode = 4;
    surface.nElem = 2;
    surface.XYZ = R8({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1});
    // A surface workpiece has three nodes per element here, not four as on the dies, and the
    // tetrahedra below have four. The array length must stay nElem times that number.
    surface.Conn = I4({3, 2, 1, 1, 2, 4});
    Q3DSIF_Workpiece& tetra = sif.Workpiece_Data(6);
    tetra.nNode = 5;
    tetra.nElem = 2;
    tetra.XYZ = R8({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1});
    tetra.Conn = I4({3, 2, 1, 4, 2, 3, 4, 5});

    sif.nMat_Table1 = 2;
    sif.Mat_Table1_X = R8({20, 1200});
    sif.Mat_Table1_Y = R8({0.045, 0.0275});
    sif.nMat_Table2 = 3;
    sif.Mat_Table2_X = R8({20, 600, 1200});
    sif.Mat_Table2_Y = R8({0.0036, 0.0048, 0.0052});

    const std::int32_t kinds[8] = {1, 2, -2, 3, 4, 102, 0, 12};
    // The negative sign is a marker, while the array holds eight records. Loops over the dies
    // therefore need Die_Data.Count(), not nDie.
    sif.nDie = -8;
    sif.Die_Data.Alloc(8);
    // The assignment replaces the whole record, so the settings for single dies below must stay
    // after this loop.
    for (int i = 1; i <= 8; ++i) sif.Die_Data(i) = Sample_Die(i, kinds[i - 1]);
    Press_Table(sif.Die_Data(1), 1, 6.0);
    Press_Table(sif.Die_Data(2), 3, 1.5);
    Press_Table(sif.Die_Data(3), 2, -0.5);
    sif.Die_Data(3).Press_Extra[0] = 4.5;
    sif.Die_Data(3).Press_Extra[2] = -1.0;
    Q3DSIF_Die& hammer = sif.Die_Data(4);
    // A hammer has no column table although its row count is 1: its numbers sit in Press_A (100,
    // 200, 300) and Press_B (0.5 to 4.5).
    hammer.nPress_Row = 1;
    for (int j = 0; j < 3; ++j) hammer.Press_A[j] = 100.0 * (j + 1);
    for (int j = 0; j < 5; ++j) hammer.Press_B[j] = 0.5 + j;
    // Both counts are below 1, the range for which the hammer line and version 13 tests expect 10
    // and 5 after reading.
    hammer.Press_N1 = 0;
    hammer.Press_N2 = -1;
    Q3DSIF_Die& crank = sif.Die_Data(5);
    crank.nPress_Row = 1;
    for (int j = 0; j < 6; ++j) crank.Press_C[j] = 7.0 + j;
    Q3DSIF_Die& slave = sif.Die_Data(6);
    Press_Table(slave, 2, 0.25);
    slave.Press_D_First = 6;
    slave.Press_D_Int[0] = 3;
    slave.Press_D_Int[1] = 5;
    slave.Press_D_Int[2] = 2;
    slave.Press_D_Index = -1;
    slave.Press_D_Value = 2.5;
    Press_Table(sif.Die_Data(8), 2, 3.0);

    Q3DSIF_Die& spring = sif.Die_Data(1);
    spring.Die_Kind = 16;
    Name(spring.Type_Name, spring.Type_Name_Set, "back pressure");
    // Gives 3, -1.5, 5, 6, 7, with one negative value among them.
    for (int j = 0; j < 5; ++j) spring.Type16[j] = j == 1 ? -1.5 : 3.0 + j;
    spring.Type16_N = 2;
    spring.nType_Row = 3;
    spring.Type_X = R8({0, 5, 10});
    spring.Type_Y = R8({100, 200, 250});
    Q3DSIF_Die& binder = sif.Die_Data(2);
    binder.Die_Kind = 17;
    Name(binder.Type_Name, binder.Type_Name_Set, "binder");
    for (int j = 0; j < 10; ++j) binder.Type17[j] = 1.0 + j;
    binder.Type17_N2 = 2;
    binder.nType_Row = 2;
    binder.Type_X = R8({0, 1});
    binder.Type_Y = R8({50, 60});
    sif.Die_Data(3).Die_Kind = 3;
    // Replaces the 1.0e15 that Sample_Die gave this die.
    sif.Die_Data(3).Friction[4] = 5000;
    crank.Die_Kind = 16; // a spring without a table
    for (int j = 0; j < 5; ++j) crank.Type16[j] = 1.0 + j;

    sif.nSymm = 2;
    sif.Symmetry_Data.Alloc(2);
    for (int k = 1; k <= 2; ++k) {
        Q3DSIF_Symm& s = sif.Symmetry_Data(k);
        s.Index = k;
        s.Stage = 1;
        s.Side = k;
        s.Die_Kind = 1;
        s.Friction_Set = 1;
        for (int j = 0; j < 6; ++j) s.Model_Ref[j] = k - 0.5 * j;
        // A symmetry plane gets a model surface only, at x = -5 and -10; its contact counts and
        // arrays keep their defaults.
        Tiny_Surface(-5.0 * k, s.nModel_Node, s.nModel_Elem, s.Model_XYZ, s.Model_Conn);
        s.Friction[0] = 0.01;
        s.Friction[3] = 1.0e7;
        s.Friction[4] = 1.0e15;
        s.Press_Kind = k;
    }
    // Speed 0 makes column 1 zero for the first plane, while the second gets 0.5 and 1.
    Press_Table(sif.Symmetry_Data(1), 1, 0.0);
    Press_Table(sif.Symmetry_Data(2), 2, 0.5);
    return sif;
}

namespace {

// A failed ASSERT_EQ leaves only this helper, so differing counts stop the element loop before it
// can index past the shorter array, and the caller goes on with its next field.
template <class T>
void Expect_Array(const Typed_Array<T>& e, const Typed_Array<T>& a, const std::string& what) {
    ASSERT_EQ(e.Count(), a.Count()) << what;
    for (int k = e.Lower(); k <= e.Upper(); ++k) EXPECT_EQ(e(k), a(k)) << what << "(" << k << ")";
}

template <class T, std::size_t N>
void Expect_Block(const T (&e)[N], const T (&a)[N], const std::string& what) {
    for (std::size_t k = 0; k < N; ++k) EXPECT_EQ(e[k], a[k]) << what << "[" << k << "]";
}

// Compares all L characters, including those after a terminator, so different padding fails as
// well.
template <std::size_t L>
void Expect_Text(const Fixed_Text<L>& e, const Fixed_Text<L>& a, const std::string& what) {
    EXPECT_EQ(std::string(e.C, L), std::string(a.C, L)) << what;
}

// These macros need variables named e, a and at in the function that uses them. The field name
// becomes part of the message, as in "Die 2: Friction[1]". Numbers are compared exactly, without a
// tolerance.
#define Q3_EQ(f) EXPECT_EQ(e.f, a.f) << at << #f
#define Q3_ARRAY(f) Expect_Array(e.f, a.f, at + #f)
#define Q3_BLOCK(f) Expect_Block(e.f, a.f, at + #f)
#define Q3_TEXT(f) Expect_Text(e.f, a.f, at + #f)

// Serves dies and symmetry planes alike. A field added to the record is not checked until it gets
// a line here.
void Expect_Surface(const Q3DSIF_Surface& e, const Q3DSIF_Surface& a, const std::string& at) {
    Q3_EQ(Index);
    Q3_EQ(Stage);
    Q3_EQ(Side);
    Q3_EQ(Die_Kind);
    Q3_EQ(Friction_Set);
    Q3_EQ(nNode);
    Q3_EQ(nElem);
    Q3_ARRAY(XYZ);
    Q3_ARRAY(Conn);
    Q3_BLOCK(Ref);
    Q3_TEXT(Name);
    Q3_EQ(Name_Set);
    Q3_EQ(nModel_Node);
    Q3_EQ(nModel_Elem);
    Q3_EQ(Model_Opt1);
    Q3_EQ(Model_Opt2);
    Q3_EQ(Volume);
    Q3_ARRAY(Model_XYZ);
    Q3_ARRAY(Model_Conn);
    Q3_BLOCK(Model_Ref);
    Q3_TEXT(Friction_Name);
    Q3_EQ(Friction_Name_Set);
    Q3_BLOCK(Friction);
    Q3_TEXT(Press_Name);
    Q3_EQ(Press_Name_Set);
    Q3_EQ(Press_Kind);
    Q3_EQ(nPress_Row);
    for (int c = 0; c < 5; ++c)
        Expect_Array(e.Press_Col[c], a.Press_Col[c], at + "Press_Col" + std::to_string(c));
}

void Expect_Die(const Q3DSIF_Die& e, const Q3DSIF_Die& a, const std::string& at) {
    Expect_Surface(e, a, at);
    Q3_BLOCK(Press_Extra);
    Q3_BLOCK(Press_A);
    Q3_BLOCK(Press_B);
    Q3_EQ(Press_N1);
    Q3_EQ(Press_N2);
    Q3_BLOCK(Press_C);
    Q3_EQ(Press_D_Value);
    Q3_EQ(Press_D_Index);
    Q3_EQ(Press_D_First);
    Q3_BLOCK(Press_D_Int);
    Q3_TEXT(Type_Name);
    Q3_EQ(Type_Name_Set);
    Q3_BLOCK(Type16);
    Q3_BLOCK(Type17);
    Q3_EQ(Type17_N1);
    Q3_EQ(Type17_N2);
    Q3_EQ(Type16_N);
    Q3_EQ(nType_Row);
    Q3_ARRAY(Type_X);
    Q3_ARRAY(Type_Y);
    Q3_TEXT(Material_Name);
    Q3_EQ(Material_Name_Set);
    Q3_BLOCK(Material);
    Q3_EQ(nMat_Row1);
    Q3_ARRAY(Mat1_X);
    Q3_ARRAY(Mat1_Y);
    Q3_EQ(nMat_Row2);
    Q3_ARRAY(Mat2_X);
    Q3_ARRAY(Mat2_Y);
    Q3_TEXT(Heat_Name);
    Q3_EQ(Heat_Name_Set);
    Q3_EQ(Heat_Int);
    Q3_EQ(Heat_Value);
}

void Expect_Workpiece(const Q3DSIF_Workpiece& e, const Q3DSIF_Workpiece& a, const std::string& at) {
    Q3_TEXT(Name);
    Q3_EQ(Name_Set);
    Q3_EQ(Kind);
    Q3_BLOCK(Dim);
    Q3_EQ(Dim0);
    Q3_EQ(Mesh_Option);
    Q3_BLOCK(Mesh_Size);
    Q3_BLOCK(Frame);
    Q3_EQ(nNode);
    Q3_EQ(nElem);
    Q3_ARRAY(XYZ);
    Q3_ARRAY(Conn);
    Q3_EQ(Volume);
    Q3_BLOCK(Ctrl);
    Q3_EQ(Ctrl_Real);
}

} // namespace

// Record counts are asserted before the loops index both arrays; a mismatch ends the comparison
// there, and later groups are not looked at.
void Expect_Same(const PM3D_SIF& e, const PM3D_SIF& a) {
    const std::string at = "SIF.";
    Q3_EQ(Problem);
    Q3_EQ(Workpiece_Kind);
    Q3_EQ(Symmetry_Count);
    Q3_EQ(Workpiece_Subkind);
    Q3_EQ(nWorkpiece);
    ASSERT_EQ(e.Workpiece_Data.Count(), a.Workpiece_Data.Count());
    for (int i = 1; i <= e.Workpiece_Data.Count(); ++i)
        Expect_Workpiece(e.Workpiece_Data(i), a.Workpiece_Data(i), "Workpiece " + std::to_string(i) + ": ");
    Q3_EQ(nMat_Table1);
    Q3_ARRAY(Mat_Table1_X);
    Q3_ARRAY(Mat_Table1_Y);
    Q3_EQ(nMat_Table2);
    Q3_ARRAY(Mat_Table2_X);
    Q3_ARRAY(Mat_Table2_Y);
    Q3_EQ(nDie);
    ASSERT_EQ(e.Die_Data.Count(), a.Die_Data.Count());
    for (int i = 1; i <= e.Die_Data.Count(); ++i)
        Expect_Die(e.Die_Data(i), a.Die_Data(i), "Die " + std::to_string(i) + ": ");
    Q3_EQ(nSymm);
    ASSERT_EQ(e.Symmetry_Data.Count(), a.Symmetry_Data.Count());
    for (int i = 1; i <= e.Symmetry_Data.Count(); ++i)
        Expect_Surface(e.Symmetry_Data(i), a.Symmetry_Data(i), "Symm " + std::to_string(i) + ": ");
}

std::string Write_Text(const PM3D_SIF& sif, std::int32_t* row) {
    // Moving the current record out and back leaves the caller's PM3D.SIF as it was, even when a
    // test is in the middle of using it.
    PM3D_SIF kept = std::move(PM3D.SIF);
    PM3D.SIF = sif;
    std::ostringstream out;
    std::int32_t r = 0;
    Q3DSIF_Write(out, r);
    if (row) *row = r;
    PM3D.SIF = std::move(kept);
    return out.str();
}

// The process id keeps test processes running side by side apart, but the same name used twice in
// one process overwrites the file. Deleting it is up to the caller.
std::string Temp_File(const std::string& name, const std::string& text) {
    const std::string path = Temp_Folder() + std::to_string(::getpid()) + "_" + name;
    // Binary mode keeps the CR LF pairs unchanged. The stream is a temporary that closes at the
    // end of this statement, so the text is on disk before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string Lines(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

} // namespace q3dsif_test
