// The program's frame: the main window with the document (MDI) area and the status bar.
#pragma once

#include <QMainWindow>

class QMdiArea;

// The caption of the offline edition.
constexpr const char* PROGRAM_CAPTION = "QUELM_2014_SP0";

class Frame_Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Frame_Window(QWidget* parent = nullptr);

    QMdiArea* Mdi_Area() const { return mdi_; }

private:
    QMdiArea* mdi_;
};
