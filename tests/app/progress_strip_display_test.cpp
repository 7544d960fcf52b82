#include "frame_fixture.h"
#include "tests/shots.h"

#include "../bdf_card_text.h"
#include "app/export_config_dialog.h"
#include "app/file_dialogs.h"
#include "app/program_wiring.h"
#include "app/status_bar.h"
#include "box_stl.h"
#include "files/batch_files.h"
#include "files/material_library_file.h"
#include "mesh/bdf_record.h"
#include "model/conditions/library_list.h"
#include "model/module_init.h"
#include "model/records/library_records.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/workspace_add_menu.h"
#include "model/workspace/workspace_commands.h"
#include "platform/hooks.h"
#include "platform/qt/qt_hooks.h"

#include <QByteArray>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

// The program's hooks on the fixture's frame, with the status bar as the status texts' sink.
class Progress_Strip_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Frame_Window& frame = Make_Frame();
        frame.resize(900, 500);
        QCoreApplication::processEvents();
        qt_hooks_.Set_Owner(&frame);
        qt_hooks_.Set_Status_Sink([](const QString& text) { Status_Bar_Hook_Text(text.toStdString()); });
        Install_Hooks(&qt_hooks_);
    }
    void TearDown() override {
        Set_Progress(PROGRESS_CLOSE);
        Install_Hooks(&hooks_);
        Frame_Fixture::TearDown();
    }

    QFrame* Strip() { return qt_hooks_.Progress_Strip_Widget(); }
    QString Child_Text(const char* name) {
        QLabel* label = Strip() ? Strip()->findChild<QLabel*>(name) : nullptr;
        return label ? label->text() : QString("(none)");
    }
    int Bar_Value() {
        QProgressBar* bar = Strip() ? Strip()->findChild<QProgressBar*>("Progress_Bar") : nullptr;
        return bar ? bar->value() : -1000;
    }
    // A percentage after the strip's pacing interval, so that it shows at once.
    void Paced_Progress(int code) {
        QTest::qWait(PROGRESS_REPAINT_MS + 5);
        Set_Progress(code);
    }

    Qt_Hooks qt_hooks_;
};

} // namespace

