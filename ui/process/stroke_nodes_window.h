// The stroke-control node dialog: P1 and P2 picked on the dies in a stage's pre-processing window.
#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Opens the modeless dialog. Mode 0: for the forming-condition dialog `owner` (the Stroke page's
// "..." button), nodes from and to the working forming record; mode 1: for the project press item the
// press dialog was last opened for (owned by `owner`, the frame), nodes from and to the working press
// record; nothing opens when that item is no longer current (PRJ_Press_Stroke_Current). Other modes do
// nothing.
void Open_Dialog_Stroke(QWidget* owner, int mode);

// "Define Two Nodes for Stroke Control": the die and node of P1 and P2 (Stroke_Pick,
// model/tools/stroke_node_hits.h), Clear, OK and Cancel. While it is open clicks on the dies of its stage
// window record nodes (Select.Pick_Tool 2). OK checks the pair and stores it (Stroke_Check_Store);
// Cancel, Esc and the close box store nothing. In stage mode the forming-condition dialog is hidden
// while this one is open; in press mode the press dialog opens again when it closes.
class Stroke_Nodes_Window : public QDialog {
    Q_OBJECT
public:
    Stroke_Nodes_Window(QWidget* parent, QWidget* hidden);
    ~Stroke_Nodes_Window() override;

    // IDOK (1), IDCANCEL (2) as the OK and Cancel buttons; 3 as Clear.
    void Command(int id);
    // Shows the picks of Stroke_Pick in the four fields.
    void Refresh();

    QLineEdit* Die_Field(int point) const { return point == 1 ? die1_ : die2_; }
    QLineEdit* Node_Field(int point) const { return point == 1 ? node1_ : node2_; }
    QPushButton* Clear_Button() const { return clear_; }
    QPushButton* Ok_Button() const { return ok_; }
    QPushButton* Cancel_Button() const { return cancel_; }

    void reject() override; // Esc: Cancel

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Set_Texts();
    void Finish();

    QPointer<QWidget> hidden_;
    QGroupBox* group_ = nullptr;
    QLabel* from_ = nullptr;
    QLabel* to_ = nullptr;
    QLabel* component_ = nullptr;
    QLabel* node_ = nullptr;
    QLineEdit* die1_ = nullptr;
    QLineEdit* die2_ = nullptr;
    QLineEdit* node1_ = nullptr;
    QLineEdit* node2_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closed_ = false;
};

// The open dialog, nullptr while none is.
Stroke_Nodes_Window* Stroke_Nodes_Open_Dialog();

// The dialog's sink of the core (Stroke_Set_Changed_Sink): the open dialog shows the picks again and
// the stage window is repainted, nothing while none is open. Installed once at start.
void Stroke_Nodes_Sinks_Install();

// Told when a dialog has opened (the dialog) and when it closes (nullptr), so that the frame lists
// it among its modeless tool dialogs. An empty function is told nothing.
void Stroke_Nodes_Set_Open_Sink(std::function<void(Stroke_Nodes_Window* dialog)> sink);
