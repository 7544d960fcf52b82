// New condition records added to the workspace by hand or from the library: the working record the
// dialog is given, the record and row appended on OK, nothing on Cancel.
#include "model/workspace/record_openers.h"

#include "model/conditions/condition_record_copies.h"
#include "model/conditions/die_type_row_texts.h"
#include "model/records/library_browser.h"
#include "model/records/project_update_items.h"
#include "model/records/working_records.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/workspace/workspace_condition_commands.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

// A row copied out of the list as plain values, so it can be compared whole and kept while the
// list changes.
struct Row_Seen {
    std::string Name;
    std::int32_t Kind;
    std::int32_t Index;
    std::string Note, Type;
    bool operator==(const Row_Seen&) const = default;
};
// GoogleTest finds this through argument-dependent lookup when it prints a mismatch, so it must
// stay in the same namespace as Row_Seen.
std::ostream& operator<<(std::ostream& o, const Row_Seen& r) {
    return o << "{" << r.Name << ", " << r.Kind << ", " << r.Index << ", " << r.Note << ", " << r.Type << "}";
}

// Blank means spaces over the entire character array; a zero byte anywhere counts as not blank.
template <class Record> bool Name_Is_Blank(const Record& r) {
    for (char c : r.Name.C)
        if (c != ' ') return false;
    return true;
}

// The working records are globals that the openers hand to the dialogs and then append. They are
// cleared for each test, because what one opener leaves in them is the starting point of the next.
class RecordOpeners : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        // Only the second sink is set. It logs the row the list view is told to select, counted
        // from 0, while the entries of WSP_List count from 1.
        WSP_Set_List_View_Sinks(
            nullptr, [this](std::int32_t row) { selections.push_back(row); }, nullptr);
        Material_Clear(WSP_Material_Work);
        Press_Clear(WSP_Press_Work);
        Friction_Clear(WSP_Friction_Work);
        HeatWPCS_Clear(WSP_HeatWPCS_Work);
        HeatDIES_Clear(WSP_HeatDIES_Work);
        TypeDIES_Clear(WSP_TypeDIES_Work);
        // Unit 1 is the starting system here; tests about units change it to 2.
        WSP.Info.Unit = 1;
    }
    void TearDown() override {
        // The selection sink captures this fixture, and the dialogs, chooser and readers may
        // capture a test's locals, so none of them may outlive the test.
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_New_Record_Dialogs({});
        WSP_Set_Library_File_Chooser(nullptr);
        for (int kind = 1; kind <= 6; ++kind) WSP_Set_Library_Reader(kind, nullptr);
        Project::TearDown();
    }

    static Row_Seen Row_Of(std::int32_t entry) {
        const WSP_List_Record& l = WSP.WSP_List;
        return {std::string(l.Name(entry).View()), l.Kind(entry), l.Index(entry),
                std::string(l.Note(entry).View()), std::string(l.Type(entry).View())};
    }
    static std::vector<Row_Seen> Rows() {
        std::vector<Row_Seen> rows;
        for (int r = 1; r <= WSP.WSP_List.nList; ++r) rows.push_back(Row_Of(r));
        return rows;
    }
    // Every dialog accepts; the library browsers load a record of their kind named `library_name`.
    static WSP_New_Record_Dialogs Accepting(const std::string& library_name = "") {
        // A generic lambda fits the differing record types, so one callable serves all six
        // dialogs.
        auto ok = [](auto&) { return 1; };
        // The name is captured by value because the returned dialogs are called after this
        // function has ended.
        auto load = [library_name](auto& work) {
            work.Name.Set(library_name);
            work.FromLibrary = library_name.empty() ? 0 : 1;
            return 1;
        };
        WSP_New_Record_Dialogs d;
        d.Material = ok, d.Press = ok, d.Friction = ok, d.HeatWPCS = ok, d.HeatDIES = ok, d.TypeDIES = ok;
        d.Material_Library = load, d.Press_Library = load, d.Friction_Library = load;
        d.HeatWPCS_Library = load, d.HeatDIES_Library = load, d.TypeDIES_Library = load;
        return d;
    }

    std::vector<std::int32_t> selections;
};

