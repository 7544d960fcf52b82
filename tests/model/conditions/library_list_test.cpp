// The library browsers' entry list: its order, the names and paths it gives, and the material
// browser's answer to a selection.
#include "model/conditions/library_list.h"

#include "model/conditions/material_library_select.h"
#include "model/conditions/record_units.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_module.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// One entry as the tests write and compare it. Parent is the 1-based position of the folder that
// holds the entry, so it is valid for one order of the list alone.
struct Row {
    std::string File;
    // 0 for the root, 1 for a folder; the files in these lists carry 2 or 3.
    std::int32_t Icon;
    std::int32_t Parent;
};

// A list made by hand, entry i from rows[i - 1].
void Build(LIB_Module& lib, const std::vector<Row>& rows) {
    // The reset makes entry 1 from the root's name and gives it its icon and parent, so Icon and
    // Parent of rows[0] are not read here. at() throws on an empty table.
    LIB_List_Reset(lib, rows.at(0).File);
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        lib.File(i).Set(rows[k].File);
        // The terminator goes right behind the name, so a name given here must be shorter than the
        // field.
        lib.File(i).C[rows[k].File.size()] = '\0';
        lib.Icon(i) = rows[k].Icon;
        lib.Order(i) = i;
        lib.Parent(i) = rows[k].Parent;
        // A key that tells the position, not the name: after a sort it shows whether keys stayed
        // in place or moved along with their entries.
        lib.hItem(i) = 100 + i;
    }
    // The reset counted the root alone; without the new count the entries filled above would lie
    // outside the list.
    lib.nList = static_cast<std::int32_t>(rows.size());
}

// Reads the list back in the form the cases are written in. On the way it expects Order to be each
// entry's own position, so a sort that moves entries has to leave Order running 1, 2, 3 again.
std::vector<Row> Library_List_Rows(const LIB_Module& lib) {
    std::vector<Row> out;
    for (int i = 1; i <= lib.nList; ++i) {
        out.push_back({std::string(LIB_Entry_Name(lib, i)), lib.Icon(i), lib.Parent(i)});
        EXPECT_EQ(lib.Order(i), i);
    }
    return out;
}

// The vector comparison in EXPECT_EQ needs this, and it covers all three fields: a name in the
// right place with another entry's icon or parent still fails.
bool operator==(const Row& a, const Row& b) {
    return a.File == b.File && a.Icon == b.Icon && a.Parent == b.Parent;
}
// Lets gtest print the rows of a failed comparison; it is found because it stands in the same
// namespace as Row.
std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << "{" << r.File << ", " << r.Icon << ", " << r.Parent << "}";
}

TEST(LibraryList, SortGroupsChildrenUnderParentsInNaturalOrder) {
    struct Case {
        const char* name;
        std::vector<Row> scanned, sorted;
    };
    // Parents are positions, so a sort that moves a folder must renumber its children. In the
    // second case B goes from entry 2 to 3 and its files change from parent 2 to 3; A goes from 4
    // to 2; Deep goes from 6 to 7, so d.q3dlib ends with parent 7. In the first case S2, S10, s11
    // follow as 2, 10, 11, where a plain text order would put S10 before S2.
    const Case cases[] = {
        {"digit runs by value, letters without case, shorter first, no extension first",
         {{"/lib", 0, 0},
          {"s11.q3dlib", 2, 1},
          {"SCM440H.q3dlib", 3, 1},
          {"S10.q3dlib", 2, 1},
          {"SCM440.q3dlib", 2, 1},
          {"xq3dlib", 2, 1},
          {"S2.q3dlib", 3, 1}},
         {{"/lib", 0, 0},
          {"xq3dlib", 2, 1},
          {"S2.q3dlib", 3, 1},
          {"S10.q3dlib", 2, 1},
          {"s11.q3dlib", 2, 1},
          {"SCM440.q3dlib", 2, 1},
          {"SCM440H.q3dlib", 3, 1}}},
        // B was found before A: the folders show as A, B, and B's group stays before A's.
        {"folders found B then A",
         {{"/lib", 0, 0},
          {"/lib/B", 1, 1},
          {"b2.q3dlib", 2, 2},
          {"/lib/A", 1, 1},
          {"a1.q3dlib", 2, 4},
          {"/lib/A/Deep", 1, 4},
          {"d.q3dlib", 3, 6},
          {"b1.q3dlib", 2, 2}},
         {{"/lib", 0, 0},
          {"/lib/A", 1, 1},
          {"/lib/B", 1, 1},
          {"b1.q3dlib", 2, 3},
          {"b2.q3dlib", 2, 3},
          {"a1.q3dlib", 2, 2},
          {"/lib/A/Deep", 1, 2},
          {"d.q3dlib", 3, 7}}},
        {"a folder with a dot orders by its own name",
         {{"/lib/", 0, 0}, {"/lib/v10", 1, 1}, {"/lib/v1.2", 1, 1}, {"/lib/v1.10", 1, 1}},
         {{"/lib/", 0, 0}, {"/lib/v1.2", 1, 1}, {"/lib/v1.10", 1, 1}, {"/lib/v10", 1, 1}}},
        {"the root alone", {{"/lib", 0, 0}}, {{"/lib", 0, 0}}},
        {"the root and one entry",
         {{"/lib", 0, 0}, {"z.q3dlib", 2, 1}},
         {{"/lib", 0, 0}, {"z.q3dlib", 2, 1}}},
    };
    for (const Case& c : cases) {
        LIB_Module lib;
        Build(lib, c.scanned);
        LIB_Sort_List(lib);
        EXPECT_EQ(Library_List_Rows(lib), c.sorted) << c.name;
        // Sorting a short list must not change the room it has.
        EXPECT_EQ(lib.kList, LIB_LIST_START) << c.name;
        // The tree fill sets the item keys afterwards; the order leaves them.
        for (int i = 2; i <= lib.nList; ++i) EXPECT_EQ(lib.hItem(i), 100 + i) << c.name;
    }
}

