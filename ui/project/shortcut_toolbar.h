// The shortcut toolbar's palette: a fixed-size widget (the frame docks it in a column of its own
// beside the panes) holding two vertical tool bars side by side (the project column left, the post-processing
// column right) and a 2-pixel separator between them. Each button with a drop-down is a tool button
// whose arrow opens the menu of its two actions; its picture, state and tip mirror the button
// records of model/project/shortcut_toolbar.h, which run the commands.
//
// While it exists the window answers the core's Toolbar_Show_States (model/tree/project_tree_view.h) for
// both columns and redraws itself whenever the records change. Only one exists at a time.
#pragma once

#include <QIcon>
#include <QWidget>

#include <cstdint>
#include <functional>

class QFrame;
class QToolBar;
class QToolButton;

class Shortcut_Palette : public QWidget {
public:
    // The columns are filled afresh (Toolbar_Show_Open).
    explicit Shortcut_Palette(QWidget* parent);
    ~Shortcut_Palette() override;

    // Mirrors the button records: pictures, enabled states, tips; the whole palette is disabled while
    // one of its actions runs.
    void Refresh();
    // The client size that holds both columns: at least 78 by 202 pixels.
    QSize Fit_Size() const;

    QToolBar* Project_Bar() const { return project_; }
    QToolBar* Post_Bar() const { return post_; }
    QFrame* Separator() const { return separator_; }
    // The tool button of a command, nullptr when no column has one.
    QToolButton* Button(std::int32_t command) const;

    // Runs a click's or a choice's work; the frame puts its guard of a user's operation here.
    std::function<void(const std::function<void()>&)> Guard;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QToolBar* Make_Column(const char* name);
    void Fill_Column(QToolBar* bar, bool project);
    void Run(const std::function<void()>& work);
    void Click(std::int32_t command);
    void Choose(std::int32_t command, int item);
    void Update_Tip(QToolButton* button);

    QToolBar* project_ = nullptr;
    QToolBar* post_ = nullptr;
    QFrame* separator_ = nullptr;
};

// The picture of an image of the project column's strip (0, 1, 10, 11, ... 70, 71), drawn in code;
// an empty picture for any other index.
QIcon Toolbar_Show_Picture(std::int32_t image);
// The picture of an image of the post-processing column (model/project/post_toolbar_column.h): the
// option's sign, crossed out in red for the off images 1, 10, 50 and 60; empty for an image it has
// none for.
QIcon Pst_Toolbar_Picture(std::int32_t image);

// The palette's sinks of the core: a changed palette record reaches the palette that is shown, and
// the button states of a command mode are applied to the record (and to the palette when it is
// shown). Installed once at start.
void Shortcut_Palette_Sinks_Install();