// A new row is numbered within its own kind, and the rows already there must stay untouched ahead
// of it.
TEST_F(RecordOpeners, HeatRowsNameAndCountTheirOwnKind) {
    // Rows already present: one workpiece heat, a material, two die heats, each with its record.
    struct Case {
        const char* what;
        bool existing;
        std::vector<void (*)()> openers;
        std::string library_name;
        std::vector<Row_Seen> added;
    };
    // With two die heats among four existing rows the new one is HeatDIES3 with index 3, not 5.
    // The second die heat is named H11, so the number cannot come from the last name. Notes and
    // types also depend on the source: by hand "Workpiece" and "Heat", from the library
    // "Temperature" and "HeatWPCS".
    const std::vector<Case> cases = {
        {"two by hand",
         false,
         {WSP_New_HeatWPCS, WSP_New_HeatWPCS},
         "",
         {{"HeatWPCS1", 80, 1, "Workpiece", "Heat"}, {"HeatWPCS2", 80, 2, "Workpiece", "Heat"}}},
        {"die heat from the library",
         false,
         {WSP_New_HeatDIES_From_Library},
         "H13",
         {{"H13", 81, 1, "Temperature", "HeatDIES"}}},
        {"library record without a name of its own",
         false,
         {WSP_New_HeatWPCS_From_Library},
         "",
         {{"HeatWPCS1", 80, 1, "Temperature", "HeatWPCS"}}},
        {"die heat after rows of other kinds",
         true,
         {WSP_New_HeatDIES},
         "",
         {{"HeatDIES3", 81, 3, "Die", "Heat"}}},
        {"workpiece heat after rows of other kinds",
         true,
         {WSP_New_HeatWPCS},
         "",
         {{"HeatWPCS2", 80, 2, "Workpiece", "Heat"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Module_WSP(0);
        selections.clear();
        if (c.existing) {
            // The records are sized to match the rows added below, so each row's index names an
            // existing record and the next die heat is the third.
            WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 2);
            WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, 1);
            WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
            Add_Row(81, 1, "HeatDIES1", "Die");
            Add_Row(80, 1, "HeatWPCS1", "Workpiece");
            Add_Row(50, 1, "SCM435", "Cold");
            Add_Row(81, 2, "H11", "Temperature");
        }
        const std::vector<Row_Seen> before = Rows();
        WSP_Set_New_Record_Dialogs(Accepting(c.library_name));
        for (void (*open)() : c.openers) open();
        // Comparing the entire list checks two things at once: the old rows are unchanged and the
        // new ones follow in the order they were opened.
        std::vector<Row_Seen> expected = before;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(Rows(), expected);
        // The new row alone is selected.
        ASSERT_FALSE(selections.empty());
        // The view counts from 0: four existing rows and one new one make nList 5 and the selected
        // row 4.
        EXPECT_EQ(selections.back(), WSP.WSP_List.nList - 1);
        EXPECT_EQ(WSP.SelRow, 0);
    }
}

TEST_F(RecordOpeners, HeatRecordsByHandKeepABlankNameAndGetTheirDefaults) {
    WSP_New_Record_Dialogs d = Accepting();
    HeatWPCS seen_wpcs;
    HeatDIES seen_dies;
    // The copy is taken on entry, so it shows the record as prepared for the dialog, before any
    // editing.
    d.HeatWPCS = [&](HeatWPCS& work) {
        seen_wpcs = work;
        return 1;
    };
    d.HeatDIES = [&](HeatDIES& work) {
        seen_dies = work;
        return 1;
    };
    WSP_Set_New_Record_Dialogs(d);
    // Leftovers from an earlier record: the name and the library flag must be gone when the dialog
    // opens, while the two die values set below must survive.
    WSP_HeatWPCS_Work.Name.Set("Old");
    WSP_HeatWPCS_Work.FromLibrary = 1;
    WSP_HeatDIES_Work.Name.Set("H13");
    WSP_HeatDIES_Work.FromLibrary = 1;
    WSP_HeatDIES_Work.ContactCoefficient = 0.05;
    WSP_HeatDIES_Work.InitialTemp = -10.0; // a real die temperature beside a set coefficient
    WSP_New_HeatWPCS();
    WSP_New_HeatDIES();

    EXPECT_TRUE(Name_Is_Blank(seen_wpcs));
    EXPECT_EQ(seen_wpcs.FromLibrary, 0);
    // This test does not set the convection, so the value was already filled in when the dialog
    // received the record.
    EXPECT_EQ(seen_wpcs.Convection[0], 2.95e-6);
    EXPECT_TRUE(Name_Is_Blank(seen_dies));
    EXPECT_EQ(seen_dies.InitialTemp, -10.0);
    EXPECT_EQ(seen_dies.ContactCoefficient, 0.05);
    ASSERT_EQ(WSP.nHeatWPCS, 1);
    ASSERT_EQ(WSP.nHeatDIES, 1);
    // The appended record stays unnamed although its row reads HeatWPCS1: the numbered name is
    // made for the row and is not written back to the record.
    EXPECT_TRUE(Name_Is_Blank(WSP.HeatWPCS(1)));
    EXPECT_TRUE(Name_Is_Blank(WSP.HeatDIES(1)));
    EXPECT_EQ(WSP.HeatDIES(1).InitialTemp, -10.0);
    EXPECT_EQ(Row_Of(1).Name, "HeatWPCS1");
    EXPECT_EQ(Row_Of(2).Name, "HeatDIES1");
}

// The two hammer counts are put right before the dialog opens, and the corrected values are also
// what gets stored.
TEST_F(RecordOpeners, PressByHandGetsUsableCounts) {
    struct Case {
        std::int32_t first, second, first_out, second_out;
    };
    // A first count of 0 or less becomes 10. A second count of 0 or less becomes half the first in
    // whole numbers, but at least 1: 7 gives 3 and 1 gives 1. For -3 and -7 the first is corrected
    // before it is halved, giving 10 and 5.
    const Case cases[] = {{0, 0, 10, 5},  {7, 0, 7, 3},    {1, 0, 1, 1},   {10, -4, 10, 5},
                          {10, 3, 10, 3}, {-3, -7, 10, 5}, {10, -1, 10, 5}};
    Press seen;
    WSP_New_Record_Dialogs d = Accepting();
    d.Press = [&](Press& work) {
        seen = work;
        return 1;
    };
    WSP_Set_New_Record_Dialogs(d);
    // The workspace is not emptied between cases, so the presses pile up and n is also the index
    // of the newest one.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        // All inputs are set again for each case, because the previous call changed this same
        // working record.
        WSP_Press_Work.Hammer_I1 = c.first;
        WSP_Press_Work.Hammer_I2 = c.second;
        WSP_Press_Work.nRow = 4;
        WSP_Press_Work.Spare = 3;
        WSP_Press_Work.PressModel = 4;
        WSP_Press_Work.PressTable[0] = 25.0;
        WSP_Press_Work.Name.Set("Crank 1000t");
        WSP_Press_Work.FromLibrary = 1;
        WSP_New_Press();
        ++n;
        EXPECT_EQ(seen.Hammer_I1, c.first_out);
        EXPECT_EQ(seen.Hammer_I2, c.second_out);
        EXPECT_EQ(seen.nRow, 0);
        EXPECT_EQ(seen.Spare, 0);
        EXPECT_TRUE(Name_Is_Blank(seen));
        EXPECT_EQ(seen.FromLibrary, 0);
        // What the dialog does not reset stays from the last press.
        EXPECT_EQ(seen.PressModel, 4);
        EXPECT_EQ(seen.PressTable[0], 25.0);
        // Stops the test if the press was not appended, since Press(n) below would then index past
        // the array.
        ASSERT_EQ(WSP.nPress, n);
        EXPECT_EQ(WSP.Press(n).Hammer_I2, c.second_out);
        // A press row, naming the new record (its texts are the press rows' own).
        const Row_Seen row = Row_Of(WSP.WSP_List.nList);
        EXPECT_GE(row.Kind, 60);
        EXPECT_LE(row.Kind, 65);
        EXPECT_EQ(row.Index, n);
        EXPECT_EQ(selections.back(), WSP.WSP_List.nList - 1);
    }
}

