/*
 * Runs the View drop-down as a right-button menu and sends the choice to the dispatcher with the
 * clicked document's id. Document_Context_Menu only looks up the window; MDI_Context_Menu prepares
 * the menu, brings the window forward and shows the menu through Context_Menu_Track.
 */
#include "app/context_menu.h"

#include "app/project_window_display.h"
#include "app/shell.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/window_keys.h"

#include <QPoint>
#include <QWidget>

std::function<std::int32_t(Menu_Handle, int, int, Window_Key)> Context_Menu_Track =
    [](Menu_Handle menu, int x, int y, Window_Key owner) {
        return Qt_Menu_Exec(menu, QPoint(x, y), Widget_Of(owner));
    };

namespace {

constexpr std::int32_t ITEM_NEW_PROJECT = 2110;
constexpr std::int32_t ITEM_CENTER_LINE = 2393;
constexpr int VIEW_POSITION = 2;

} // namespace

Menu_Handle Context_Menu_View(Menu_Handle menu) {
    int position = VIEW_POSITION;
    // File is recognised by its first command. If the first drop-down starts with another one, an
    // extra item stands before File and View is at position 3 instead of 2.
    if (Menu_Item_Id(Menu_Sub_Menu(menu, 0), 0) != ITEM_NEW_PROJECT) ++position;
    return Menu_Sub_Menu(menu, position);
}

void MDI_Context_Menu(std::int32_t id, Window_Key window, int x, int y) {
    if (!Menu_Exists(Menu_MDI)) return;
    const Menu_Handle view = Context_Menu_View(Menu_MDI);
    if (view == 0) return;
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    Menu_Enable_Item(Menu_MDI, ITEM_CENTER_LINE, MENU_BY_COMMAND | (two_d ? MENU_ENABLED : MENU_GRAYED));

    if (QWidget* widget = Widget_Of(window)) {
        widget->raise();
        widget->activateWindow();
    }
    // An empty Context_Menu_Track counts as a dismissed menu.
    const std::int32_t chosen = Context_Menu_Track ? Context_Menu_Track(view, x, y, window) : 0;
    if (chosen <= 0) return;
    std::int32_t result = 0;
    // Only the low 16 bits are the command: 67929 (0x10000 + 2393) is passed on as 2393.
    Mdi_Menu_Command(id, chosen & 0xFFFF, result);
}

void Document_Context_Menu(std::int32_t id, int x, int y) {
    const Window_View* view = MDI_Record(id);
    MDI_Context_Menu(id, view ? view->hWnd : 0, x, y);
}
