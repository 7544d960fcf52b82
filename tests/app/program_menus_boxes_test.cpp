// The running program, through its own start-up: the recent lists of the File menu offer the files of
// recent_file_list.txt that exist and open one as File, Open does; message boxes label their buttons
// in the language chosen, and stand inside the frame also when the frame is placed only after the box
// opened (as a window manager places a first frame).
#include "../qt_test_app.h"
#include "scoped_env.h"

#include "app/frame_menu.h"
#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/recent_menus.h"
#include "app/shell.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "ui/project/project_info_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A scratch folder with its own settings folder for one run of the program.
struct Program_Scratch {
    std::string Root;
    Program_Scratch() {
        char pattern[] = "/tmp/quelm_menus_boxes_XXXXXX";
        EXPECT_NE(::mkdtemp(pattern), nullptr);
        Root = std::string(pattern) + "/";
        fs::create_directories(Root + "config/TOVK/QUELM_2014");
    }
    ~Program_Scratch() { fs::remove_all(Root); }
};

// Runs the program; `step` is called every 50 ms once the logo has gone, until it returns true, and
// the frame is then closed (a save question answered No).
void Run_Program(const Program_Scratch& scratch, const std::function<bool(Frame_Window&)>& step) {
    QApplication& app = Test_Application();
    // The run ends in the language the user chose last; the next test starts in the one this found.
    const std::int32_t language = Language_Index;
    Scoped_Env tmpdir("TMPDIR", scratch.Root);
    Scoped_Env config("XDG_CONFIG_HOME", scratch.Root + "config");
    bool done = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        Frame_Window* frame = Frame();
        if (!frame || !frame->isVisible()) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Dialog_Logo" && w->isVisible()) return;
        if (done) {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
            return;
        }
        if (!step(*frame)) return;
        done = true;
        QTimer::singleShot(0, frame, [frame] { frame->close(); });
    });
    poll.start();
    EXPECT_EQ(Program_Run(app, {"/opt/Quelm/QUELM_2014_SP0"}), 0);
    poll.stop();
    Log_Close();
    Language_Index = language;
    EXPECT_TRUE(done);
}

// The drop-down of the frame's menu bar titled `title` below the File drop-down, as a person sees it.
QMenu* Bar_Sub_Menu(Frame_Window& frame, const QString& title) {
    for (QMenu* menu : frame.menuBar()->findChildren<QMenu*>())
        if (menu->title() == title) return menu;
    return nullptr;
}

QStringList Action_Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (a->isEnabled()) texts << a->text();
    return texts;
}

TEST(Program_Menus, TheRecentListsOfferTheFilesThatExistAndOpenOne) {
    Program_Scratch scratch;
    const std::string stl = scratch.Root + "tetra.stl";
    fs::copy_file(std::string(QUELM_TESTDATA) + "/stl/tetra_binary.stl", stl);
    const std::string project = scratch.Root + "forging.q3dprj";
    std::ofstream(project) << "x";
    std::ofstream(scratch.Root + "config/TOVK/QUELM_2014/recent_file_list.txt")
        << stl << "\r\n"
        << scratch.Root << "gone.q3dprj\r\n"
        << project << "\r\n";

    QStringList files, models;
    bool files_enabled = false, models_enabled = false;
    int state = 0;
    std::int32_t models_after = -1;
    int polls_after_ok = 0;
    bool project_menu = false;
    Run_Program(scratch, [&](Frame_Window& frame) {
        QWidget* modal = QApplication::activeModalWidget();
        if (state == 0) {
            QMenu* recent_files = Bar_Sub_Menu(frame, "Recent Files");
            QMenu* recent_models = Bar_Sub_Menu(frame, "Recent Models");
            if (!recent_files || !recent_models) return false;
            files_enabled = recent_files->menuAction()->isEnabled();
            models_enabled = recent_models->menuAction()->isEnabled();
            files = Action_Texts(recent_files);
            models = Action_Texts(recent_models);
            state = 1;
            // The first entry, as a click on it sends it.
            QTimer::singleShot(0, &frame, [] { Frame_Command(RECENT_FILE_FIRST); });
        } else if (state == 1 && modal && modal->objectName() == "Dialog_PRJ_INFO") {
            state = 2;
            // A 3-D project: the STL model is of its dimension.
            auto* dialog = static_cast<PRJ_Info_Dialog*>(modal);
            QTest::mouseClick(dialog->Simulation_Button(2), Qt::LeftButton);
            QTest::mouseClick(dialog->OK_Button(), Qt::LeftButton);
        } else if (state == 2 && !modal && Frame_Project_Menu_Shown() && !Message_Loop_Busy() &&
                   (WSP.nModel >= 1 || ++polls_after_ok > 200)) {
            // Not from a pass of the loop inside the import: the import has ended.
            project_menu = true;
            models_after = WSP.nModel;
            return true;
        }
        return false;
    });
    EXPECT_TRUE(files_enabled);
    EXPECT_TRUE(models_enabled);
    EXPECT_EQ(files,
              (QStringList{QString::fromStdString("&1 " + stl), QString::fromStdString("&2 " + project)}));
    EXPECT_EQ(models, (QStringList{QString::fromStdString("&1 " + project)}));
    // The STL file opened as from File, Open: a project of its model.
    EXPECT_TRUE(project_menu);
    EXPECT_EQ(models_after, 1);
}

