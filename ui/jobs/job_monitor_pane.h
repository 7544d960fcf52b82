// The job monitor pane: the docked pane along the bottom of the frame that shows the solver job of the
// open project. A toolbar of seven buttons (Stop, Pause and Resume, and Remove, Move Up, Move Down and
// Setup, which stay disabled) stands over one tab, the list page, which holds the job list (state icon,
// case name, progress bars, run time, size, analysis) above the detail list of the current job (path,
// message, size, start / end). Right-clicking either list opens the job's popup; a double click or
// Enter opens the job folder.
//
// The job's state lives in the job module (model/records/job_module.h); the pane's lists are item
// models over it (ui/jobs/job_monitor_models.h). The status poll and the process commands, which change
// the job, tell the pane through JOB_Toolbar_Update and JOB_Monitor_Refresh; the pane's Stop, Pause and
// Resume and the popup's process commands go to the job manager through the process-command hook. The
// global routines below act on the pane last made and do nothing while there is none.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTabWidget;
class QTableView;
class QToolBar;
class Job_Queue_Model;
class Job_Detail_Model;

class Job_Monitor_Pane : public QWidget {
public:
    // The pane's texts are in the language current when it is made.
    explicit Job_Monitor_Pane(QWidget* parent = nullptr);
    ~Job_Monitor_Pane() override;

    QToolBar* Toolbar() const { return toolbar_; }
    // Toolbar button `position` (0 Stop to 6 Setup).
    QAction* Toolbar_Action(int position) const;
    QTabWidget* Tabs() const { return tabs_; }
    QTableView* Queue_View() const { return queue_view_; }
    QTableView* Detail_View() const { return detail_view_; }
    Job_Queue_Model* Queue_Model() const { return queue_; }
    Job_Detail_Model* Detail_Model() const { return detail_; }

    // Places the two lists in the page and gives the job list's columns their proportional widths.
    void Layout_Lists();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Toolbar();
    void Build_Lists(QWidget* page);
    void Store_Column_Widths(int section, int new_width);

    QToolBar* toolbar_ = nullptr;
    QAction* actions_[7] = {};
    QTabWidget* tabs_ = nullptr;
    QWidget* page_ = nullptr;
    QTableView* queue_view_ = nullptr;
    QTableView* detail_view_ = nullptr;
    Job_Queue_Model* queue_ = nullptr;
    Job_Detail_Model* detail_ = nullptr;
};

// Makes the pane inside `contents` (a widget with a layout, the frame's job dock) and makes it the pane
// the routines below act on; the job already set up shows at once, as the current row.
Job_Monitor_Pane* Job_Pane_Create(QWidget* contents);
// The pane the routines act on; nullptr when none exists.
Job_Monitor_Pane* Job_Pane();

// Gives Stop, Pause and Resume the states the job allows (Job_Toolbar_Enabled); nothing when `skip` is
// nonzero.
void JOB_Toolbar_Update(std::int32_t skip);
// Brings both lists up to date with the job; nothing without a job (nJob below 1 or State 0).
void JOB_Monitor_Refresh();
void JOB_Queue_Refresh();
void JOB_Detail_Refresh();
// Deletes the rows of the job list (the sink of JOB_List_Clear); the details stay until their next
// refresh.
void Job_Queue_List_Clear();

// A toolbar command (28831 Stop, 28832 Pause, 28833 Resume) sent to the job manager as process command
// 3, 4 or 5. False for any other command, while another tab than the list page is selected, or while
// no job manager is installed.
bool JOB_Toolbar_Command(std::int32_t command);

// A key from the frame's key routing (Windows key codes, ui/jobs/job_monitor_texts.h): moves the current
// row, or opens the job folder on Enter. True when the key was used up.
bool JOB_Monitor_Key(int key);

// The job's popup at the mouse: open the folder, update, stop, pause, resume, greyed by the job's
// state; the chosen command is carried out.
void JOB_Process_Popup();
// The popup itself, each action carrying its command, greyed by the job's state; in the current
// language.
std::unique_ptr<QMenu> Job_Process_Popup_Build(QWidget* parent);
// Carries out a popup command: 1 opens the job folder, 2 to 5 go to the job manager; 0 (no choice) and
// other values do nothing.
void Job_Process_Popup_Command(std::int32_t command);

// Shows the job folder in the desktop's file manager. A folder that is missing or that no file manager
// opens is reported in an error box naming it and what to do; the job is not touched. Nothing without
// a folder.
void JOB_Open_Folder();

// Registers the job manager's process commands (2 update, 3 stop, 4 pause, 5 resume), which carry out
// the command on the job and refresh the pane; an empty function removes it.
void JOB_Set_Process_Command_Hook(std::function<void(std::int32_t command)> hook);