// By hand, a new material inherits the constants of the last one but not its name, library flag,
// unit or limit mode.
TEST_F(RecordOpeners, MaterialByHandStartsFromTheLastMaterialInTheWorkspaceUnits) {
    struct Case {
        double third, third_out;
    };
    // The third constant is judged by its size, not its sign: 0.0009 and -0.0005 are too small and
    // become 0.01, while 0.002 and -0.002 are kept. The threshold lies somewhere between 0.0009
    // and 0.002.
    const Case cases[] = {{0.0, 0.01},    {-0.0005, 0.01},  {0.0009, 0.01},
                          {0.002, 0.002}, {-0.002, -0.002}, {0.3, 0.3}};
    Material seen;
    WSP_New_Record_Dialogs d = Accepting();
    d.Material = [&](Material& work) {
        seen = work;
        return 1;
    };
    WSP_Set_New_Record_Dialogs(d);
    // Differs from the Unit 1 given to the working record below, so a unit left over from the last
    // material would show.
    WSP.Info.Unit = 2;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.third);
        // The material the user just edited, in the other unit system and with user limits.
        WSP_Material_Work.FormConstants[2] = c.third;
        WSP_Material_Work.FormConstants[0] = 80.0;
        WSP_Material_Work.YoungsModulus = 21000.0;
        WSP_Material_Work.Unit = 1;
        WSP_Material_Work.LimitsAuto = 0;
        WSP_Material_Work.Name.Set("SCM435");
        WSP_Material_Work.FromLibrary = 1;
        WSP_New_Material();
        ++n;
        EXPECT_EQ(seen.FormConstants[2], c.third_out);
        EXPECT_EQ(seen.FormConstants[0], 80.0);
        EXPECT_EQ(seen.YoungsModulus, 21000.0); // only the unit byte is set, nothing converted
        EXPECT_EQ(seen.Unit, 2);
        EXPECT_EQ(seen.LimitsAuto, 1);
        EXPECT_TRUE(Name_Is_Blank(seen));
        EXPECT_EQ(seen.FromLibrary, 0);
        ASSERT_EQ(WSP.nMaterial, n);
        EXPECT_EQ(WSP.Material(n).FormConstants[2], c.third_out);
        const Row_Seen row = Row_Of(WSP.WSP_List.nList);
        EXPECT_GE(row.Kind, 50);
        EXPECT_LE(row.Kind, 53);
        EXPECT_EQ(row.Index, n);
    }
}

