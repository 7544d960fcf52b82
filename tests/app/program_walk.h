// Steps of a test that walks the running program (Program_Run) from a timer, as a user at its
// frame: the program's own boxes answered, and the moment the frame takes the next command.
#pragma once

#include "app/file_dialogs.h"
#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/program.h"
#include "app/shell.h"
#include "platform/log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

// Answers the program's box that is up, No where it asks (the save question when the program closes),
// else OK; its text goes into `told` when one is given. False when no box is up.
inline bool Program_Walk_Answer_Box(std::vector<std::string>* told = nullptr) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return false;
    if (told) told->push_back(box->text().toStdString());
    if (QAbstractButton* no = box->button(QMessageBox::No))
        no->click();
    else
        box->accept();
    return true;
}

// The frame once it is shown and its logo gone, with no command running (an opening keeps the window
// alive and refuses the next one); nullptr before.
inline Frame_Window* Program_Walk_Frame() {
    Frame_Window* frame = Frame();
    if (!frame || !frame->isVisible() || Message_Loop_Busy()) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Dialog_Logo" && w->isVisible()) return nullptr;
    return frame;
}

// The program's file dialogs answered with `path`, under the first type, as a user who picks that
// file; Set_File_Dialog_Runner({}) takes the answer away.
inline void Program_Walk_Answer_Files(const std::string& path) {
    Set_File_Dialog_Runner([path](const File_Dialog_Request&) {
        File_Dialog_Answer a;
        a.Paths = {path};
        a.Filter_Index = 1;
        return a;
    });
}

// Runs the program with `poll`, the timer that walks it, going; afterwards the file dialogs' answer
// is taken away and the log closed. The program's exit code.
inline int Program_Walk_Run(QApplication& app, QTimer& poll) {
    poll.start();
    const int code = Program_Run(app, {"/opt/Quelm/QUELM_2014_SP0"});
    poll.stop();
    Set_File_Dialog_Runner({});
    Log_Close();
    return code;
}