TEST_F(Progress_Strip_Display, CoversTheStatusBarShowsMessagePercentageAndBarAndFollowsItsSize) {
    QStatusBar* status = frame_->statusBar();
    Set_Progress(999, "STL File Reading...");
    QFrame* strip = Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->parentWidget(), status);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->geometry(), status->rect().adjusted(-1, -1, 1, 1));
    EXPECT_EQ(Child_Text("Progress_Message"), "STL File Reading...");
    EXPECT_EQ(Child_Text("Progress_Percentage"), "  0%");
    auto* bar = strip->findChild<QProgressBar*>("Progress_Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 101);
    // The message on the left, the percentage and then the bar on the right.
    auto* message = strip->findChild<QLabel*>("Progress_Message");
    auto* percentage = strip->findChild<QLabel*>("Progress_Percentage");
    EXPECT_EQ(message->x(), 5);
    EXPECT_LT(percentage->geometry().right(), bar->x());
    EXPECT_EQ(bar->geometry().right(), status->width() - 6);

    const struct {
        int Code;
        const char* Text;
        int Bar;
    } steps[] = {{7, "  7%", 7}, {42, " 42%", 42}, {100, "100%", 100}, {250, "100%", 101}};
    for (const auto& s : steps) {
        Paced_Progress(s.Code);
        EXPECT_EQ(Child_Text("Progress_Percentage"), s.Text) << s.Code;
        EXPECT_EQ(Bar_Value(), s.Bar) << s.Code;
    }
    // 888 replaces only the message.
    Set_Progress(888, "STL Range Calculating...");
    EXPECT_EQ(Child_Text("Progress_Message"), "STL Range Calculating...");
    EXPECT_EQ(Child_Text("Progress_Percentage"), "100%");
    Paced_Progress(64);

    QTest::qWait(20);
    shots::Expect_Drawn(*frame_, "progress_strip");

    frame_->resize(1100, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(strip->geometry(), status->rect().adjusted(-1, -1, 1, 1));
    EXPECT_EQ(bar->geometry().right(), status->width() - 6);
}

TEST_F(Progress_Strip_Display, AnyStatusTextClosesTheStripAndAPercentageOpensItAgain) {
    Set_Progress(999, "BDF File Reading...");
    Paced_Progress(30);
    ASSERT_NE(Strip(), nullptr);
    Set_Status_Text("Press ESC to Stop");
    EXPECT_EQ(Strip(), nullptr);
    EXPECT_EQ(frame_->statusBar()->findChild<QFrame*>("Progress_Strip"), nullptr);
    EXPECT_EQ(Status_Bar_Text(), "Press ESC to Stop");

    // A percentage on the closed strip opens it with that call's message; equal to the one shown
    // before the close, it is shown again.
    Set_Progress(30, "Result Body...");
    ASSERT_NE(Strip(), nullptr);
    EXPECT_EQ(Child_Text("Progress_Message"), "Result Body...");
    EXPECT_EQ(Child_Text("Progress_Percentage"), " 30%");
    EXPECT_EQ(Bar_Value(), 30);

    // The status bar's own command closes it too, even when it clears the bar.
    std::string none;
    Status_Bar_Set_Text(0, none);
    EXPECT_EQ(Strip(), nullptr);

    // Without a status bar there is nothing to draw on, and the operation goes on.
    Qt_Hooks bare;
    Install_Hooks(&bare);
    Set_Progress(999, "Outline");
    Set_Progress(50);
    EXPECT_EQ(bare.Progress_Strip_Widget(), nullptr);
    Install_Hooks(&qt_hooks_);
}

// With the program's wiring the strip shows the caption the core gives in English in the interface
// language, whichever way it opens (a caption, a re-caption, a percentage on a closed strip); a
// caption the program's table does not hold shows as given.
TEST_F(Progress_Strip_Display, TheCaptionReadsInTheInterfaceLanguage) {
    Program_Wiring_Install(qt_hooks_);
    qt_hooks_.Set_Owner(frame_.get());
    struct Case {
        std::int32_t Language;
        const char* Meshing;   // "Internal Mesh Generation using Looping Method..."
        const char* Smoothing; // "Optimal Mesh Smoothing..."
        const char* Saving;    // "Saving File: "
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Internal Mesh Generation using Looping Method...", "Optimal Mesh Smoothing...",
         "Saving File: "},
        {LANGUAGE_CHINESE_SIMPLIFIED, "使用循环法生成内部网格...", "网格优化平滑...", "正在保存文件："},
        {LANGUAGE_CHINESE_TRADITIONAL, "使用循環法產生內部網格...", "網格最佳化平滑...", "正在儲存檔案："},
        {LANGUAGE_JAPANESE, "ルーピング法による内部メッシュ生成中...", "メッシュの最適スムージング中...",
         "ファイル保存中："},
        {LANGUAGE_KOREAN, "루핑 방법으로 내부 메시 생성 중...", "메시 최적 평활화 중...", "파일 저장 중: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        Set_Progress(999, "Internal Mesh Generation using Looping Method...");
        EXPECT_EQ(Child_Text("Progress_Message"), QString::fromUtf8(c.Meshing));
        Set_Progress(999, "Optimal Mesh Smoothing...");
        EXPECT_EQ(Child_Text("Progress_Message"), QString::fromUtf8(c.Smoothing));
        // Drawn whole with glyphs of its own, and no English left in it.
        ASSERT_NE(Strip(), nullptr);
        shots::Expect_Drawn_Translated(*Strip(), "progress_strip_" + std::to_string(c.Language));
        Set_Progress(PROGRESS_CLOSE);
        Set_Progress(30, "Internal Mesh Generation using Looping Method...");
        EXPECT_EQ(Child_Text("Progress_Message"), QString::fromUtf8(c.Meshing));
        // A file export's caption: its head in the language, the format's name and the count kept.
        Set_Progress(999, "Saving File: JPG... 003/010");
        EXPECT_EQ(Child_Text("Progress_Message"), QString::fromUtf8(c.Saving) + "JPG... 003/010");
        Set_Progress(999, "Something Else...");
        EXPECT_EQ(Child_Text("Progress_Message"), "Something Else...");
        Set_Progress(PROGRESS_CLOSE);
    }
    Language_Index = LANGUAGE_ENGLISH;
    Program_Wiring_Remove();
    Install_Hooks(&qt_hooks_);
}

// With the program's wiring a command's path on the status bar reads in the interface language: each
// step the menus name in their words, a format's name and a record's name as they are.
TEST_F(Progress_Strip_Display, ACommandsPathReadsInTheInterfaceLanguage) {
    Program_Wiring_Install(qt_hooks_);
    qt_hooks_.Set_Owner(frame_.get());
    struct Case {
        std::int32_t Language;
        const char* Text;
        const char* Shown;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Insert >> Model >> From File", "Insert >> Model >> From File"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Insert >> Model >> From File", "输入 >> 模型 >> 从文件"},
        {LANGUAGE_CHINESE_TRADITIONAL, "File >> Open", "文檔 >> 打開"},
        {LANGUAGE_JAPANESE, "File >> Export >> CAD >> DXF", "ファイル >> エクスポート >> CAD >> DXF"},
        {LANGUAGE_KOREAN, "From Library >> Hydraulic 500", "라이브러리에서 >> Hydraulic 500"},
        {LANGUAGE_JAPANESE, "Help >> About", "コンテンツ >> バージョン情報"},
        // The die type and rotation axis dialogs' first pages, as their tabs read.
        {LANGUAGE_JAPANESE, "TypeDIES", "金型タイプ"},
        {LANGUAGE_KOREAN, "TypeDIES", "금형속성"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Axis", "轴"},
        {LANGUAGE_ENGLISH, "Axis", "Axis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Language_Index = c.Language;
        Set_Status_Text(c.Text);
        EXPECT_EQ(Status_Bar_Text(), c.Shown);
    }
    Language_Index = LANGUAGE_ENGLISH;
    Set_Status_Text(std::string());
    Program_Wiring_Remove();
    Install_Hooks(&qt_hooks_);
}

// An operation that asks whether to stop gets a stop button on its strip; the button or Esc stop it,
// while no other click or key reaches the windows. The next operation starts afresh.
TEST_F(Progress_Strip_Display, AnOperationThatAsksCanBeStoppedByItsButtonOrEsc) {
    QPushButton other("Other", frame_.get());
    int other_clicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&other_clicks] { ++other_clicks; });
    other.setGeometry(10, 60, 80, 30);
    other.show();
    QCoreApplication::processEvents();

    Set_Progress(999, "DXF Profiles...");
    auto* stop = Strip()->findChild<QToolButton*>("Progress_Stop");
    ASSERT_NE(stop, nullptr);
    EXPECT_FALSE(stop->isVisible());
    EXPECT_FALSE(Progress_Cancelled());
    EXPECT_TRUE(stop->isVisible());
    auto* percentage = Strip()->findChild<QLabel*>("Progress_Percentage");
    EXPECT_LT(stop->geometry().right(), percentage->x());
    EXPECT_GT(stop->x(), Strip()->findChild<QLabel*>("Progress_Message")->geometry().right());

    // A click elsewhere is not delivered while the operation asks; a click on the button stops.
    QCoreApplication::postEvent(&other,
                                new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&other,
                                new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    EXPECT_FALSE(Progress_Cancelled());
    EXPECT_EQ(other_clicks, 0);
    const QPointF centre = QRectF(stop->rect()).center();
    QCoreApplication::postEvent(stop,
                                new QMouseEvent(QEvent::MouseButtonPress, centre, stop->mapToGlobal(centre),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(stop,
                                new QMouseEvent(QEvent::MouseButtonRelease, centre, stop->mapToGlobal(centre),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    EXPECT_TRUE(Progress_Cancelled());
    Set_Progress(PROGRESS_CLOSE);

    // A new strip: no stop yet, and Esc stops.
    Set_Progress(999, "DXF Profiles...");
    EXPECT_FALSE(Progress_Cancelled());
    QCoreApplication::postEvent(frame_.get(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(Progress_Cancelled());
    Set_Progress(PROGRESS_CLOSE);
    EXPECT_EQ(other_clicks, 0);
}

namespace {

// The program's hooks, keeping each caption the strip shows as the user reads it on the strip, and a
// picture of the strip the first time it shows a caption while a name for it is set.
class Caption_Recording_Hooks : public Qt_Hooks {
public:
    void Progress(int code, const std::string& caption) override {
        Qt_Hooks::Progress(code, caption);
        if (caption.empty()) return;
        QFrame* strip = Progress_Strip_Widget();
        QLabel* label = strip ? strip->findChild<QLabel*>("Progress_Message") : nullptr;
        if (!label) return;
        Shown.push_back(label->text());
        if (!Shot.empty()) {
            shots::Expect_Drawn_Translated(*strip, Shot);
            Shot.clear();
        }
    }
    std::vector<QString> Shown;
    std::string Shot;
};

} // namespace

// An STL import, a Bulk Data import, a library's reading, a picture export and a run script's check as
// a user of each translated language runs them: every caption the strip shows on the way reads in
// that language, a format's or a file kind's name kept.
TEST_F(Progress_Strip_Display, TheCaptionsOfImportsALibraryAndAnExportReadInTheInterfaceLanguage) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("progress_strip_roads_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Library_Material");
    Init_Modules(1);
    PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = 3;
    // The picture export draws the active project window (the frame made anew with it).
    Open_Project_Window("Project : Part");
    Caption_Recording_Hooks hooks;
    Program_Wiring_Install(hooks);
    hooks.Set_Owner(frame_.get());
    hooks.Set_Status_Sink([](const QString& text) { Status_Bar_Hook_Text(text.toStdString()); });

    Test_Box_Stl_Write((dir / "box.stl").string(), {0, 0, 0}, {10, 10, 5});
    std::ofstream(dir / "plate.bdf") << "GRID           1       0     0.     0.     0.\n"
                                        "GRID           2       0     1.     0.     0.\n"
                                        "GRID           3       0     1.     1.     0.\n"
                                     << Bdf_Card_Text("CTRIA3", {"1", "1", "1", "2", "3", "0."}, false);
    LIB_Init(LIB);
    Material_Clear(LIB.Material);
    LIB.Material.PlasticityModel = 1;
    LIB.Material.Unit = 2;
    LIB.Material.YoungsModulus = 210000.0;
    ASSERT_TRUE(Open_Library_Material((dir / "Library_Material" / "steel.q3dlib").string(), "W"));
    Set_Export_Config_Runner([] {
        File_Names.Image_Size = 1;
        File_Names.Picture_Width = 40;
        File_Names.Picture_Height = 20;
        return true;
    });
    const auto answer_with = [](const fs::path& path, std::int32_t type) {
        Set_File_Dialog_Runner([path, type](const File_Dialog_Request&) {
            File_Dialog_Answer answer;
            answer.Paths = {path.string()};
            answer.Filter_Index = type;
            return answer;
        });
    };
    // Insert, Model, From File with the file type picked.
    const auto insert = [&](const fs::path& path, std::int32_t type) {
        answer_with(path, type);
        std::int32_t command = WSP_INSERT_MODEL_FILE;
        WSP_Insert_Command(command);
        QCoreApplication::processEvents();
    };

    struct Case {
        std::int32_t Language;
        const char* Stl_First; // "STL File Aanlyzing..."
        const char* Bdf;       // "BDF File Reading..."
        const char* Library;   // "Material Library Reading..."
        const char* Jpg;       // "Saving File: JPG..."
        const char* Script;    // "BAT Reading..."
    };
    const Case cases[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, "STL 文件分析中...", "BDF 文件读取中...", "工件特性库读取中...",
         "正在保存文件：JPG...", "BAT 读取中..."},
        {LANGUAGE_CHINESE_TRADITIONAL, "STL 檔案分析中...", "BDF 檔案讀取中...", "工件特性庫讀取中...",
         "正在儲存檔案：JPG...", "BAT 讀取中..."},
        {LANGUAGE_JAPANESE, "STL ファイル解析中...", "BDF ファイル読み込み中...",
         "材料物性値ライブラリ読み込み中...", "ファイル保存中：JPG...", "BAT 読み込み中..."},
        {LANGUAGE_KOREAN, "STL 파일 분석 중...", "BDF 파일 읽는 중...", "재료물성치 라이브러리 읽는 중...",
         "파일 저장 중: JPG...", "BAT 읽는 중..."},
    };
    const auto contains = [](const std::vector<QString>& shown, const char* text) {
        return std::find(shown.begin(), shown.end(), QString::fromUtf8(text)) != shown.end();
    };
    const auto expect_translated = [](const std::vector<QString>& shown) {
        for (const QString& text : shown)
            EXPECT_TRUE(shots::English_Words(text).isEmpty()) << text.toStdString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;

        hooks.Shown.clear();
        hooks.Shot = "progress_strip_stl_" + std::to_string(c.Language);
        const std::int32_t models = WSP.nModel;
        insert(dir / "box.stl", 1);
        EXPECT_EQ(WSP.nModel, models + 1);
        ASSERT_GE(hooks.Shown.size(), 7u);
        EXPECT_EQ(hooks.Shown.front(), QString::fromUtf8(c.Stl_First));
        expect_translated(hooks.Shown);

        hooks.Shown.clear();
        insert(dir / "plate.bdf", 3);
        EXPECT_EQ(WSP.nModel, models + 2);
        EXPECT_TRUE(contains(hooks.Shown, c.Bdf));
        expect_translated(hooks.Shown);

        hooks.Shown.clear();
        LIB_List_Reset(LIB, (dir / "Library_Material").string());
        Material_Library_Scan((dir / "Library_Material").string(), 1,
                              [](const std::string& p) { return Open_Library_Material(p, "R"); });
        EXPECT_EQ(hooks.Shown, std::vector<QString>{QString::fromUtf8(c.Library)});

        hooks.Shown.clear();
        answer_with(dir / "view.jpg", 1);
        Choose_Menu_Command(2172);
        EXPECT_TRUE(fs::exists(dir / "view.jpg"));
        EXPECT_TRUE(contains(hooks.Shown, c.Jpg));
        expect_translated(hooks.Shown);
        fs::remove(dir / "view.jpg");

        // A file kind's caption: the run script's check before a run, its kind's word kept.
        hooks.Shown.clear();
        std::ofstream(dir / "run.sh") << "#!/bin/sh\n";
        EXPECT_TRUE(Save_As_QUELM3D_BAT((dir / "run.sh").string(), "R"));
        EXPECT_EQ(hooks.Shown, std::vector<QString>{QString::fromUtf8(c.Script)});
    }
    Language_Index = LANGUAGE_ENGLISH;
    Set_File_Dialog_Runner(nullptr);
    Set_Export_Config_Runner(nullptr);
    File_Names.Image_Size = 0;
    Set_Progress(PROGRESS_CLOSE);
    Program_Wiring_Remove();
    Install_Hooks(&qt_hooks_);
    WSP_Clear_Commands();
    BDF_Clear(BDF);
    LIB_Init(LIB);
    Init_Modules(1);
    fs::remove_all(dir);
}
