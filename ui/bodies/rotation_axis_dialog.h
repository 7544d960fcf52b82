// The modeless rotation-axis dialog: one tab with a two-row grid (P1, P2 by X, Y, Z) whose cells take
// typed coordinates, and Delete, Flip, OK and Cancel. While it is open, node picks in the bound
// document window fill the next point (ui/tools/pick_hit_dispatch.h). Its logic lives in
// model/bodies/rotation_axis_edit.h; the dialog shows the grid and forwards the buttons and cell edits.
#pragma once

#include "base/window_key.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QStyledItemDelegate>

#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QPushButton;
class QTabWidget;
class QTableView;

// Control identifiers; IDOK (1) and IDCANCEL (2) act as OK and Cancel.
constexpr int AXIS_ID_TAB = 27001;
constexpr int AXIS_ID_OK = 27011;
constexpr int AXIS_ID_CANCEL = 27012;
constexpr int AXIS_ID_FLIP = 27013;
constexpr int AXIS_ID_DELETE = 27014;
constexpr int AXIS_ID_GROUP = 27021;
constexpr int AXIS_ID_LIST = 27041;

// The grid's cells: rows P1 and P2; column 0 hidden, 1 the row name, 2 to 4 X, Y, Z (editable). A
// typed text is shown as typed until the grid is refreshed from the working axis.
class Axis_Grid_Model : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Rewrites every cell from the working axis.
    void Refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::array<std::array<QString, 5>, 2> cells_;
};

// The in-place cell editor. Tab, Shift+Tab, Up and Down commit the cell and ask the dialog to move
// on; Esc drops the edit; Enter commits it.
class Axis_Cell_Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void Finish(QWidget* editor);

signals:
    void Move_Requested(QWidget* editor, int key, bool shift);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

class Rotation_Axis_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Rotation_Axis_Dialog(QWidget* parent);
    // A dialog destroyed without closing (its parent went) leaves no open state behind.
    ~Rotation_Axis_Dialog() override;

    // A command of the dialog by its control identifier (IDOK and IDCANCEL included).
    void Command(int id);

    QTabWidget* Tabs() const { return tabs_; }
    QGroupBox* Group() const { return group_; }
    QTableView* Table() const { return table_; }
    Axis_Grid_Model* Grid() const { return model_; }
    QPushButton* Button(int id) const;

    // Starts editing cell (row, column) as a click on it does (columns 2 to 4; others only select).
    void Start_Cell_Edit(int row, int column);

    void reject() override; // Esc: Cancel

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Set_Texts();
    void Lay_Out();
    void Lay_Out_Page();
    void Move_Cell(QWidget* editor, int key, bool shift);

    QTabWidget* tabs_ = nullptr;
    QWidget* page_ = nullptr;
    QGroupBox* group_ = nullptr;
    QTableView* table_ = nullptr;
    Axis_Grid_Model* model_ = nullptr;
    Axis_Cell_Delegate* delegate_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* flip_ = nullptr;
    QPushButton* delete_ = nullptr;
    int edit_row_ = -1; // the grid row being edited, -1 none
    bool closed_ = false;
};

// What the dialog asks of the frame, which alone knows the document windows' widgets: repaint a
// document window, bring document doc forward, and show a changed item kind in the project tree
// (pane 1, entry) or the workspace list (pane 2, row). Empty functions do nothing.
void Rotation_Axis_Set_Window_Sinks(std::function<void(Window_Key)> redraw,
                                    std::function<void(std::int32_t doc)> activate,
                                    std::function<void(int pane, std::int32_t entry)> kind_changed);

// The opener of the "Rotation &Axis" command for the model shown as item kind `item_kind`, ordinal
// `ordinal` in a document of kind `doc_kind` (MDI_KIND_PROJECT for a tree item, MDI_KIND_WORKSPACE for
// a list row). The caller closes the other modeless tool dialogs first. When the dialog is already
// open on that document it is only shown again, moved back onto the screen; otherwise an open one is
// closed, the document window is brought forward, the tool binds to it and takes the model's stored
// axis, and a new dialog opens. Returns the dialog, nullptr when no open document window shows the
// model (nothing is opened then).
Rotation_Axis_Dialog* Rotation_Axis_Open(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal,
                                         QWidget* parent);

// The open rotation-axis dialog, nullptr while none is.
Rotation_Axis_Dialog* Rotation_Axis_Open_Dialog();

// The tool's sinks of the core (model/bodies/rotation_axis_edit.h): the grid refresh reaches the open
// dialog, the window requests the frame's sinks above. Installed once at start.
void Rotation_Axis_Sinks_Install();

// Told when a dialog has opened (the dialog) and when it closes or goes (nullptr), so that the frame
// lists it among its modeless tool dialogs. An empty function is told nothing.
void Rotation_Axis_Set_Open_Sink(std::function<void(Rotation_Axis_Dialog* dialog)> sink);