// The counterpart of adding by hand: there a third constant of 0 becomes 0.01 and LimitsAuto
// becomes 1, here the 0 stays and LimitsAuto ends as 0.
TEST_F(RecordOpeners, MaterialFromTheLibraryKeepsItsLimits) {
    WSP_New_Record_Dialogs d = Accepting("SCM435");
    d.Material_Library = [](Material& work) {
        work.Name.Set("SCM435");
        work.FromLibrary = 1;
        // Set to 1 on purpose, so the 0 expected in the stored record must come from the opener.
        // The limit of 120 has to survive beside it.
        work.LimitsAuto = 1;
        work.FormConstants[2] = 0.0; // not prepared: a library record stays as loaded
        work.Limits[1] = 120.0;
        return 1;
    };
    WSP_Set_New_Record_Dialogs(d);
    WSP_New_Material_From_Library();
    ASSERT_EQ(WSP.nMaterial, 1);
    EXPECT_EQ(WSP.Material(1).LimitsAuto, 0);
    EXPECT_EQ(WSP.Material(1).FormConstants[2], 0.0);
    EXPECT_EQ(WSP.Material(1).Limits[1], 120.0);
    EXPECT_EQ(WSP.Material(1).FromLibrary, 1);
    EXPECT_EQ(WSP.Material(1).Name.View(), "SCM435");
}