// Names that differ in case alone compare as equal, so their order is left open, but neither may
// be lost or take the other's icon. S5 comes before both because 5 is less than 45.
TEST(LibraryList, NamesEqualButForCaseStandTogether) {
    LIB_Module lib;
    Build(lib, {{"/lib", 0, 0},
                {"S45C.q3dlib", 2, 1},
                {"A.q3dlib", 2, 1},
                {"s45c.q3dlib", 3, 1},
                {"S5.q3dlib", 2, 1}});
    LIB_Sort_List(lib);
    const std::vector<Row> r = Library_List_Rows(lib);
    // Stops the test here if the count is wrong, as the lines below index up to r[4].
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1].File, "A.q3dlib");
    EXPECT_EQ(r[2].File, "S5.q3dlib");
    // Equal keys: both there, in either order, each keeping its own icon.
    EXPECT_TRUE((r[3] == Row{"S45C.q3dlib", 2, 1} && r[4] == Row{"s45c.q3dlib", 3, 1}) ||
                (r[3] == Row{"s45c.q3dlib", 3, 1} && r[4] == Row{"S45C.q3dlib", 2, 1}));
}

TEST(LibraryList, NamesPathsAndHome) {
    struct Name_Case {
        const char* file;
        const char* display;
    };
    // For a library file the name ends at its last dot, so a.b.q3dlib gives a.b, and a file
    // without a dot gives nothing. A folder given by its path shows what follows the last slash,
    // dots included, which is empty when the path ends in a slash.
    const Name_Case names[] = {
        {"A.q3dlib", "A"},     {"xq3dlib", ""}, {"a.b.q3dlib", "a.b"},
        {"/lib/v1.2", "v1.2"}, {"/lib/", ""},   {"S45C.Q3DLIB", "S45C"},
    };
    for (const Name_Case& c : names) EXPECT_EQ(LIB_Display_Name(c.file), c.display) << c.file;

    // One slash between folder and file, whether or not the folder already ends in one.
    EXPECT_EQ(Library_Path_Join("/lib", "a.q3dlib"), "/lib/a.q3dlib");
    EXPECT_EQ(Library_Path_Join("/lib/", "a.q3dlib"), "/lib/a.q3dlib");
    // Without a program folder there is no home either; joining anyway would give a path at the
    // root of the file system.
    EXPECT_EQ(Library_Home_Folder("", "Library_Material"), "");
    EXPECT_EQ(Library_Home_Folder("/opt/q/", "Library_Material"), "/opt/q/Library_Material/");
    EXPECT_EQ(Library_Home_Folder("/opt/q", "Library_Material"), "/opt/q/Library_Material/");

    // A file's path is its folder's and its own; a folder keeps its full path; a blank at the end of
    // a folder's name is part of it.
    LIB_Module lib;
    // Entry 3 has entry 2 as its parent and so gets the blank of "/lib/Hot " in the middle of its
    // path. Entry 4 hangs under a root that already ends in a slash, which must not be doubled.
    Build(lib, {{"/lib/", 0, 0}, {"/lib/Hot ", 1, 1}, {"S45C.q3dlib", 3, 2}, {"top.q3dlib", 2, 1}});
    EXPECT_EQ(LIB_Entry_Path(lib, 1), "/lib/");
    EXPECT_EQ(LIB_Entry_Path(lib, 2), "/lib/Hot ");
    EXPECT_EQ(LIB_Entry_Path(lib, 3), "/lib/Hot /S45C.q3dlib");
    EXPECT_EQ(LIB_Entry_Path(lib, 4), "/lib/top.q3dlib");
    // The list has entries 1 to 4, so 5 and 0 lie just outside it on either side and give an empty
    // path.
    EXPECT_EQ(LIB_Entry_Path(lib, 5), "");
    EXPECT_EQ(LIB_Entry_Path(lib, 0), "");
}

