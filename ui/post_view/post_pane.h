// The post-processing pane: the result-variable tree at the top, the play toolbar (commands 5221 to
// 5229) and the step list below it, in a vertical splitter whose divider PST.Layout keeps
// (post/post_pane_layout.h holds the rules without widgets). The pane mirrors PST.Tree and PST.Step
// and holds no data of its own.
//
// A choice in the tree goes to Pst_Variable_Tree_Selected (ignored while PST.Tree.Busy is 1, the
// tree's signals blocked while it is refilled); a click on a step row to Pst_Pick_Step_Row; the
// toolbar's buttons and the list's keys (Page Up, Left, Up: previous; Page Down, Right, Down: next;
// Home: first; End: last) to the command sink the program installs (Pst_Play_Step). A right click on
// the tree opens the tree menu, on the step list or any other part of the pane the play menu
// (post/post_pane_menus.h), at the cursor. The current row dragged beyond twice the drag distance
// drags the bodies of the shown step as PST_STEP_MIME_TYPE (model/workspace/workspace_drop.h) onto
// the workspace list or the project tree (post/post_step_drag.h); dropped anywhere else the bodies
// loaded for the drag of a 2-D result are dropped again (SRF_Reset).
#pragma once

#include <QMimeData>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFontMetrics;
class QPixmap;
class QSplitter;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;
class QMenu;

// The step command of a key of the step list, 0 for a key that is none.
std::int32_t Post_Pane_Key_Command(int qt_key);

// The picture a step drag carries: the bodies of PST.Extract one under the other, each its kind's
// picture followed by its name, 200 pixels wide, in the step list's font.
QPixmap Step_Drag_Picture(const QFontMetrics& metrics);

// What the pane asks of the program.
struct Post_Pane_Acts {
    std::function<void(std::int32_t command)> Command; // a toolbar button or a key: Pst_Play_Step
};

class Post_Pane : public QWidget {
    Q_OBJECT
public:
    Post_Pane(Post_Pane_Acts acts, QWidget* parent = nullptr);

    // Refills the tree from PST.Tree (Pst_Fill_Variable_Tree first; Pst_Variable_Tree_Fill, second
    // name Pst_Variable_Tree_Build, post/post_variable_tree.h): its signals blocked and its updates
    // off while PST.Tree.Busy is 1, every row's key in PST.Tree.Node, every node the picture of its
    // code (ui/post_view/post_tree_pictures.h), the default view open and the item of the shown
    // variable (Pst_Variable_Tree_Shown_Row) current with its closed parents opened; the shown
    // variable stays.
    void Rebuild_Tree();
    // The item of a PST.Tree.Node key of the last rebuild; nullptr for none.
    QTreeWidgetItem* Tree_Node(std::int32_t key) const;
    // Rebuilds the step list from PST.Step: one row per step, the current row selected.
    void Rebuild_Steps();
    // Shows the current step of PST.Step as the current row and repaints the row colours.
    void Show_Current_Step();
    // Relabels the tree, the headings and the tooltips in the current language.
    void Relabel();
    // Lays the parts out by PST.Layout and the column weights.
    void Relayout();
    // Shows the repeat button's picture by the repeat flag.
    void Show_Repeat();
    // The command of a toolbar button, as a click gives it.
    void Run_Command(std::int32_t command);
    // The item of the first row whose code is `code` becomes current, its closed parents opened, and
    // its choice runs (Pst_Variable_Tree_Select_Code); none: nothing.
    void Select_Code(std::int32_t code);

    // The tree's three states: every node closed (Pst_Variable_Tree_Collapse_All), every node open
    // (Pst_Variable_Tree_Expand_All), and the default view a rebuild gives (the group headings open
    // but those Pst_Variable_Tree_Default_Open keeps closed; Pst_Variable_Tree_Default_View, second
    // name Pst_Variable_Tree_Default_Expansion).
    void Tree_Collapse_All();
    void Tree_Expand_All();
    void Tree_Default_View();

    // The tree menu and the play menu in the current language, each action carrying its item as data
    // (the play menu's repeat item checkable, checked while repeat is on); no actions in a language
    // without texts.
    static std::unique_ptr<QMenu> Tree_Popup_Build(QWidget* parent = nullptr);
    static std::unique_ptr<QMenu> Play_Popup_Build(QWidget* parent = nullptr);
    // Shows the menu at `global` (screen coordinates), owned by the pane, and carries out the chosen
    // item: the tree's state (Pst_Tree_Popup), or the item's command through the command sink
    // (Pst_Play_Popup). Nothing chosen, nothing done.
    void Tree_Popup(const QPoint& global);
    void Play_Popup(const QPoint& global);

    // The drag of the current step: its data (the bodies of the step named in PST.Extract, read into
    // SRF for a 2-D result: Pst_Drag_Read_Step_Bodies), or nothing when there is no current step, it
    // has no bodies or a 2-D step's bodies cannot be read.
    std::unique_ptr<QMimeData> Begin_Step_Drag();
    // The drag has ended: `accepted` when the workspace list or the project tree took it. Anywhere
    // else the bodies loaded for a 2-D result are dropped and PST.Extract emptied.
    void End_Step_Drag(bool accepted);

    QTreeWidget* Tree() const { return tree_; }
    QTableWidget* Steps() const { return steps_; }
    QToolBar* Toolbar() const { return bar_; }
    QSplitter* Splitter() const { return splitter_; }
    QAction* Button(std::int32_t command) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The item of PST.Tree row `row` (from 1) of the last rebuild becomes current, its closed parents
    // opened, and a shown tree scrolls to it; nothing for a row without an item.
    void Make_Row_Current(std::int32_t row);
    void Paint_Rows();
    void Size_Columns();
    void Step_Clicked(int row);
    // The press at `at` (viewport coordinates of the step list) lies in the current step's row, left
    // of the right edge of column 4 (Pst_Drag_Hit_Current_Row).
    bool Drag_Hits_Current_Row(const QPoint& at) const;

    Post_Pane_Acts acts_;
    QSplitter* splitter_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    std::vector<QTreeWidgetItem*> nodes_; // by PST.Tree.Node key, from 1
    QToolBar* bar_ = nullptr;
    QTableWidget* steps_ = nullptr;
    QPoint drag_start_;
    bool drag_armed_ = false;
    bool sizing_ = false;
};

// The pane that exists, or nullptr.
Post_Pane* Post_Pane_Current();
