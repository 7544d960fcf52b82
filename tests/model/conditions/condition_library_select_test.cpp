// The friction, workpiece heat and die heat library browsers' answer to a selection, what their Load
// hands on and the read-only phase view, with readers that stand for the file readers.
#include "model/conditions/condition_library_select.h"

#include "model/conditions/library_list.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_module.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds a four-entry library list in the global LIB. List positions count from 1 but the select
// functions take a zero-based entry, so entry 2 is item 3, the file in the folder, and entry 3 is
// item 4, the file with the long name.
class Condition_Select : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        LIB_Init(LIB);
        // Entry 1 the root, 2 a folder, 3 a file in it, 4 a file with a stem of 90 characters.
        LIB_List_Reset(LIB, "/lib");
        Add(2, "/lib/Hot", LIB_ICON_FOLDER, 1);
        Add(3, "Heavy_Press.q3dlib", LIB_ICON_FILE, 2);
        Add(4, std::string(90, 'n') + ".q3dlib", LIB_ICON_FILE, 1);
        // Add writes the rows directly and does not touch the count, so it is set here; the
        // out-of-range checks depend on it.
        LIB.nList = 4;
    }
    void TearDown() override {
        LIB_Init(LIB);
        Init_Module_WSP(0);
    }
    // The folder is stored with its full path but a file with its bare name, so a file's path has
    // to be put together through its parent: "/lib/Hot" and "Heavy_Press.q3dlib". The terminator
    // is written only where the field has room for it.
    static void Add(int i, const std::string& file, std::int32_t icon, std::int32_t parent) {
        LIB.File(i).Set(file);
        if (file.size() < LIB_PATH_LENGTH) LIB.File(i).C[file.size()] = '\0';
        LIB.Icon(i) = icon;
        LIB.Order(i) = i;
        LIB.Parent(i) = parent;
    }
    std::vector<std::string> paths;
};

// One kind: its select, its current record's model code and a stand-in reader that fills the record
// (model `code`) and answers `answer`; a refusing reader keeps what the record held, as the file
// readers do.
struct Kind {
    const char* name;
    Condition_Library_Pick (*select)(std::int32_t, const std::function<bool(const std::string&)>&);
    // The accessors return references into LIB, so a test can prepare the record through them as
    // well as check it. They are functions because each kind keeps these fields in a record of a
    // different type.
    std::function<std::int8_t&()> model;
    std::function<std::uint8_t&()> picked;
    std::function<std::string()> name_of;
    std::function<void(int code)> fill;
};

std::vector<Kind> Kinds() {
    return {
        {"friction", Friction_Library_Select, []() -> std::int8_t& { return LIB.Friction.FrictionModel; },
         []() -> std::uint8_t& { return LIB.Friction.FromLibrary; },
         [] { return std::string(LIB.Friction.Name.View()); },
         [](int code) {
             LIB.Friction.FrictionModel = static_cast<std::int8_t>(code);
             LIB.Friction.Coulomb = 0.2;
         }},
        {"workpiece heat", HeatWPCS_Library_Select,
         []() -> std::int8_t& { return LIB.HeatWPCS.HeatWPCSModel; },
         []() -> std::uint8_t& { return LIB.HeatWPCS.FromLibrary; },
         [] { return std::string(LIB.HeatWPCS.Name.View()); },
         [](int code) {
             LIB.HeatWPCS.HeatWPCSModel = static_cast<std::int8_t>(code);
             LIB.HeatWPCS.Ambient[0] = 80.0;
         }},
        {"die heat", HeatDIES_Library_Select, []() -> std::int8_t& { return LIB.HeatDIES.HeatDIESModel; },
         []() -> std::uint8_t& { return LIB.HeatDIES.FromLibrary; },
         [] { return std::string(LIB.HeatDIES.Name.View()); },
         [](int code) {
             LIB.HeatDIES.HeatDIESModel = static_cast<std::int8_t>(code);
             LIB.HeatDIES.InitialTemp = 150.0;
         }},
    };
}

