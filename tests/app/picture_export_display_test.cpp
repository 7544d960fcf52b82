// File, Export, Image (BMP, JPG, GIF) as a user runs them on a project window: the menu command, the
// export configuration (a picture size whose width is rounded up to a multiple of 4), the export file
// dialog, the program's renderer and picture writers, the file as another program reads it, the
// recent-file list, and a file that cannot be written told in one box with the old file kept.
#include "frame_fixture.h"
#include "modal_answer.h"

#include "../shots.h"
#include "app/document_windows.h"
#include "app/export_config_dialog.h"
#include "app/export_dialog.h"
#include "app/file_dialogs.h"
#include "app/post_view_install.h"
#include "model/module_init.h"
#include "model/post_view/export_steps.h"
#include "model/post_view/post_services.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/recent_files.h"
#include "model/shell/shell_settings.h"
#include "platform/qt/qt_hooks.h"
#include "platform/safe_file.h"
#include "post/post_refresh.h"
#include "tests/run_program.h"
#include "ui/common/offscreen_context.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Picture_Export_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        dir_ = fs::temp_directory_path() / ("picture_export_display_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Init_Module_PRJ(0);
        PRJ.Info.Type = 3; // a 3-D analysis
        for (auto& e : File_Names.Table[FILE_NAME_TABLE_RECENT]) File_Name_Entry_Clear(e);
        // As the program wires them at start.
        Offscreen_Render_Install();
        Export_Picture_Writers_Install();
        // The configuration dialog's choice: a listed size 37 x 20, drawn 40 wide.
        Set_Export_Config_Runner([] {
            File_Names.Image_Size = 1;
            File_Names.Picture_Width = 37;
            File_Names.Picture_Height = 20;
            return true;
        });
    }
    void TearDown() override {
        Replace_Fail_At(Replace_Step::None, 0);
        Set_File_Dialog_Runner(nullptr);
        Set_Export_Config_Runner(nullptr);
        for (std::int32_t code : {1, 2, 3, 11}) Set_Export_Writer(code, nullptr);
        Offscreen_Render_Remove();
        File_Names.Image_Size = 0;
        Init_Module_PRJ(0);
        Frame_Fixture::TearDown();
        fs::remove_all(dir_);
    }

    // Chooses File, Export, Image, BMP (2171), JPG (2172) or GIF (2173); the file dialog answers `path`.
    void Choose(int item, const std::string& path) {
        Set_File_Dialog_Runner([path](const File_Dialog_Request&) {
            File_Dialog_Answer answer;
            answer.Paths = {path};
            answer.Filter_Index = 1;
            return answer;
        });
        Choose_Menu_Command(item);
    }

    // python3-pil's reading: "W H MODE" and the red, green, blue of the picture's centre pixel.
    std::string Pil(const fs::path& file) {
        const std::string script = "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
                                   "c = im.convert('RGB').getpixel((im.size[0] // 2, im.size[1] // 2))\n"
                                   "print(im.size[0], im.size[1], im.mode, c[0], c[1], c[2])\n";
        const std::string out = (dir_ / "pil.txt").string();
        const int status = Test_Run_Program({"/usr/bin/python3", "-c", script, file.string()}, out);
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(status, 0) << text.str();
        return text.str();
    }

    static std::string Recent() {
        return std::string(File_Names.Table[FILE_NAME_TABLE_RECENT][0].Name.View());
    }

    fs::path dir_;
};

} // namespace

