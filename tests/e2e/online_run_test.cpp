// A forming project run on the simulation service in the online edition, the way a user meets it:
// the start logs in (the service's credentials given, the VPN's asked for), the project is opened
// and run, which saves it and uploads it to the service; the service lists the case, its result is
// downloaded and opened, and the downloaded copy is post-processed (the effective strain's contour
// and legend) with the values the result was written with.
#include "online_run_fixture.h"

#include "app/logo_login.h"
#include "app/open_dialogs.h"
#include "app/shell.h"
#include "app/startup.h"
#include "base/message_box.h"
#include "files/q3dsif_access.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/post_view/color_maps.h"
#include "model/project/job_run.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/display_state.h"
#include "online/case_list_page.h"
#include "online/core/case_list_contents.h"
#include "online/online_pane.h"
#include "post/post_variable_tree.h"
#include "tests/files/tiny_project_files.h"
#include "tests/post/q3dsrf_writer.h"
#include "ui/post_view/post_pane.h"

#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace online_run_fixture;

namespace {

constexpr int ONLINE_RUN_STEPS = 3;
constexpr double ONLINE_RUN_STRAIN_RANGE = 0.75; // the run's range of the effective strain

// The result the service offers: a block of 2 x 2 x 1 hexahedra of edge 5 upset step by step, the
// effective strain of step s growing with the stroke and with x: 0.1 * s * (1 + x / 10).
Q3D_Test_File Online_Run_Result() {
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 2, 1, 5.0);
    for (int s = 1; s <= ONLINE_RUN_STEPS; ++s) {
        Q3D_Test_Mesh mesh_s = mesh;
        for (int i = 0; i < mesh.NUMNP; ++i) mesh_s.XYZ[3 * i + 2] *= 1.0 - 0.1 * s;
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh_s, 10 * s, 0.5 * s);
        std::vector<double> strain(static_cast<std::size_t>(mesh.NUMNP));
        for (int i = 0; i < mesh.NUMNP; ++i) strain[i] = 0.1 * s * (1.0 + mesh.XYZ[3 * i] / 10.0);
        step.N[18] = strain;
        file.Steps.push_back(step);
    }
    file.Range_Table[0] = 0.0;
    file.Range_Table[1] = ONLINE_RUN_STRAIN_RANGE;
    return file;
}

std::string Bytes_Of(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class Online_Run_E2E : public Online_Run_Fixture {
protected:
    void SetUp() override {
        Online_Run_Fixture::SetUp();
        if (Menu_Frame == 0) {
            Menus_Create();
            created_menus_ = true;
        }
        Init_MsgBox(false);
        Reset_Records();
    }
    void TearDown() override {
        for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING, WINDOW_JOB})
            if (Pane_Exists(pane)) Pane_Destroy(pane);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Program_Arguments.clear();
        Parse_Command_Line(false);
        Reset_Records();
        Online_Run_Fixture::TearDown();
        if (created_menus_) Menus_Destroy();
    }
    static void Reset_Records() {
        File_Names_Reset(0);
        Init_Modules(2);
        Q3DSIF_Reset();
        PRJ_Init_Info(PRJ_Scratch.Info);
    }
    // The boxes shown so far hold no password.
    void Expect_No_Password() const {
        for (const Recorded_Message_Box& box : hooks_.Boxes)
            for (const char* secret : {SERVICE_PASSWORD, VPN_PASSWORD})
                EXPECT_EQ(box.Text.find(secret), std::string::npos) << box.Text;
    }

    bool created_menus_ = false;
};