TEST_F(Condition_Select, AReadFileIsPickedNamedAfterItOthersLeaveNothingPicked) {
    struct Case {
        const char* name;
        std::int32_t entry;
        bool reads;   // the reader's answer
        // Code 0 means the record holds no model of this kind. The selection then fails even
        // though the reader answered true.
        int code;     // the model code the reader leaves
        bool earlier; // a file was picked before
        Condition_Library_Pick pick;
        std::uint8_t picked;
        const char* record_name;
    };
    const Case cases[] = {
        {"a file read", 2, true, 1, false, Condition_Library_Pick::Loaded, 1, "Heavy_Press"},
        {"a file read after another", 2, true, 1, true, Condition_Library_Pick::Loaded, 1, "Heavy_Press"},
        {"a file that cannot be read any more", 2, false, 1, true, Condition_Library_Pick::Failed, 0, ""},
        {"a file that no longer holds the kind", 2, true, 0, true, Condition_Library_Pick::Failed, 0, ""},
        {"the root", 0, true, 1, true, Condition_Library_Pick::Cleared, 0, ""},
        {"a folder", 1, true, 1, true, Condition_Library_Pick::Cleared, 0, ""},
    };
    // The three kinds must behave alike, so each case runs against each of them and the failure
    // message names both.
    for (const Kind& k : Kinds()) {
        for (const Case& c : cases) {
            LIB_Init(LIB);
            SetUp();
            if (c.earlier) {
                // Stands for an earlier successful pick. Without it, a selection that forgets to
                // clear the record would go unnoticed, as the record would be empty already.
                k.fill(2);
                k.picked() = 1;
            }
            paths.clear();
            const auto read = [this, &k, &c](const std::string& path) {
                // The path is noted before the answer, so a refused read still counts as an
                // attempt. A refusing reader leaves the earlier contents in place, and clearing
                // them is then up to the select function.
                paths.push_back(path);
                if (c.reads) k.fill(c.code);
                return c.reads;
            };
            EXPECT_EQ(k.select(c.entry, read), c.pick) << k.name << ": " << c.name;
            EXPECT_EQ(k.picked(), c.picked) << k.name << ": " << c.name;
            EXPECT_EQ(k.name_of(), c.record_name) << k.name << ": " << c.name;
            // The flag alone is not enough: the model code has to be 0 as well, or the model of
            // the earlier pick would still be there.
            if (c.picked == 0) {
                EXPECT_EQ(k.model(), 0) << k.name << ": " << c.name;
            }
            // Only the file entry may reach the reader; the root and the folder are answered
            // without one.
            const std::vector<std::string> read_paths =
                c.entry == 2 ? std::vector<std::string>{"/lib/Hot/Heavy_Press.q3dlib"}
                             : std::vector<std::string>{};
            EXPECT_EQ(paths, read_paths) << k.name << ": " << c.name;
        }
        // Entries outside the list change nothing.
        k.fill(2);
        k.picked() = 1;
        // With four items the last valid entry is 3, so 4 is the first one outside. These answer
        // None and keep the earlier pick, whereas the root or a folder clears it.
        for (std::int32_t entry : {4, -1, 600})
            EXPECT_EQ(k.select(entry, [](const std::string&) { return true; }), Condition_Library_Pick::None)
                << k.name << " " << entry;
        EXPECT_EQ(k.picked(), 1) << k.name;
        // A long file name gives the first 80 characters.
        EXPECT_EQ(k.select(3, [&k](const std::string&) { return k.fill(1), true; }),
                  Condition_Library_Pick::Loaded);
        // The extension goes first and the 90-character stem is then cut to 80, which still counts
        // as a successful load.
        EXPECT_EQ(k.name_of(), std::string(80, 'n')) << k.name;
    }
}

// A negative code such as -3 is raised to 1 and the load succeeds, while codes from 1 upwards pass
// unchanged. Zero is not among the codes here because it makes the selection fail.
TEST_F(Condition_Select, AFrictionModelBelow1IsTakenAsCoulomb) {
    for (int code : {-3, 1, 3, 7}) {
        const auto read = [code](const std::string&) {
            LIB.Friction.FrictionModel = static_cast<std::int8_t>(code);
            return true;
        };
        ASSERT_EQ(Friction_Library_Select(2, read), Condition_Library_Pick::Loaded) << code;
        EXPECT_EQ(LIB.Friction.FrictionModel, code < 1 ? 1 : code) << code;
    }
}

