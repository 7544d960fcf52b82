/*
 * Creates the job monitor pane and points the frame's key routes at it; without a pane the routes
 * stay untouched.
 */
#include "app/job_pane_install.h"

#include "app/message_loop.h"
#include "ui/jobs/job_monitor_pane.h"

#include <QTableView>

void Job_Pane_Install(QWidget* contents) {
    Job_Monitor_Pane* pane = Job_Pane_Create(contents);
    if (!pane) return;
    Key_Routes.Job_List = pane->Queue_View();
    Key_Routes.Job_Details = pane->Detail_View();
    Key_Routes.Job_Key = [](int key) { JOB_Monitor_Key(key); };
}
