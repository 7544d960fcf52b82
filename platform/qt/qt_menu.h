// Menus on screen: a QMenuBar or a context QMenu drawn from one of the program's menu records
// (platform/menu.h). The records hold every text, greying and check mark; the widgets are rebuilt
// from them whenever the menu's change counter moves. Each action carries its command identifier;
// a choice is handed on to the command sink after the menu has closed, so a command may change or
// replace the very menu it came from.
#pragma once

#include "platform/menu.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class QWidget;

// The property of each command QAction that holds its identifier.
constexpr const char* QT_MENU_COMMAND_PROPERTY = "Menu_Command";

using Qt_Menu_Command_Sink = std::function<void(std::int32_t)>;
// Adds entries of the user interface's own to a drop-down after it was drawn from its record (the
// list of open documents of a Window menu); the entries' choices are theirs to handle.
using Qt_Menu_Extra = std::function<void(QMenu*)>;

// Fills a QMenu from a menu record (its previous actions and sub-menus are removed first); command
// actions call `sink` with their identifier, queued.
void Qt_Menu_Fill(QMenu* target, Menu_Handle menu, const Qt_Menu_Command_Sink& sink);

// The command identifier of a command action, 0 for anything else.
std::int32_t Qt_Menu_Action_Command(const QAction* action);

// Shows a menu record as a context menu at a screen position and waits for the choice: the
// identifier chosen, 0 when the menu was dismissed or the record does not exist.
std::int32_t Qt_Menu_Exec(Menu_Handle menu, const QPoint& global_position, QWidget* parent = nullptr);

// Keeps a QMenuBar drawn from the menu record it shows.
class Qt_Menu_Mirror : public QObject {
    Q_OBJECT
public:
    Qt_Menu_Mirror(QMenuBar* bar, Qt_Menu_Command_Sink sink, QObject* parent = nullptr);

    // Puts a menu on the bar (0: an empty bar) and draws it at once.
    void Show(Menu_Handle menu);
    Menu_Handle Shown() const { return shown_; }
    // Draws the bar again when the record changed since it was last drawn; true when it did. A
    // drop-down that is open is left alone until it closes. Runs by itself a few times a second.
    bool Sync();
    // Entries of the user interface's own, added to the drop-down of `menu` (a sub-menu of the
    // shown menu) whenever it opens.
    void Set_Extra(Menu_Handle menu, Qt_Menu_Extra extra);
    // The QMenu drawn for a sub-menu of the shown menu, nullptr when there is none.
    QMenu* Drop_Down(Menu_Handle menu) const;

private:
    void Rebuild();
    void Fill_Bar_Menu(QMenu* target, Menu_Handle menu);

    QPointer<QMenuBar> bar_;
    Qt_Menu_Command_Sink sink_;
    Menu_Handle shown_ = 0;
    std::uint64_t drawn_changes_ = 0;
    bool drawn_ = false;
    QTimer* timer_;
    std::map<Menu_Handle, Qt_Menu_Extra> extras_;
    std::map<Menu_Handle, QPointer<QMenu>> drop_downs_;
};