TEST(LibraryList, ResetGivesTheRootInRoomFor500) {
    LIB_Module lib;
    LIB_List_Reset(lib, "/opt/q/Library_Material/");
    EXPECT_EQ(lib.nList, 1);
    // Room and count are separate: 500 entries are allocated while one is in use.
    EXPECT_EQ(lib.kList, 500);
    EXPECT_EQ(lib.File.Count(), 500);
    EXPECT_EQ(lib.Parent.Count(), 500);
    EXPECT_EQ(LIB_Entry_Name(lib, 1), "/opt/q/Library_Material/");
    EXPECT_EQ(lib.Icon(1), LIB_ICON_ROOT);
    EXPECT_EQ(lib.Order(1), 1);
    EXPECT_EQ(lib.Parent(1), 0);
    // A folder the field cannot hold is not kept cut.
    LIB_List_Reset(lib, "/" + std::string(260, 'd'));
    EXPECT_EQ(LIB_Entry_Name(lib, 1), "");
    // The slash and 259 letters make 260 characters, which just fill the field and are kept whole;
    // one letter more, as above, leaves the name empty.
    LIB_List_Reset(lib, "/" + std::string(259, 'd'));
    EXPECT_EQ(LIB_Entry_Name(lib, 1).size(), 260u);
}

TEST(LibraryList, MaterialIconByModelCode) {
    struct Case {
        int code;
        std::int32_t icon;
    };
    // The sign of the code makes no difference: 2 and -2 both give 3, 4 and -4 both give 2. Code
    // 0, no model, gives icon 0.
    const Case cases[] = {{0, 0}, {1, 2}, {-1, 2}, {2, 3}, {-2, 3}, {3, 2},  {4, 2},  {-4, 2},  {5, 3},
                          {6, 3}, {7, 3}, {8, 2},  {9, 3}, {10, 2}, {13, 2}, {16, 3}, {101, 2}, {50, 2}};
    for (const Case& c : cases) {
        Material m;
        // Starts from an empty record, so nothing but the model code set below can decide the
        // icon.
        Material_Clear(m);
        m.PlasticityModel = static_cast<std::int8_t>(c.code);
        EXPECT_EQ(Material_Library_Icon(m), c.icon) << c.code;
    }
}

TEST(LibraryList, PressIconByKindAndTurningRow) {
    struct Case {
        const char* name;
        int kind;
        int rows;
        double w; // angular velocity of the last row
        std::int32_t icon;
    };
    // Icon 3 needs kind 1 or 2 of either sign and a last row whose angular velocity is above 0.001
    // in size, in either direction. Other kinds keep 2 however fast the row turns.
    const Case cases[] = {
        {"no kind: not listed", 0, 1, 5.0, 0},
        {"tabular turning", 1, 2, 0.002, 3},
        {"tabular turning backwards", 2, 3, -0.002, 3},
        {"exactly 0.001 does not turn", 2, 3, 0.001, 2},
        {"periodic turning", -2, 1, 0.5, 3},
        {"rows past the count are not read", 1, 0, 5.0, 2},
        {"a slave never turns", 102, 2, 5.0, 2},
        {"hammer", 3, 1, 5.0, 2},
        {"crank", 4, 1, 5.0, 2},
        {"header alone", -1, 0, 0.0, 2},
    };
    for (const Case& c : cases) {
        Press p;
        Press_Clear(p);
        p.PressModel = static_cast<std::int8_t>(c.kind);
        p.nRow = c.rows;
        // The last row holds w; the row after it turns but lies past the count.
        p.PressTable[5 * std::max(c.rows - 1, 0) + 1] = c.w;
        // A row takes five values with the angular velocity second: with three rows the last one's
        // is element 11 and this one is 16. With no rows both writes hit element 1 and the 9.0
        // stays, which must still not count as turning.
        p.PressTable[5 * c.rows + 1] = 9.0;
        EXPECT_EQ(Press_Library_Icon(p), c.icon) << c.name;
    }
}

