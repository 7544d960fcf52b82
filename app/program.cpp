#include "app/program.h"

#include "app/frame_window.h"
#include "base/message_box.h"
#include "platform/folders.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/qt/qt_hooks.h"

#include <QApplication>
#include <QStatusBar>
#include <QSurfaceFormat>

void Program_Prepare_Graphics() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    QSurfaceFormat::setDefaultFormat(format);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

int Program_Run(QApplication& app) {
    Qt_Hooks hooks;
    Install_Hooks(&hooks);

    // The log is replaced at every start; without a writable folder the program runs without it.
    Log_Open(Temp_Folder());
    Log_Write("CreateLogFileDir " + Log_Path());
    Log_Write("CreateCurrentDir " + Executable_Folder());
    Init_MsgBox(false);

    int code = 0;
    {
        Frame_Window frame;
        hooks.Set_Owner(&frame);
        hooks.Set_Status_Sink([&frame](const QString& text) { frame.statusBar()->showMessage(text); });
        frame.show();
        code = app.exec();
        hooks.Set_Status_Sink(nullptr);
    }
    Install_Hooks(nullptr);
    return code;
}