// The program installs the material's dialogs alone: the other kinds keep theirs, and both material
// openers hand the workspace's working record to their dialog.
TEST_F(RecordOpeners, MaterialDialogsInstallAlone) {
    WSP_New_Record_Dialogs d = Accepting();
    int presses = 0;
    d.Press = [&](Press&) {
        ++presses;
        return 1;
    };
    // The full set goes in first. It also holds material dialogs, so installing it after the
    // material pair would replace that pair.
    WSP_Set_New_Record_Dialogs(d);
    // Addresses are collected rather than copies: they prove that the dialog edits the working
    // record itself, which is how the modulus of 123 reaches the appended material.
    std::vector<const Material*> seen;
    WSP_Set_New_Material_Dialogs(
        [&](Material& work) {
            seen.push_back(&work);
            work.YoungsModulus = 123.0;
            return 1;
        },
        [&](Material& work) {
            seen.push_back(&work);
            work.Name.Set("SCM435");
            work.FromLibrary = 1;
            work.LimitsAuto = 1;
            return 1;
        });
    WSP_New_Material();
    WSP_New_Material_From_Library();
    WSP_New_Press();
    EXPECT_EQ(seen, (std::vector<const Material*>{&WSP_Material_Work, &WSP_Material_Work}));
    EXPECT_EQ(presses, 1);
    ASSERT_EQ(WSP.nMaterial, 2);
    EXPECT_EQ(WSP.Material(1).YoungsModulus, 123.0);
    EXPECT_EQ(WSP.Material(2).Name.View(), "SCM435");
    EXPECT_EQ(WSP.Material(2).LimitsAuto, 0); // a library material keeps the limits it was loaded with
    EXPECT_EQ(WSP.nPress, 1);
}

// The row's kind follows the record's model, and a friction row without a name is named after the
// coefficients its model uses.
TEST_F(RecordOpeners, DieTypeAndFrictionRowsFollowTheirModel) {
    struct Case {
        void (*open)();
        int model;
        std::int32_t kind;
        int model_out;
        const char* friction_name; // from u = 0.2 and m = 0.3
    };
    // Die type rows are 89 plus the model (6 gives 95, 8 gives 97) and friction rows 69 plus the
    // model (2 gives 71, 4 gives 73). A die type by hand with model 0 is raised to 1 first, hence
    // 90. Friction model 2 shows only m in its name, model 4 both u and m.
    const Case cases[] = {
        {WSP_New_TypeDIES, 0, 90, 1, ""},
        {WSP_New_TypeDIES, 6, 95, 6, ""},
        {WSP_New_TypeDIES_From_Library, 8, 97, 8, ""},
        {WSP_New_Friction, 2, 71, 2, "m=0.3"},
        {WSP_New_Friction_From_Library, 4, 73, 4, "u=0.2, m=0.3"},
    };
    WSP_Set_New_Record_Dialogs(Accepting());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.kind);
        // Emptied for each case, so the new row and its record are both number 1.
        Init_Module_WSP(0);
        // Both working records get the model, so the loop need not know which kind the case opens;
        // only the opened kind is appended.
        WSP_TypeDIES_Work.TypeDIESModel = static_cast<std::int8_t>(c.model);
        WSP_TypeDIES_Work.nRow = 3;
        WSP_Friction_Work.FrictionModel = static_cast<std::int8_t>(c.model);
        WSP_Friction_Work.Coulomb = 0.2;
        WSP_Friction_Work.ShearFactor = 0.3;
        c.open();
        ASSERT_EQ(WSP.WSP_List.nList, 1);
        EXPECT_EQ(Row_Of(1).Kind, c.kind);
        EXPECT_EQ(Row_Of(1).Index, 1);
        // Kinds from 90 up are the die types in this table, and everything below is friction.
        if (c.kind >= 90) {
            ASSERT_EQ(WSP.nTypeDIES, 1);
            EXPECT_EQ(WSP.TypeDIES(1).TypeDIESModel, c.model_out);
            // By hand the force table starts empty; from the library it is kept.
            EXPECT_EQ(WSP.TypeDIES(1).nRow, c.open == WSP_New_TypeDIES ? 0 : 3);
            EXPECT_EQ(Row_Of(1).Type, "Die");
        } else {
            ASSERT_EQ(WSP.nFriction, 1);
            EXPECT_EQ(Row_Of(1).Name, c.friction_name);
            EXPECT_EQ(Row_Of(1).Type, "Friction");
        }
    }
}