// Runs the selection against the global LIB and WSP, so each test has to set them up and put them
// back.
class Material_Select : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        LIB_Init(LIB);
        // Build counts entries from 1, but Material_Library_Select counts from 0: here 0 is the
        // root, 1 the folder Hot, 2 S45C, 3 nodot, and 4 is already outside.
        Build(LIB, {{"/lib", 0, 0}, {"/lib/Hot", 1, 1}, {"S45C.q3dlib", 2, 2}, {"nodot", 2, 1}});
    }
    void TearDown() override {
        LIB_Init(LIB);
        Init_Module_WSP(0);
    }
    // A reader that stands for the file reader: a model-1 material in MPa; a failing one leaves what
    // it had read of the file.
    std::function<bool(const std::string&)> Reader(bool succeeds) {
        // The reader keeps a pointer to the fixture to record the paths it is asked for, so it
        // must not be used after the test ends.
        return [this, succeeds](const std::string& path) {
            paths.push_back(path);
            Material_Clear(LIB.Material);
            if (!succeeds) {
                // Leftovers of a half-read file, there so that a test can see the selection clear
                // them.
                LIB.Material.PlasticityModel = 6;
                LIB.Material.nRow = 3;
                return false;
            }
            LIB.Material.PlasticityModel = 1;
            LIB.Material.Unit = 2;
            LIB.Material.YoungsModulus = 210000.0;
            LIB.Material.FormConstants[0] = 700.0;
            return true;
        };
    }
    // Puts an earlier material in place, so that clearing it and leaving it alone can be told
    // apart.
    static void Loaded_Before() {
        LIB.Material.FromLibrary = 1;
        LIB.Material.PlasticityModel = 1;
        LIB.Material.Name.Set("earlier");
    }
    std::vector<std::string> paths;
};

TEST_F(Material_Select, AFileLoadsNamedAfterItInTheWorkspaceUnits) {
    struct Case {
        std::int32_t workspace_unit;
        std::uint8_t unit;
        double young;
    };
    // The file is in unit 2. A workspace in unit 1 converts the modulus and restamps the unit; a
    // workspace unit of 0 converts nothing and the file's own unit stays.
    const Case cases[] = {{1, 1, 210000.0 * UNIT_N_TO_KGF}, {2, 2, 210000.0}, {0, 2, 210000.0}};
    for (const Case& c : cases) {
        WSP.Info.Unit = c.workspace_unit;
        EXPECT_EQ(Material_Library_Select(2, Reader(true)), Material_Library_Pick::Loaded);
        const Material& m = LIB.Material;
        EXPECT_EQ(m.Name.View(), "S45C");
        EXPECT_EQ(m.FromLibrary, 1);
        EXPECT_EQ(m.Unit, c.unit) << c.workspace_unit;
        EXPECT_DOUBLE_EQ(m.YoungsModulus, c.young) << c.workspace_unit;
    }
    EXPECT_EQ(paths.back(), "/lib/Hot/S45C.q3dlib");
    // A file name without a dot gives an empty name.
    EXPECT_EQ(Material_Library_Select(3, Reader(true)), Material_Library_Pick::Loaded);
    EXPECT_EQ(paths.back(), "/lib/nodot");
    EXPECT_EQ(LIB.Material.Name.View(), "");
    EXPECT_EQ(LIB.Material.FromLibrary, 1);
}

TEST_F(Material_Select, AFailedReadLeavesNothingToLoad) {
    Loaded_Before();
    EXPECT_EQ(Material_Library_Select(2, Reader(false)), Material_Library_Pick::Failed);
    EXPECT_EQ(LIB.Material.FromLibrary, 0);
    EXPECT_EQ(LIB.Material.PlasticityModel, 0);
    EXPECT_EQ(LIB.Material.nRow, 0);
    EXPECT_EQ(LIB.Material.Name.View(), "");
    // The file is asked for once; a failed read is not tried again.
    EXPECT_EQ(paths.size(), 1u);
}

TEST_F(Material_Select, TheRootOrAFolderClearsEntriesOutsideChangeNothing) {
    for (std::int32_t entry : {0, 1}) {
        Loaded_Before();
        EXPECT_EQ(Material_Library_Select(entry, Reader(true)), Material_Library_Pick::Cleared) << entry;
        EXPECT_EQ(LIB.Material.FromLibrary, 0) << entry;
        EXPECT_EQ(LIB.Material.PlasticityModel, 0) << entry;
    }
    // 4 is the first index past the last entry, -1 lies before the root, and 600 is beyond even
    // the 500 entries there is room for.
    for (std::int32_t entry : {4, -1, 600}) {
        Loaded_Before();
        EXPECT_EQ(Material_Library_Select(entry, Reader(true)), Material_Library_Pick::None) << entry;
        EXPECT_EQ(LIB.Material.FromLibrary, 1) << entry;
        EXPECT_EQ(LIB.Material.Name.View(), "earlier") << entry;
    }
    // None of these selections names a file, so the reader must not have been called at all.
    EXPECT_TRUE(paths.empty());
}

} // namespace
