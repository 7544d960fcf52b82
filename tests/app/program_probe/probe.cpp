// A user of the program, built into a copy of the program itself (its own main and every library):
// started with QUELM_PROBE_FOLDER set, it answers what the start shows as a user who wants to work
// offline would (every message box with its default button, the start choice with Offline, a log-in
// dialog with Cancel; each box's text is appended to boxes.txt in the folder), and once the frame
// stands alone it starts the folder's launcher.sh through the job manager's own start of a solver
// launcher and writes the program's pid to program.pid. When the file "done" appears in the folder
// it closes the frame, which ends the program.
//
// With QUELM_PROBE_ROAD=run it is a user who runs the project the command line opened: once the frame
// stands alone with the project open it chooses Run of the shortcut toolbar (instead of starting
// launcher.sh) and writes the run's result code to ran.txt, then the program's pid to program.pid;
// when "done" appears it chooses File, Exit from the menu.
//
// With QUELM_PROBE_HOLD set it leaves the first dialog it would answer standing, writes what it is to
// held.txt, and answers it only once the file "answer" appears.
#include "app/frame_window.h"
#include "app/shell.h"
#include "jobs/solver_children.h"
#include "model/project/shortcut_toolbar.h"
#include "online/login_dialog.h"
#include "platform/qt/qt_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string Folder() {
    const char* folder = std::getenv("QUELM_PROBE_FOLDER");
    return folder ? std::string(folder) + "/" : std::string();
}

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Written whole: a reader never sees half of it.
void Write_File(const std::string& path, const std::string& text) {
    {
        std::ofstream out(path + ".part");
        out << text;
    }
    std::rename((path + ".part").c_str(), path.c_str());
}

// True while the dialog `what` is to stand (QUELM_PROBE_HOLD, no "answer" yet).
bool Hold(const std::string& folder, const std::string& what) {
    if (!std::getenv("QUELM_PROBE_HOLD") || Exists(folder + "answer")) return false;
    if (!Exists(folder + "held.txt")) Write_File(folder + "held.txt", what);
    return true;
}

// Answers one dialog; true when one was answered.
bool Answer_Dialog(const std::string& folder) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const bool known = qobject_cast<QMessageBox*>(w) || w->objectName() == "Dialog_VEQ_Start_Choice" ||
                           qobject_cast<Login_Dialog*>(w);
        if (known && Hold(folder, w->objectName().toStdString() + " " + w->windowTitle().toStdString()))
            return true;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            std::ofstream(folder + "boxes.txt", std::ios::app) << box->text().toStdString() << "\n";
            QAbstractButton* button = box->defaultButton();
            if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
            if (button) button->click();
            return true;
        }
        if (w->objectName() == "Dialog_VEQ_Start_Choice") {
            if (auto* offline = w->findChild<QPushButton*>("Offline")) offline->click();
            return true;
        }
        if (auto* login = qobject_cast<Login_Dialog*>(w)) {
            login->Cancel_Button()->click();
            return true;
        }
    }
    return false;
}

bool Road_Run() {
    const char* road = std::getenv("QUELM_PROBE_ROAD");
    return road && std::string(road) == "run";
}

// The frame's menu item of command `id`, as the user finds it.
QAction* Menu_Item(QMainWindow* frame, std::int32_t id) {
    for (QMenu* menu : frame->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (Qt_Menu_Action_Command(a) == id) return a;
    return nullptr;
}

void Probe_Step() {
    static bool started = false, closing = false;
    const std::string folder = Folder();
    if (Answer_Dialog(folder)) return;
    QMainWindow* frame = Frame();
    if (!frame || !frame->isVisible() || QApplication::activeModalWidget()) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != frame && w->isVisible() && w->isWindow() && w->windowType() == Qt::Dialog) return;
    if (Road_Run()) {
        if (!started && Frame_Project_Menu_Shown()) {
            started = true;
            Toolbar_Show_Action(70); // Simulation: Run
            Write_File(folder + "ran.txt", "ran");
            Write_File(folder + "program.pid", std::to_string(::getpid()));
        } else if (started && !closing && Exists(folder + "done")) {
            closing = true;
            if (QAction* exit = Menu_Item(frame, 2200)) {
                exit->trigger(); // File, Exit
            } else {
                std::ofstream(folder + "boxes.txt", std::ios::app) << "no File, Exit\n";
                frame->close();
            }
        }
        return;
    }
    if (!started) {
        started = true;
        std::string failure;
        if (!Solver_Start(folder + "launcher.sh", folder, folder + "launcher.log", "", failure))
            std::ofstream(folder + "boxes.txt", std::ios::app) << "launcher not started: " << failure << "\n";
        Write_File(folder + "program.pid", std::to_string(::getpid()));
        return;
    }
    if (!closing && Exists(folder + "done")) {
        closing = true;
        frame->close();
    }
}

void Probe_Start() {
    if (Folder().empty()) return;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [] { Probe_Step(); });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Probe_Start)