// Load copies the numbers without converting them and sets only the unit byte by the workspace: a
// record of unit 1 loaded in a workspace of unit 2 becomes unit 2, yet its Coulomb value stays
// 0.1. A workspace unit of 0 is not passed on; the working record then has unit 1.
TEST_F(Condition_Select, LoadCopiesWholeWithTheWorkspaceUnitByte) {
    struct Case {
        std::int32_t workspace;
        std::uint8_t unit; // of the working record after Load
    };
    const Case cases[] = {{1, 1}, {2, 2}, {0, 1}};
    for (const Case& c : cases) {
        WSP.Info.Unit = c.workspace;
        Friction f;
        Friction_Clear(f);
        f.Name.Set("Dry"), f.FromLibrary = 1, f.FrictionModel = 4, f.Unit = 1;
        f.Coulomb = 0.1, f.ShearFactor = 0.3, f.TouchLimit = -0.5;
        Friction fw;
        Friction_Library_Take(f, fw);
        EXPECT_EQ(fw.Name.View(), "Dry");
        EXPECT_EQ(fw.FromLibrary, 1);
        EXPECT_EQ(fw.FrictionModel, 4);
        EXPECT_EQ(fw.Unit, c.unit) << c.workspace;
        // Exact comparison is right here, since a copied double keeps its bits.
        EXPECT_EQ(fw.Coulomb, 0.1);
        EXPECT_EQ(fw.ShearFactor, 0.3);
        EXPECT_EQ(fw.TouchLimit, -0.5);

        HeatWPCS h;
        HeatWPCS_Clear(h);
        h.Name.Set("Hot"), h.FromLibrary = 1, h.HeatWPCSModel = 1, h.Unit = 1;
        // Values sit at different positions of the arrays, so a copy that took only the first
        // element would be caught.
        h.Ambient[1] = 20.0, h.Radiation[0] = 3.9683e-14, h.PhaseTime[2] = 2.5, h.PhaseOn[2] = 21;
        h.PhaseDivision[2] = 5;
        HeatWPCS hw;
        HeatWPCS_Library_Take(h, hw);
        EXPECT_EQ(hw.Name.View(), "Hot");
        EXPECT_EQ(hw.FromLibrary, 1);
        EXPECT_EQ(hw.Unit, c.unit) << c.workspace;
        EXPECT_EQ(hw.Ambient[1], 20.0);
        EXPECT_EQ(hw.Radiation[0], 3.9683e-14);
        EXPECT_EQ(hw.PhaseTime[2], 2.5);
        EXPECT_EQ(hw.PhaseOn[2], 21);
        EXPECT_EQ(hw.PhaseDivision[2], 5);

        HeatDIES d;
        HeatDIES_Clear(d);
        d.Name.Set("Warm"), d.FromLibrary = 1, d.HeatDIESModel = 1, d.Unit = 1;
        d.InitialTemp = 150.0, d.ContactCoefficient = 0.03;
        HeatDIES dw;
        HeatDIES_Library_Take(d, dw);
        EXPECT_EQ(dw.Name.View(), "Warm");
        EXPECT_EQ(dw.Unit, c.unit) << c.workspace;
        EXPECT_EQ(dw.InitialTemp, 150.0);
        EXPECT_EQ(dw.ContactCoefficient, 0.03);
    }
}

// A phase counts as on only when its stored value is above zero: 100 is on, 0 and -1 are off. The
// time is shown even for a phase that is off, so the third one still reads "0.0001".
TEST_F(Condition_Select, TheLibraryPhaseViewShowsTheRecordAsItStands) {
    HeatWPCS h;
    HeatWPCS_Clear(h);
    h.PhaseTime[0] = 12.0, h.PhaseOn[0] = 100;
    h.PhaseTime[1] = 0.0, h.PhaseOn[1] = 0; // off and cleared: 0, never made up as 1
    h.PhaseTime[2] = 0.0001, h.PhaseOn[2] = -1;
    const HeatWPCS_Advanced_Values v = Heat_Advanced_Show_LIB(h);
    EXPECT_TRUE(v.On[0]);
    EXPECT_FALSE(v.On[1]);
    EXPECT_FALSE(v.On[2]);
    EXPECT_EQ(v.Time[0], "12");
    EXPECT_EQ(v.Time[1], "0");
    EXPECT_EQ(v.Time[2], "0.0001");
    // Showing must not write back: the zero time stays zero in the record itself, not just in the
    // text.
    EXPECT_EQ(h.PhaseTime[1], 0.0);
}

} // namespace
