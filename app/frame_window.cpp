#include "app/frame_window.h"

#include <QMdiArea>
#include <QStatusBar>

Frame_Window::Frame_Window(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
    setWindowTitle(QString::fromLatin1(PROGRAM_CAPTION));
    setObjectName("Window_Frame");
    mdi_->setObjectName("Mdi_Client");
    setCentralWidget(mdi_);
    statusBar()->showMessage(QString());
    resize(1024, 768);
}