TEST_F(Online_Run_E2E, TheProjectGoesUpRunsAndItsDownloadedResultIsPostProcessed) {
    // The start: the service's credentials on the command line and in the environment, the VPN's
    // typed into its log-in dialog.
    Fake_VPN vpn(scratch_ + "vpn/");
    ASSERT_TRUE(vpn.Ready());
    vpn.Configure(VEQ_Module.Settings, true);
    Program_Arguments = {"/q/ZOVIvovodu_SP3", "-uwid", "42", "-uwname", "bob"};
    Parse_Command_Line(true);
    Scoped_Env password(ONLINE_PASSWORD_VARIABLE, SERVICE_PASSWORD);
    Frame_Window& frame = Make_Frame(false);
    // The library's own error boxes are closed and kept, so that a failed conversation fails the
    // test instead of waiting for a click.
    int vpn_logins = 0;
    std::vector<std::string> error_boxes;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        vpn_logins += Online_Run_Answer_VPN_Login();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            error_boxes.push_back(box->text().toStdString());
            box->close();
        }
    });
    poll.start();
    ASSERT_TRUE(Online_Logo_Login(frame));
    ASSERT_EQ(VEQ_Module.Online_State, VEQ_LOGIN_GIVEN);
    EXPECT_EQ(vpn_logins, 1);
    EXPECT_EQ(vpn.Commands(), std::vector<std::string>{"connect"});
    EXPECT_EQ(VEQ_Module.UserID.View(), "42");
    EXPECT_EQ(VEQ_Module.UserName.View(), "bob");
    EXPECT_TRUE(hooks_.Boxes.empty());

    // The project: the tiny 3-D project of the file tests, opened as a user opens it.
    const std::string project_folder = scratch_ + "Cup project/";
    Make_Folders(project_folder);
    Write_Tiny_Project_3D(project_folder);
    Reset_Records();
    Open_Named_File(project_folder + "Cup.q3dprj");
    ASSERT_EQ(PRJ.Info.Title.View(), "tiny 3-D case");
    EXPECT_EQ(PRJ.Info.Type, 3);

    // Run: the project is saved and handed to the online pane, which uploads and starts it. The tiny
    // project has no stage to draw: the user is asked whether it goes without preview pictures.
    std::int32_t result = -1;
    hooks_.Script_Buttons({IDYES});
    JOB_Run_Simulation(0, result);
    ASSERT_TRUE(server_.Wait_Idle());
    EXPECT_EQ(result, 2);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_EQ(hooks_.Boxes[0].Text, "No preview pictures could be made for 'Cup' (a project without a stage "
                                    "has none).\r\rSend the case without them?");
    Expect_No_Password();
    ASSERT_TRUE(Pane_Visible(WINDOW_JOB));
    ASSERT_NE(VEQ_Pane_Current(), nullptr);
    const std::vector<Net_Test::Upload> uploads = server_.Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    const Net_Test::Upload& upload = uploads[0];
    EXPECT_EQ(upload.CaseName, "Cup");
    EXPECT_EQ(upload.UserID, "42");
    EXPECT_EQ(upload.Inputs, 4);
    // The previews are pictures of the project's stages: the tiny project has none, and a picture
    // that was not drawn is not sent.
    EXPECT_EQ(upload.Pictures, 0);
    EXPECT_FALSE(fs::exists(project_folder + "image1.jpg"));
    // Every saved input arrived whole, in upload order.
    const std::vector<std::string> inputs = {"Cup.q3dprj", "Cup.q3dsif", "Cup.q3dscf", "Cup.q3dslf"};
    ASSERT_EQ(upload.Files.size(), inputs.size());
    std::map<std::string, std::string> uploaded;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const Net_Test::Uploaded_File& f = upload.Files[k];
        const std::string name = fs::path(f.Name).filename().string();
        EXPECT_EQ(name, inputs[k]);
        const std::string on_disk = Scoped_Settings_Env::Read(project_folder + name);
        EXPECT_FALSE(on_disk.empty()) << name;
        EXPECT_EQ(f.Content, on_disk) << name;
        EXPECT_EQ(f.Received, f.Size) << name;
        uploaded[name] = f.Content;
    }
    const std::vector<Net_Test::Start_Record> starts = server_.Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].CaseName, "Cup");
    std::vector<Net_Test::Request> requests = server_.Requests();
    const auto start = std::find_if(requests.begin(), requests.end(),
                                    [](const Net_Test::Request& r) { return r.Kind == Net_Test::REQ_START; });
    ASSERT_NE(start, requests.end());
    EXPECT_EQ(start->CaseKind, 106);
    EXPECT_EQ(start->UserName, "bob");
    EXPECT_EQ(start->Password, SERVICE_PASSWORD) << "the service's password goes only to the service";

    // List: the service has finished the case and offers the project with its result.
    const Q3D_Test_File written = Online_Run_Result();
    const std::string result_bytes = Bytes_Of(Q3D_Test_Bytes(written));
    Net_Test::Service done;
    Net_Test::Case_Row row;
    row.CaseID = 7;
    row.CaseName = "Cup";
    row.CaseKind = 106;
    row.StartTime = "2026-12-20 10:00:00";
    row.EndTime = "2026-12-20 10:20:00";
    row.Progress = 100;
    row.CaseState = 3; // the service's code of a finished case
    row.DataSize = static_cast<std::int32_t>(result_bytes.size() / 1000 + 1);
    row.CaseOption = 1;
    done.Cases = {row};
    for (const char* name : {"Cup.q3dprj", "Cup.q3dsif", "Cup.q3dscf", "Cup.q3dslf"})
        done.Files.push_back({name, uploaded[name]});
    done.Files.push_back({"Cup.q3dsrf", result_bytes});
    done.Chunk = 4096;
    server_.Set_Script(Net_Test::Serve(done));
    EXPECT_EQ(VEQ_Toolbar_Command(VEQ_COMMAND_UPDATE), 1);
    ASSERT_TRUE(server_.Wait_Idle());
    ASSERT_EQ(VEQ_Module.nCase, 1);
    EXPECT_EQ(VEQ_Module.Case(1).CaseName.View(), "Cup");
    EXPECT_EQ(VEQ_Module.Case(1).CaseState, VEQ_CASE_SUCCESS);
    EXPECT_EQ(VEQ_Pane_Current()->Page()->Case_Model()->rowCount(), 1);

    // Download into a folder the user chooses; the downloaded case is opened. The case folder is
    // there already, with a folder "Web" in which the user keeps an older copy of the result: the
    // library writes into the case folder itself, and that copy neither replaces the download nor goes.
    const std::string downloads = scratch_ + "downloads";
    Make_Folders(downloads + "/Cup/Web");
    std::ofstream(downloads + "/Cup/Web/Cup.q3dsrf") << "the user's older result";
    int browsed = 0;
    Set_Folder_Browse_Hook([&](QWidget*, const QString&, const QString&) {
        ++browsed;
        return QString::fromStdString(downloads);
    });
    hooks_.Clear();
    hooks_.Script_Buttons({IDYES, IDNO}); // open the case; the project open before is not saved again
    VEQ_Module.iCase = 1;
    VEQ_Toolbar_Command(VEQ_COMMAND_DOWNLOAD);
    ASSERT_TRUE(server_.Wait_Idle());
    EXPECT_EQ(browsed, 1);
    Expect_No_Password();
    const std::string case_folder = downloads + "/Cup/";
    EXPECT_EQ(Scoped_Settings_Env::Read(case_folder + "Cup.q3dsrf"), result_bytes);
    EXPECT_EQ(Scoped_Settings_Env::Read(case_folder + "Cup.q3dprj"), uploaded["Cup.q3dprj"]);
    EXPECT_EQ(Scoped_Settings_Env::Read(case_folder + "Web/Cup.q3dsrf"), "the user's older result");
    ASSERT_EQ(std::string(PST.File.View()), case_folder + "Cup.q3dsrf") << "the downloaded copy is open";
    EXPECT_EQ(PRJ.Info.Title.View(), "tiny 3-D case");
    ASSERT_EQ(PST.Step.nStep, ONLINE_RUN_STEPS);
    EXPECT_EQ(PST.Step.Current, ONLINE_RUN_STEPS);
    ASSERT_TRUE(Pane_Exists(WINDOW_POSTPROCESSING));

    // Post-processing of the downloaded copy: the effective strain chosen in the result tree.
    Post_Pane* post = Post_Pane_Current();
    ASSERT_NE(post, nullptr);
    // The opening shows the mesh alone with the effective strain's row current, so a click on it
    // changes nothing: the user picks another row, then the effective strain.
    const auto click_row = [post](std::int32_t code) {
        const std::int32_t row = Pst_Variable_Tree_Row_Of_Code(code);
        ASSERT_GE(row, 1) << code;
        QTreeWidgetItem* item = post->Tree_Node(PST.Tree.Node(row));
        ASSERT_NE(item, nullptr) << code;
        post->Tree()->scrollToItem(item);
        QCoreApplication::processEvents();
        const QRect place = post->Tree()->visualItemRect(item);
        QTest::mouseClick(post->Tree()->viewport(), Qt::LeftButton, {}, place.center());
        QCoreApplication::processEvents();
    };
    EXPECT_EQ(std::abs(static_cast<int>(Model_Word_Low(PST.Variable))), 5) << "the mesh alone";
    click_row(41);
    click_row(40);
    EXPECT_EQ(std::abs(static_cast<int>(Model_Word_Low(PST.Variable))), 40);
    ASSERT_EQ(PST.nWPCS, 1);
    const Model& body = PST.WPCS(1);
    const Q3D_Test_Step& last = written.Steps.back();
    const std::vector<double>& strain = last.N.at(18);
    ASSERT_EQ(body.R1.nVal, last.NUMNP);
    for (int i = 1; i <= last.NUMNP; ++i) EXPECT_NEAR(body.R1.Val1(i), strain[i - 1], 1e-12) << "node " << i;
    const double low = *std::min_element(strain.begin(), strain.end());
    const double high = *std::max_element(strain.begin(), strain.end());
    EXPECT_NEAR(body.Value_Min, low, 1e-12);
    EXPECT_NEAR(body.Value_Max, high, 1e-12);
    // The legend shows the run's range as the result gives it, its labels evenly between the ends.
    ASSERT_EQ(PST.Contour_Mode[40], PST_CONTOUR_GLOBAL);
    EXPECT_NEAR(body.Range_Min, 0.0, 1e-12);
    EXPECT_NEAR(body.Range_Max, ONLINE_RUN_STRAIN_RANGE, 1e-12);
    const Color_Map_Record& map = Color_Map[Color_Map_Current];
    ASSERT_GE(map.nLevel, 2);
    for (int k = 1; k <= map.nLevel; ++k)
        EXPECT_NEAR(map.Level[k], ONLINE_RUN_STRAIN_RANGE * (k - 1) / (map.nLevel - 1), 1e-9)
            << "label " << k;

    EXPECT_EQ(error_boxes, std::vector<std::string>{});
    frame.Destroy();
    poll.stop();
    EXPECT_EQ(vpn.Commands(), (std::vector<std::string>{"connect", "disconnect"}));
    EXPECT_TRUE(VEQ_Module.Password.View().empty());
    frame_.reset();
}

} // namespace