// A close that reaches the pass of the event loop in which a computation's progress strip repaints
// is refused, as from a keep-alive pass: the frame and the project stay under the computation.
TEST(Program_Busy, ACloseDuringAProgressPassIsRefused) {
    Program_Scratch scratch;
    bool seen_busy = false, ran = false, frame_after = false;
    Run_Program(scratch, [&](Frame_Window& frame) {
        QTimer::singleShot(0, &frame, [&] {
            ran = true;
            seen_busy = Message_Loop_Busy();
            frame.close();
        });
        Set_Progress(999, "STL Reading...");
        Set_Progress(40);
        Set_Progress(PROGRESS_CLOSE);
        frame_after = Frame() == &frame && frame.isVisible();
        return true;
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(seen_busy);
    EXPECT_TRUE(frame_after);
}

TEST(Program_Boxes, ButtonsFollowTheLanguageAndTheBoxStaysOnTheFrameAsItIsPlaced) {
    Program_Scratch scratch;
    struct Seen {
        QStringList Buttons;
        bool Inside = false;
    };
    std::map<std::int32_t, std::vector<Seen>> seen;
    const std::int32_t languages[] = {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED,
                                      LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_JAPANESE, LANGUAGE_KOREAN};
    const unsigned styles[] = {MB_OKCANCEL, MB_YESNOCANCEL, MB_ABORTRETRYIGNORE};
    std::size_t language = 0, style = 0;
    bool asked = false, moved = false;
    Run_Program(scratch, [&](Frame_Window& frame) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!moved) {
                // The window manager places the frame only now.
                moved = true;
                frame.move(frame.pos() + QPoint(180, 120));
                return false;
            }
            Seen s;
            for (QAbstractButton* b : box->buttons()) s.Buttons << b->text();
            s.Inside = frame.frameGeometry().contains(box->frameGeometry());
            seen[languages[language]].push_back(s);
            box->buttons().back()->click();
            asked = false;
            if (++style == std::size(styles)) style = 0, ++language;
            return false;
        }
        if (language == std::size(languages)) return true;
        if (asked) return false;
        asked = true;
        const std::int32_t chosen = languages[language];
        const unsigned box_style = styles[style];
        QTimer::singleShot(0, &frame, [chosen, box_style] {
            Frame_Command(chosen == LANGUAGE_ENGLISH ? 1300 : 1300 + chosen);
            Hook_Message_Box("Which?", "QUELM_2014_SP0", box_style | MB_ICONQUESTION | MB_TASKMODAL);
        });
        return false;
    });
    const std::map<std::int32_t, std::vector<QStringList>> expected = {
        {LANGUAGE_ENGLISH, {{"OK", "Cancel"}, {"&Yes", "&No", "Cancel"}, {"&Abort", "&Retry", "&Ignore"}}},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {{"确定", "取消"}, {"是(&Y)", "否(&N)", "取消"}, {"中止(&A)", "重试(&R)", "忽略(&I)"}}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {{"確定", "取消"}, {"是(&Y)", "否(&N)", "取消"}, {"中止(&A)", "重試(&R)", "略過(&I)"}}},
        {LANGUAGE_JAPANESE,
         {{"OK", "キャンセル"},
          {"はい(&Y)", "いいえ(&N)", "キャンセル"},
          {"中止(&A)", "再試行(&R)", "無視(&I)"}}},
        {LANGUAGE_KOREAN,
         {{"확인", "취소"}, {"예(&Y)", "아니요(&N)", "취소"}, {"중단(&A)", "다시 시도(&R)", "무시(&I)"}}},
    };
    for (const auto& [lang, boxes] : expected) {
        SCOPED_TRACE(lang);
        ASSERT_EQ(seen[lang].size(), boxes.size());
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            QStringList shown = seen[lang][k].Buttons, wanted = boxes[k];
            shown.sort();
            wanted.sort();
            EXPECT_EQ(shown, wanted) << k;
            EXPECT_TRUE(seen[lang][k].Inside) << k;
        }
    }
}

} // namespace
