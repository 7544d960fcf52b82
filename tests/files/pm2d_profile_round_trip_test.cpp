// 2-D workpiece profiles through the program's own save and open: a profile that runs clockwise and a
// shape workpiece that the save turns into a point shape both come back as they were saved, and the
// simulation information file holds no value that no reader accepts.
#include "files/open_by_extension.h"
#include "files/project_save.h"
#include "files/q2dsif_access.h"
#include "mesh/modl_record.h"
#include "model/assembly/auto_grid_settings.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using project_3d_fixture::Add;

// Points (x, y, radius) of a 2-D body.
std::vector<double> Points_Of(const Model& m) {
    std::vector<double> v;
    for (int j = 1; j <= 3 * m.Line.nLine && j <= m.Line.Line_Val.Count(); ++j)
        v.push_back(m.Line.Line_Val(j));
    return v;
}

// A profile with its box and signed area (negative when it runs clockwise).
void Set_Profile(Model& m, const std::vector<double>& xyr) {
    const int n = static_cast<int>(xyr.size() / 3);
    Model_Resize_Line(m, n);
    m.Line.nLine = n;
    double area = 0;
    m.Range[0] = m.Range[2] = 1e300;
    m.Range[1] = m.Range[3] = -1e300;
    for (int k = 1; k <= n; ++k) {
        for (int j = 0; j < 3; ++j)
            m.Line.Line_Val(3 * k - 2 + j) = xyr[static_cast<std::size_t>(3 * k - 3 + j)];
        const std::size_t a = static_cast<std::size_t>(3 * k - 3);
        const std::size_t b = static_cast<std::size_t>(3 * (k % n));
        area += xyr[a] * xyr[b + 1] - xyr[b] * xyr[a + 1];
        m.Range[0] = std::min(m.Range[0], xyr[a]);
        m.Range[1] = std::max(m.Range[1], xyr[a]);
        m.Range[2] = std::min(m.Range[2], xyr[a + 1]);
        m.Range[3] = std::max(m.Range[3], xyr[a + 1]);
    }
    m.Volume = 0.5 * area;
    m.Dim = 2;
}

class Pm2dProfileRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("pm2d_profile_round_trip_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        project_ = folder_ / "blank.q2dprj";
        Reset();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
        Reset();
    }
    static void Reset() {
        Init_Modules(2);
        PM2D_Free();
        MODL_Clear(MODL);
        PRJ_Init_Info(PRJ_Scratch.Info);
        std::fill(AutoGrid_Settings, AutoGrid_Settings + 4, 0);
    }

    // A one-stage cold flow project: the workpiece (a shape kind or a point profile), a punch with an
    // automatic friction, a lower die with no friction (the save gives it the default one), no press.
    static void Build(std::int32_t kind, const std::vector<double>& profile, const double* shape) {
        PRJ_Info& i = PRJ.Info;
        i.Title.Set("profiles");
        i.Type = 2;
        i.Class = 1;
        i.Zaveduv = 1;
        i.Problem = 1;
        i.Simulation = 1;
        i.Unit = 2;
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        Model& w = PRJ_WPCS(1);
        Set_Profile(w, profile);
        w.Kind = kind;
        if (shape != nullptr) {
            std::copy(shape, shape + 3, w.Local_A);
            w.Local_B[0] = shape[3];
        }
        w.Name.Set("billet");
        w.Name_Flag = 1;
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        Set_Profile(PRJ_UDIE(1), {0, 32, 0, 30, 32, 0, 30, 50, 0, 0, 50, 0});
        PRJ_UDIE(1).Kind = 4;
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        Set_Profile(PRJ_LDIE(1), {0, -20, 0, 40, -20, 0, 40, 0, 0, 0, 0, 0});
        PRJ_LDIE(1).Kind = 4;
        PRJ_Resize_Material(PRJ.Material, 1);
        PRJ.Material(1).Name.Set("S10C");
        PRJ.Material(1).PlasticityModel = 1;
        PRJ.Material(1).FormConstants[0] = 600;
        PRJ.Material(1).FormConstants[1] = 0.2;
        PRJ_Resize_Friction(PRJ.Friction, 1);
        PRJ.Friction(1).FrictionModel = 2;
        PRJ.Friction(1).TouchLimit = 0.0; // automatic
        PRJ.Friction(1).ShearFactor = 0.3;
        PRJ_Resize_Forming(PRJ.Zaveduv, 1);
        PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, 1);
        PRJ.Zaveduv(1).Number_Of_Elements = 3000;
        PRJ.Zaveduv(1).Stroke_Control = 1;
        PRJ.Zaveduv(1).Stroke_Value = 10;

        const std::int32_t stage = Add(Add(project_3d_fixture::Start_Tree(), 1, 1), 2, 1);
        const std::int32_t workpiece = Add(stage, 10, 1);
        Add(workpiece, 30, 1);
        Add(workpiece, 51, 1);
        const std::int32_t upper = Add(stage, 12, 1);
        Add(upper, 34, 1);
        Add(upper, 70, 1);
        Add(Add(stage, 14, 1), 38, 1);
        Add(stage, 16, 0);
        Add(stage, 17, 1);
    }

    // The save command's files, as "blank.q2dprj" in the test folder.
    bool Save() {
        File_Names.File_Kind = 1;
        File_Name_Entry& chosen = File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_CHOSEN_ENTRY];
        chosen.Name.Set(project_.filename().string());
        chosen.Folder.Set(folder_.string() + "/");
        Project_Family_Names(true);
        return Project_Save_Files(true);
    }

    // The open command's road, in a fresh program state.
    bool Open() {
        Reset();
        Open_Set_Analysis_Kind(2);
        if (!Open_Project_Files(project_.string(), 2)) return false;
        // The lower die's friction as the file holds it: the one the save supplied.
        const PM2D_SIF& sif = PM2D.SIF;
        supplied_touch_ = sif.Die_Data.Count() >= 2 ? sif.Die_Data(2).Friction[0] : -1.0;
        Open_Build_Project(2);
        return true;
    }

    // The simulation information file, in lower case.
    std::string Information_File() const {
        std::ifstream in(folder_ / "blank.q2dsif", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    fs::path folder_;
    fs::path project_;
    double supplied_touch_ = 0.0;
    Scoped_Settings_Env env_;
};

// A workpiece profile that runs clockwise has a negative area: the touch limits derived from it are
// those of the same profile running anticlockwise, the file holds no "nan", and the project opens,
// saves and opens again.
TEST_F(Pm2dProfileRoundTrip, ClockwiseProfileSavesAndReopens) {
    const std::vector<double> anticlockwise = {0, 0, 0, 20, 0, 1.5, 20, 30, 0, 0, 30, 0};
    const std::vector<double> clockwise = {0, 0, 0, 0, 30, 0, 20, 30, 0, 20, 0, 1.5};
    std::vector<double> touch[2];
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<double>& profile = pass == 0 ? anticlockwise : clockwise;
        SCOPED_TRACE(pass == 0 ? "anticlockwise" : "clockwise");
        Reset();
        Build(4, profile, nullptr);
        Scoped_Hook_Recorder rec;
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(Save());
            const std::string text = Information_File();
            EXPECT_EQ(text.find("nan"), std::string::npos);
            EXPECT_EQ(text.find("inf"), std::string::npos);
            ASSERT_TRUE(Open());
            ASSERT_TRUE(rec.Boxes.empty()) << rec.Boxes[0].Text;
            ASSERT_EQ(PRJ.nWPCS, 1);
            EXPECT_EQ(Points_Of(PRJ_WPCS(1)), profile);
            // The lower die's default friction stays in the file and gives no record.
            ASSERT_EQ(PRJ.nFriction, 1);
        }
        for (const double t : {PRJ.Friction(1).TouchLimit, supplied_touch_}) {
            EXPECT_TRUE(std::isfinite(t));
            EXPECT_GT(t, 0.0);
            touch[pass].push_back(t);
        }
        touch[pass].push_back(PRJ_LDIE(1).Grid_Aux[1]); // element count from its share of the area
    }
    EXPECT_EQ(touch[0], touch[1]);
}