TEST_F(Picture_Export_Display, FileExportImageWritesThePictureOfTheWindowInEachFormat) {
    Make_Frame();
    Open_Project_Window("Project : Part");
    const struct Case {
        int item;
        const char* name;
        const char* mode;
        int tolerance;
    } cases[] = {{2171, "view.bmp", "RGB", 0}, {2172, "view.jpg", "RGB", 3}, {2173, "view.gif", "P", 0}};
    int reference[3] = {-1, -1, -1}; // the BMP's centre colour
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks_.Clear();
        Choose(c.item, (dir_ / c.name).string());
        EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
        std::istringstream in(Pil(dir_ / c.name));
        int w = 0, h = 0, rgb[3] = {-1, -1, -1};
        std::string mode;
        in >> w >> h >> mode >> rgb[0] >> rgb[1] >> rgb[2];
        EXPECT_EQ(w, 40);
        EXPECT_EQ(h, 20);
        EXPECT_EQ(mode, c.mode);
        for (int k = 0; k < 3; ++k) {
            if (reference[k] < 0) reference[k] = rgb[k];
            EXPECT_LE(std::abs(rgb[k] - reference[k]), c.tolerance) << k;
        }
        EXPECT_EQ(Recent(), c.name);
        EXPECT_EQ(hooks_.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
    EXPECT_EQ(MDI.nMDI, 1); // the picture's record went with it
}

// The size the configuration dialog shows is the size of the file written: JPG, the toolkit's own
// configuration dialog answered by the user (no runner), windows whose width is no multiple of 4 (the
// picture's width is rounded up to one), "Current View" and a typed size, then the file as Pillow
// reads it. In English and in Japanese.
TEST_F(Picture_Export_Display, TheSizeTheDialogShowsIsTheSizeOfTheFileWritten) {
    Make_Frame();
    const std::int32_t id = Open_Project_Window("Project : Part");
    Set_Export_Config_Runner(nullptr);
    const struct Case {
        int width;         // of the document window
        int size;          // the size list's entry chosen
        const char* typed; // into X and Y; nullptr: nothing typed
        std::int32_t language;
        const char* shot;
    } cases[] = {
        {401, EXPORT_IMAGE_SIZE_CURRENT, nullptr, LANGUAGE_ENGLISH, "export_config_jpg_current_en"},
        {402, EXPORT_IMAGE_SIZE_CURRENT, nullptr, LANGUAGE_ENGLISH, nullptr},
        {403, EXPORT_IMAGE_SIZE_CURRENT, nullptr, LANGUAGE_JAPANESE, "export_config_jpg_current_ja"},
        {404, EXPORT_IMAGE_SIZE_CURRENT, nullptr, LANGUAGE_ENGLISH, nullptr},
        {400, EXPORT_IMAGE_SIZE_USER, "37", LANGUAGE_ENGLISH, "export_config_jpg_typed_en"},
        {400, EXPORT_IMAGE_SIZE_USER, "42", LANGUAGE_JAPANESE, "export_config_jpg_typed_ja"},
        {400, 1, nullptr, LANGUAGE_ENGLISH, nullptr}, // 640 x 480
    };
    std::vector<int> viewport_widths;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wide, entry " + std::to_string(c.size));
        Language_Index = c.language;
        Document_Window_Of(id)->parentWidget()->resize(c.width, 300);
        QCoreApplication::processEvents();
        viewport_widths.push_back(MDI.MDI_Table(id).Viewport[2]);
        QString shown_x, shown_y;
        const bool seen = Answer_Modal<Export_Config_Dialog>(
            [&] { Choose(2172, (dir_ / "view.jpg").string()); },
            [&](Export_Config_Dialog& dialog) {
                dialog.Size_List->setCurrentIndex(c.size);
                if (c.typed) {
                    for (QLineEdit* field : {dialog.X_Field, dialog.Y_Field}) {
                        field->setFocus();
                        field->selectAll();
                        QTest::keyClicks(field, c.typed);
                    }
                    dialog.X_Field->setFocus(); // leaving the Y field: both were typed
                }
                shown_x = dialog.X_Field->text();
                shown_y = dialog.Y_Field->text();
                if (c.shot) shots::Save_Shot(dialog, c.shot);
                for (QPushButton* button : dialog.findChildren<QPushButton*>())
                    if (button->isDefault()) QTest::mouseClick(button, Qt::LeftButton);
            });
        ASSERT_TRUE(seen);
        EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
        std::istringstream in(Pil(dir_ / "view.jpg"));
        int w = 0, h = 0;
        in >> w >> h;
        EXPECT_EQ(shown_x.toStdString() + " x " + shown_y.toStdString(),
                  std::to_string(w) + " x " + std::to_string(h));
        EXPECT_EQ(w % 4, 0);
    }
    Language_Index = LANGUAGE_ENGLISH;
    // The windows gave widths that the picture rounds.
    EXPECT_TRUE(
        std::any_of(viewport_widths.begin(), viewport_widths.end(), [](int w) { return w % 4 != 0; }));
}