// All twelve openers run against the same workspace, so a change made by any of them would also
// show in the passes after it.
TEST_F(RecordOpeners, CancelChangesNothing) {
    void (*const openers[])() = {
        WSP_New_Material, WSP_New_Material_From_Library, WSP_New_Press,    WSP_New_Press_From_Library,
        WSP_New_Friction, WSP_New_Friction_From_Library, WSP_New_HeatWPCS, WSP_New_HeatWPCS_From_Library,
        WSP_New_HeatDIES, WSP_New_HeatDIES_From_Library, WSP_New_TypeDIES, WSP_New_TypeDIES_From_Library};
    auto no = [](auto&) { return 0; };
    WSP_New_Record_Dialogs d;
    d.Material = d.Material_Library = no;
    d.Press = d.Press_Library = no;
    d.Friction = d.Friction_Library = no;
    d.HeatWPCS = d.HeatWPCS_Library = no;
    d.HeatDIES = d.HeatDIES_Library = no;
    d.TypeDIES = d.TypeDIES_Library = no;
    WSP_Set_New_Record_Dialogs(d);
    // One friction record and its row exist beforehand, so the comparison would notice a lost row
    // as well as an added one. That is why friction is left out of the sum of zero counts and
    // checked for 1.
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
    Add_Row(70, 1, "u=0.1", "Coulomb");
    const std::vector<Row_Seen> before = Rows();
    Scoped_Hook_Recorder recorder;
    int k = 0;
    for (void (*open)() : openers) {
        SCOPED_TRACE(k++);
        // Set again on each pass, because the opener before it has already cleared it.
        WSP.SelRow = 1;
        open();
        EXPECT_EQ(Rows(), before);
        EXPECT_EQ(WSP.nMaterial + WSP.nPress + WSP.nHeatWPCS + WSP.nHeatDIES + WSP.nTypeDIES, 0);
        EXPECT_EQ(WSP.nFriction, 1);
        EXPECT_EQ(WSP.SelRow, 0); // cleared before the dialog
    }
    // Clearing SelRow is not passed on to the list view, and cancelling shows no message.
    EXPECT_TRUE(selections.empty());
    EXPECT_TRUE(recorder.Boxes.empty());
}

// Without the program's dialogs: a record by hand is appended as prepared and the user is told the
// dialog is missing; a library kind without a reader says its browser is missing and adds nothing.
TEST_F(RecordOpeners, MissingDialogsSaySo) {
    Scoped_Hook_Recorder recorder;
    // No dialogs are installed in this test, so the record goes in exactly as prepared.
    WSP_New_HeatDIES();
    ASSERT_EQ(WSP.nHeatDIES, 1);
    // The cleared working record gets the default of 150. In the test with a contact coefficient
    // already set, -10 was kept instead.
    EXPECT_EQ(WSP.HeatDIES(1).InitialTemp, 150.0);
    EXPECT_EQ(Rows(), (std::vector<Row_Seen>{{"HeatDIES1", 81, 1, "Die", "Heat"}}));
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_NE(recorder.Boxes[0].Text.find("The die heat dialog"), std::string::npos);

    WSP_New_Press_From_Library();
    WSP_New_Material_From_Library(); // no reader installed either
    EXPECT_EQ(WSP.nPress + WSP.nMaterial, 0);
    EXPECT_EQ(WSP.WSP_List.nList, 1);
    // One box for each opener called so far. Only part of each text is compared, so the rest of
    // the wording can change.
    ASSERT_EQ(recorder.Boxes.size(), 3u);
    EXPECT_NE(recorder.Boxes[1].Text.find("The press library browser"), std::string::npos);
    EXPECT_NE(recorder.Boxes[2].Text.find("The material library browser"), std::string::npos);
}

