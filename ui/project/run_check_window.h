// The modeless "Check Simulation Data" dialog, at most one: the eight checks in an upper list (status
// picture, name, numbers of errors and warnings), the lines of the current check in a lower list
// (errors first, then warnings), Check to run the checks and Run to start the simulation. Its logic
// lives in model/project/run_check_items.h; the dialog shows CHK and paints the current row of each list
// itself. The frame lists it among its modeless tool dialogs through the open sink and hands it the
// list keys (Run_Check_Window::Key_Down).
#pragma once

#include "model/project/run_check_items.h"

#include <QDialog>
#include <QPixmap>

#include <functional>

class QPushButton;
class QTableWidget;

// Control identifiers.
constexpr int CHK_ID_ITEMS = 29110;
constexpr int CHK_ID_LINES = 29111;
constexpr int CHK_ID_CHECK = 29112;
constexpr int CHK_ID_RUN = 29113;

// The 16 x 16 picture of an item status or line kind (0 grey and 1 blue disc with three dots, 2 green
// disc with a tick, 3 red and 4 blue disc with an exclamation mark), drawn in code.
QPixmap Run_Check_Status_Picture(int status);

class Run_Check_Window : public QDialog {
    Q_OBJECT
public:
    explicit Run_Check_Window(QWidget* owner);
    // A dialog destroyed without closing (its owner went) leaves no open state behind.
    ~Run_Check_Window() override;

    QTableWidget* Items() const { return items_; }
    QTableWidget* Lines() const { return lines_; }
    QPushButton* Button(int id) const;

    // Check or Run, as their buttons.
    void Command(int id);
    // A key handed on by the message loop (CHK_KEY_* codes), on the list that has the focus.
    void Key_Down(int key);

    void reject() override; // Esc closes

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Set_Texts();
    void Lay_Out();
    void Show_Items();
    void Show_Lines();
    void Paint_Row(CHK_List_Id list, int row);
    void Apply(const CHK_Row_Change& change);
    void Check();
    void Run();
    CHK_List_Id Focused_List() const;

    QTableWidget* items_ = nullptr;
    QTableWidget* lines_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* run_ = nullptr;
    bool closed_ = false;
};

// Opens the dialog with `owner` (the frame) as its owner, or brings the open one back (restored when
// minimised, moved onto the screen, shown) and changes nothing else. Before a new dialog is made
// `close_others` closes the other modeless tool dialogs. Opening never runs the checks.
Run_Check_Window* Run_Check_Window_Open(QWidget* owner, const std::function<void()>& close_others);

// The open dialog, nullptr while none is.
Run_Check_Window* Run_Check_Window_Current();

// Told when a dialog has been made (the dialog, before it is laid out and shown) and when it closes
// or goes (nullptr). An empty function is told nothing.
void Run_Check_Window_Set_Open_Sink(std::function<void(Run_Check_Window* dialog)> sink);