TEST_F(Picture_Export_Display, APictureThatCannotBeWrittenIsToldAndTheOldFileStays) {
    Make_Frame();
    Open_Project_Window("Project : Part");
    std::ofstream(dir_ / "old.jpg") << "old picture";
    Replace_Fail_At(Replace_Step::Write, ENOSPC);
    Choose(2172, (dir_ / "old.jpg").string());
    Replace_Fail_At(Replace_Step::None, 0);
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(hooks_.Boxes[0].Text.find("old.jpg"), std::string::npos) << hooks_.Boxes[0].Text;
    std::ifstream in(dir_ / "old.jpg");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "old picture");
    EXPECT_NE(Recent(), "old.jpg"); // only a written file enters the recent list
    EXPECT_EQ(MDI.nMDI, 1);
}

// A GIF wider than its 16-bit sides hold (a size the configuration took from stored settings): the
// program's message box names the size and the largest side in the user's language, no picture is
// drawn and the old file stays.
TEST_F(Picture_Export_Display, AGifWiderThanAGifHoldsIsToldAndTheOldFileStays) {
    Make_Frame();
    Open_Project_Window("Project : Part");
    Set_Export_Config_Runner([] {
        File_Names.Image_Size = 1;
        File_Names.Picture_Width = 65536;
        File_Names.Picture_Height = 20;
        return true;
    });
    std::ofstream(dir_ / "wide.gif") << "old picture";
    Qt_Hooks qt;
    qt.Set_Owner(frame_.get());
    Install_Hooks(&qt);
    const struct Case {
        std::int32_t language;
        const char* text;
        const char* shot;
    } cases[] = {
        {LANGUAGE_ENGLISH,
         "A GIF picture of 65536 x 20 pixels cannot be written: a GIF file holds at most 65535 pixels a "
         "side; no file was written.",
         "picture_export_gif_side_en"},
        {LANGUAGE_CHINESE_TRADITIONAL,
         "無法寫入 65536 x 20 像素的 GIF 圖像：GIF 檔案每邊最多 65535 像素，未寫入任何檔案。",
         "picture_export_gif_side_zh_tw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Language_Index = c.language;
        std::vector<QString> texts;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text());
                shots::Save_Shot(*box, c.shot);
                box->accept();
            }
        });
        poll.start();
        Choose(2173, (dir_ / "wide.gif").string());
        poll.stop();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].toStdString(), c.text);
        std::ifstream in(dir_ / "wide.gif");
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "old picture");
        EXPECT_NE(Recent(), "wide.gif");
        EXPECT_EQ(MDI.nMDI, 1);
    }
    Language_Index = LANGUAGE_ENGLISH;
    Install_Hooks(&hooks_);
}

// File, Export, Movie, GIF is made of the result steps: from a stage window the post-processing
// window comes forward first (made when none is open, brought back when one is), and the movie is
// made from it.
TEST_F(Picture_Export_Display, AMovieFromAStageWindowIsMadeFromThePostProcessingWindow) {
    const Pst_View_Acts saved_acts = Pst_Set_View_Acts({});
    const Post_Service_Hooks saved_hooks = Set_Post_Service_Hooks({});
    Post_View_Install();
    std::vector<std::int32_t> kinds;
    Set_Export_Writer(11, [&kinds](std::int32_t, const std::string&, bool, std::int32_t kind, std::int32_t) {
        kinds.push_back(kind);
        return true;
    });
    auto post_windows = [] {
        int n = 0;
        for (std::int32_t i = 1; i <= MDI.nMDI; ++i) n += MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING;
        return n;
    };
    Init_Module_PRE(0);
    PRE_Resize_PROC(PRE.PROC, 1);
    Make_Frame();
    Menus_Create();
    const std::int32_t stage = Open_Stage_Window();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "no post-processing window yet" : "one open behind the stage");
        frame_->Mdi_Area()->setActiveSubWindow(Document_Window_Of(stage));
        QCoreApplication::processEvents();
        ASSERT_EQ(Get_Active_MDI_ID(), stage);
        Choose(2177, (dir_ / "movie.gif").string());
        EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
        EXPECT_EQ(post_windows(), 1);
        const std::int32_t active = Get_Active_MDI_ID();
        ASSERT_GT(active, 0);
        EXPECT_EQ(MDI.MDI_Table(active).Kind, MDI_KIND_POSTPROCESSING);
        EXPECT_EQ(Document_Window_Of(active)->windowTitle().toStdString(), "Post Processing");
        ASSERT_EQ(kinds.size(), static_cast<std::size_t>(round + 1));
        EXPECT_EQ(kinds.back(), MDI_KIND_POSTPROCESSING);
    }
    Set_Post_Service_Hooks(saved_hooks);
    Pst_Set_View_Acts(saved_acts);
    Init_Module_PRE(0);
}