// The library without a browser: the file chosen in the kind's folder is read, named after the file,
// flagged as a library record and brought to the workspace's units.
TEST_F(RecordOpeners, LibraryFileIsChosenReadAndNamedAfterTheFile) {
    // Slot 1 belongs to the material, the same number under which its reader is installed below.
    Library_Folder[1].Set("/lib/Library_Material/");
    std::string chosen = "/lib/Library_Material/S45C.q3dlib";
    std::vector<std::string> folders, read;
    // The chooser has no arguments or result: it finds the folder in the table entry of the
    // current File_Kind and stores the chosen path in that same entry. Setting File_Kind to 0
    // means the choice was cancelled.
    WSP_Set_Library_File_Chooser([&] {
        const File_Name_Entry& e = File_Names.Table[FILE_NAME_TABLE_LIBRARY][File_Names.File_Kind];
        folders.push_back(std::string(e.Folder.View()));
        if (chosen.empty())
            File_Names.File_Kind = 0;
        else
            File_Name_Entry_Store_Path(File_Names.Table[FILE_NAME_TABLE_LIBRARY][File_Names.File_Kind],
                                       chosen);
    });
    bool readable = true;
    // The reader gets the full path and fills LIB.Material. The path is logged before the readable
    // check, so a failed read is counted too.
    WSP_Set_Library_Reader(1, [&](const std::string& path) {
        read.push_back(path);
        if (!readable) return false;
        Material_Clear(LIB.Material);
        LIB.Material.Unit = 1;
        LIB.Material.PlasticityModel = 1;
        LIB.Material.YoungsModulus = 21000.0;
        LIB.Material.LimitsAuto = 1;
        return true;
    });
    // The file's material is in Unit 1, so the opener has to convert it.
    WSP.Info.Unit = 2;
    WSP_New_Material_From_Library();
    EXPECT_EQ(folders, (std::vector<std::string>{"/lib/Library_Material/"}));
    EXPECT_EQ(read, (std::vector<std::string>{chosen}));
    ASSERT_EQ(WSP.nMaterial, 1);
    const Material& m = WSP.Material(1);
    // The folder and the extension are dropped: "/lib/Library_Material/S45C.q3dlib" becomes
    // "S45C".
    EXPECT_EQ(m.Name.View(), "S45C");
    EXPECT_EQ(m.FromLibrary, 1);
    EXPECT_EQ(m.Unit, 2);
    // Here the values are converted, giving 205939.65 for 21000. A material added by hand only has
    // its unit byte changed.
    EXPECT_DOUBLE_EQ(m.YoungsModulus, 21000.0 * 9.80665);
    EXPECT_EQ(m.LimitsAuto, 0);
    EXPECT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_EQ(WSP.WSP_List.Index(1), 1);

    // A file that does not read, and a cancelled choice, add nothing.
    readable = false;
    WSP_New_Material_From_Library();
    // An empty path makes the chooser report a cancelled choice on the next call.
    chosen.clear();
    WSP_New_Material_From_Library();
    EXPECT_EQ(WSP.nMaterial, 1);
    EXPECT_EQ(WSP.WSP_List.nList, 1);
    // One successful and one failed read; the cancelled choice does not reach the reader.
    EXPECT_EQ(read.size(), 2u);
}

} // namespace
