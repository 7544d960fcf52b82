#include "../qt_test_app.h"
#include "scoped_env.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "app/startup.h"
#include "base/message_box.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "platform/menu.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Position of a line starting with `start` at or after `from`; -1 when there is none.
int Find(const std::vector<std::string>& lines, const std::string& start, int from = 0) {
    for (int k = from; k < static_cast<int>(lines.size()); ++k)
        if (lines[k].rfind(start, 0) == 0) return k;
    return -1;
}

TEST(Program_Run, StartsInItsOrderShowsTheFrameAfterTheLogoAndWritesBackAtTheEnd) {
    QApplication& app = Test_Application();
    char pattern[] = "/tmp/quelm_run_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string scratch = std::string(pattern) + "/";
    Scoped_Env tmpdir("TMPDIR", scratch);
    Scoped_Env config("XDG_CONFIG_HOME", scratch + "config");
    const std::string config_folder = scratch + "config/TOVK/QUELM_2014/";

    std::vector<std::string> lines;
    Log_Capture(&lines);
    bool frame_seen_under_logo = false;
    bool logo_seen = false;
    QString caption;
    std::int32_t language_mark = -2;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        bool logo_up = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Dialog_Logo" && w->isVisible()) logo_up = true;
        logo_seen |= logo_up;
        Frame_Window* frame = Frame();
        if (!frame || !frame->isVisible()) return;
        if (logo_up) {
            frame_seen_under_logo = true;
            return;
        }
        caption = frame->windowTitle();
        language_mark = Menu_Item_State(Menu_Sub_Menu(Menu_Frame, 1), Language_Index, MENU_BY_POSITION);
        poll.stop();
        frame->close(); // no project open: the frame goes at once
    });
    poll.start();
    const int code = Program_Run(app, {"/opt/Quelm/QUELM_2014_SP0"});
    poll.stop();
    Log_Capture(nullptr);

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(logo_seen);
    EXPECT_FALSE(frame_seen_under_logo);
    EXPECT_EQ(caption, "QUELM_2014_SP0");
    EXPECT_EQ(MsgBox_Text_Of(MsgBox.Caption), "QUELM_2014_SP0");
    // The frame menu's Language drop-down marks the language in use.
    EXPECT_NE(language_mark & MENU_CHECKED, 0);
    EXPECT_EQ(Launch_Folder, "/opt/Quelm/");
    EXPECT_EQ(Command_Line_Argument, "");

    // The log's lines in the start-up order.
    const std::string log_folder = scratch + "quelm_2014-" + std::to_string(::geteuid()) + "/";
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "CreateLogFileDir " + log_folder + "kolvan.log");
    EXPECT_EQ(lines[1], "CreateCurrentDir " + Executable_Folder());
    const int os = Find(lines, "OS.SysInfo.wProcessorArchitecture");
    const int os_end = Find(lines, " Setup_Module_OS 0");
    const int print = Find(lines, " Setup_Module_Print 0");
    const int all = Find(lines, " Setup_Module_All 0");
    const int modules = Find(lines, " Init_Module_PRJ 0");
    const int recent = Find(lines, "OpenRecentFileList " + config_folder + "recent_file_list.txt");
    const int modules_again = Find(lines, " Init_Module_PRJ 0", recent);
    EXPECT_EQ(os, 2);
    EXPECT_LT(os, os_end);
    EXPECT_EQ(print, os_end + 1);
    // The print set-up asks the system for its default printer: without one (as in CI) the defaults
    // stand and the log says nothing of a printer; with one its name and paper follow.
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        EXPECT_EQ(Find(lines, "PrinterName "), -1);
        EXPECT_EQ(Find(lines, " Setup_Module_Print 1"), -1);
        EXPECT_EQ(all, print + 1);
    } else {
        EXPECT_EQ(lines[print + 1], "PrinterName " + printer.printerName().toStdString());
        EXPECT_EQ(Find(lines, "Print.PaperSize.cx-Print.PaperSize.cy "), print + 3);
        EXPECT_EQ(all, print + 6);
        EXPECT_EQ(lines[all - 1], " Setup_Module_Print 1");
    }
    EXPECT_LT(all, modules);
    EXPECT_LT(modules, recent);
    EXPECT_GT(modules_again, recent); // the modules released after the loop

    // The log file itself, and what the end of the run wrote back.
    std::ifstream in(log_folder + "kolvan.log", std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "CreateLogFileDir " + log_folder + "kolvan.log\r");
    EXPECT_TRUE(fs::exists(config_folder + "recent_file_list.txt"));
    EXPECT_TRUE(fs::exists(config_folder + "QUELM_2014.ini"));
    Log_Close();
    fs::remove_all(scratch);
}

} // namespace