// One workpiece of a generated shape whose four points do not start on the axis is saved as a point
// shape: the header announces the kind its lines are written in, and the open gives the profile back.
TEST_F(Pm2dProfileRoundTrip, ShapeWorkpieceReadsBackAsTheSameGeometry) {
    struct Case {
        const char* what;
        std::vector<double> profile;
        double shape[4];
        std::int32_t kind;
    };
    const Case cases[] = {
        {"rectangle on the axis", {0, 0, 0, 20, 0, 0, 20, 30, 0, 0, 30, 0}, {0, 0, 20, 30}, 1},
        {"rectangle off the axis", {5, 0, 0, 25, 0, 0, 25, 30, 0, 5, 30, 0}, {5, 0, 25, 30}, 4},
        {"rectangle crossing the axis", {-5, 0, 0, 25, 0, 0, 25, 30, 0, -5, 30, 0}, {-5, 0, 25, 30}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Build(1, c.profile, c.shape);
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(Save());
        ASSERT_TRUE(Open());
        EXPECT_TRUE(rec.Boxes.empty());
        ASSERT_EQ(PRJ.nWPCS, 1);
        const Model& w = PRJ_WPCS(1);
        EXPECT_EQ(w.Kind, c.kind);
        EXPECT_EQ(Points_Of(w), c.profile);
        EXPECT_EQ(w.Name.View(), "billet");
        EXPECT_GT(w.T3.nFace, 0);
    }
}

// The writer announces one workpiece by the kind of its record, so a header kind left behind by an
// older model cannot make the shape lines unreadable.
TEST_F(Pm2dProfileRoundTrip, OneWorkpieceIsAnnouncedByItsOwnKind) {
    PM2D_SIF& s = PM2D.SIF;
    s.Problem = 1;
    s.Simulation = 1;
    s.Workpiece_Kind = 1;
    s.nWorkpiece = 1;
    s.Workpiece_Data.Resize(1);
    PM2D_Workpiece& w = s.Workpiece_Data(1);
    w.Kind = 4;
    w.nPoint = 3;
    const double xyz[9] = {1, 0, 0, 9, 0, 0, 1, 5, 0.5};
    w.Point_XYZ.Resize(9);
    for (int j = 1; j <= 9; ++j) w.Point_XYZ(j) = xyz[j - 1];
    w.Point_Flag.Resize(12);
    const fs::path file = folder_ / "one.q2dsif";
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(file.string(), "W"));
    PM2D_Free();
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(file.string(), "R"));
    ASSERT_EQ(s.nWorkpiece, 1);
    EXPECT_EQ(s.Workpiece_Kind, 4);
    const PM2D_Workpiece& r = s.Workpiece_Data(1);
    EXPECT_EQ(r.Kind, 4);
    ASSERT_EQ(r.nPoint, 3);
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(r.Point_XYZ(j), xyz[j - 1]) << j;
}

} // namespace
