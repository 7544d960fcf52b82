#include "app/program.h"

#include "app/command_line_files.h"
#include "app/frame_window.h"
#include "app/logo_login.h"
#include "app/program_wiring.h"
#include "app/shell.h"
#include "app/startup.h"
#include "app/status_bar.h"
#include "app/toolkit_translations.h"
#include "base/dialog_font.h"
#include "base/message_box.h"
#include "model/module_init.h"
#include "model/records/online_module.h"
#include "model/settings/settings_ini.h"
#include "model/settings/settings_registry.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/recent_files.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/qt/qt_hooks.h"
#include "platform/software_renderer.h"
#include "platform/system_metrics.h"
#include "platform/system_report.h"
#include "ui/common/group_box_style.h"
#include "ui/common/pixel_format.h"

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <QSurfaceFormat>

namespace {

// The screen sizes that the layouts, the logo and the system report work with.
void Read_Screen_Metrics() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect all = screen->geometry();
    const QRect free = screen->availableGeometry();
    Set_System_Metric(SM_CXSCREEN, all.width());
    Set_System_Metric(SM_CYSCREEN, all.height());
    Set_System_Metric(SM_CXFULLSCREEN, free.width());
    Set_System_Metric(SM_CYFULLSCREEN, free.height());
}

constexpr unsigned ALREADY_RUNNING_STYLE = MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_TOPMOST;

} // namespace

void Program_Prepare_Graphics() {
    Prepare_Drawing_Process();
    // Every window is made with the format the pixel-format check asks for.
    QSurfaceFormat::setDefaultFormat(Pixel_Format_Window());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void Program_Install_Style() { Group_Box_Title_Style_Install(); }

int Program_Run(QApplication& app) {
    std::vector<std::string> args;
    for (const QString& a : QCoreApplication::arguments()) args.push_back(a.toStdString());
    return Program_Run(app, args);
}

int Program_Run(QApplication& app, const std::vector<std::string>& args) {
    // Every hook of the program, once, before anything can ask for one.
    Qt_Hooks hooks;
    Program_Wiring_Install(hooks);
    Program_Install_Style();
    Read_Screen_Metrics();
    const bool online = Edition != 0;
    Program_Caption = online ? CAPTION_ONLINE_EDITION : CAPTION_OFFLINE_EDITION;
    auto release_hooks = [] {
        Toolkit_Translation_Apply(LANGUAGE_ENGLISH);
        Program_Wiring_Remove();
    };

    File_Names_Reset(0);
    Library_Folders_Reset(0);
    Program_Arguments = args;
    Parse_Command_Line(online);
    // Without a private folder for it the program runs without a log.
    Open_Program_Log();
    int mode = 0;
    Setup_Module_All(mode);
    Init_Modules(0);
    Init_MsgBox(online);
    Locate_Library_Folders();
    if (online && !Single_Instance_Acquire(Single_Instance_Folder())) {
        // This start logs in nowhere: its password goes before the box waits.
        Online_Start_Secrets_Forget();
        Hook_Message_Box("Program Already Running...", "Launch Failed", ALREADY_RUNNING_STYLE);
        release_hooks();
        return 0;
    }
    Settings_Registry("R");
    Settings_INI("R");
    Dialog_Font_Create();
    OpenRecentFileList(Program_Folder);
    Menus_Create();

    int code = 0;
    {
        std::unique_ptr<Frame_Window> frame = Frame_Create();
        if (!frame) {
            Online_Start_Secrets_Forget();
            // Nothing of the shutdown runs: the settings stay as they were.
            Menus_Destroy();
            if (online) Single_Instance_Release();
            release_hooks();
            return 0;
        }
        hooks.Set_Owner(frame.get());
        hooks.Set_Status_Sink([](const QString& text) { Status_Bar_Hook_Text(text.toStdString()); });
        Frame_Show_Menu(Menu_Frame);
        // The menu in the user's language before the frame shows: the online edition's log-in
        // dialogs stand over it. Position 1 of the Language drop-down is its separator; any unknown
        // value means English.
        if (!Language_Index_Known(Language_Index)) Language_Index = LANGUAGE_ENGLISH;
        // The toolkit's own dialog texts (file dialogs, standard buttons) in that language too.
        Toolkit_Translation_Apply(Language_Index);
        Localise_Frame_Menu();
        Menu_Check_Item(Menu_Sub_Menu(Menu_Frame, 1), Language_Index, MENU_BY_POSITION | MENU_CHECKED);

        if (!Online_Logo_Login(*frame)) {
            // The start choice sent the user to the service's web site: the program ends without its
            // exit steps (no settings, no recent files written).
            hooks.Set_Status_Sink(nullptr);
            hooks.Set_Owner(nullptr);
            frame.reset();
            Dialog_Font_Delete();
            Init_Modules(0);
            Single_Instance_Release();
            Menus_Destroy();
            release_hooks();
            return 0;
        }

        // The arguments one by one: a name may hold a double quote, which the quoted text cannot carry.
        Open_Command_Line_Names(Command_Line_Files);

        Message_Loop_Start();
        if (!frame->Destroyed()) code = app.exec();
        Message_Loop_Stop();
        hooks.Set_Status_Sink(nullptr);
        hooks.Set_Owner(nullptr);
    }

    Write_Recent_File_List(Program_Folder);
    Dialog_Font_Delete();
    Settings_Registry("W");
    Settings_INI("W");
    File_Names_Reset(0);
    Init_Modules(0);
    if (online) Single_Instance_Release();
    Menus_Destroy();
    release_hooks();
    return code;
}
