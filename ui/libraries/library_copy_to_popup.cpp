/*
 * Builds the copy-to menus of six library browsers and runs the command the user chooses. Each
 * pair of public functions supplies its library's picked state, target set and apply function to
 * two shared helpers. Build turns the core's entry table into a QMenu, and Show executes that
 * menu, waits for it to be destroyed and only then calls the apply function. The build functions
 * hand over a menu without showing it or applying anything.
 */
#include "ui/libraries/library_copy_to_popup.h"

#include "model/workspace/library_copy_to.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

namespace {

// The list-view row of the staging row, which the popup's applications share.
std::int32_t Popup_Row = 0;

// The picked state is taken once, before the menu is made, so the greying does not follow a later
// change of the record. Without texts to show, the menu comes back with no actions, which Show
// reads as nothing to offer.
std::unique_ptr<QMenu> Build(QWidget* parent, bool picked, Library_Copy_To_Targets targets) {
    auto menu = std::make_unique<QMenu>(parent);
    if (!Library_Copy_To_Popup_Filled()) return menu;
    for (const Library_Copy_To_Popup_Entry& e : Library_Copy_To_Popup_Entries()) {
        QAction* a = nullptr;
        if (e.Command == LIB_COPY_TO_SEPARATOR) {
            a = menu->addSeparator();
        } else {
            // The view carries its own length and need not end in a zero byte, so the size goes
            // along to fromUtf8.
            const std::string_view text = Library_Copy_To_Popup_Text(e);
            a = menu->addAction(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        }
        a->setData(e.Command);
        a->setEnabled(!Library_Copy_To_Popup_Greyed(e.Position, picked, targets));
    }
    return menu;
}

// The command must be read inside the inner block: the chosen action belongs to the menu and dies
// with it.
std::int32_t Show(QWidget* owner, const QPoint& global, bool picked, Library_Copy_To_Targets targets,
                  void (*apply)(std::int32_t&, std::int32_t)) {
    std::int32_t command = 0;
    {
        std::unique_ptr<QMenu> menu = Build(owner, picked, targets);
        if (menu->actions().isEmpty()) return 0;
        if (owner) owner->activateWindow();
        if (const QAction* chosen = menu->exec(global)) command = chosen->data().toInt();
    }
    // A menu closed without a choice leaves command at 0, so apply is not called; a command of 1
    // or more reaches it together with the shared row, which it may change through the reference.
    if (command >= 1) apply(Popup_Row, command);
    return command;
}

} // namespace

std::unique_ptr<QMenu> Library_Material_Copy_To_Popup_Build(QWidget* parent) {
    return Build(parent, Library_Material_Picked(), Library_Copy_To_Targets::Workpieces_And_Dies);
}
std::unique_ptr<QMenu> Library_Press_Copy_To_Popup_Build(QWidget* parent) {
    return Build(parent, Library_Press_Picked(), Library_Copy_To_Targets::Dies);
}
std::unique_ptr<QMenu> Library_TypeDIES_Copy_To_Popup_Build(QWidget* parent) {
    return Build(parent, Library_TypeDIES_Picked(), Library_Copy_To_Targets::Dies);
}
std::unique_ptr<QMenu> Library_Friction_Copy_To_Popup_Build(QWidget* parent) {
    return Build(parent, Library_Friction_Picked(), Library_Copy_To_Targets::Dies);
}
std::unique_ptr<QMenu> Library_HeatWPCS_Copy_To_Popup_Build(QWidget* parent) {
    return Build(parent, Library_HeatWPCS_Picked(), Library_Copy_To_Targets::Workpieces);
}
std::unique_ptr<QMenu> Library_HeatDIES_Copy_To_Popup_Build(QWidget* parent) {
    return Build(parent, Library_HeatDIES_Picked(), Library_Copy_To_Targets::Dies);
}

std::int32_t Library_Material_Copy_To_Popup(QWidget* owner, const QPoint& global) {
    return Show(owner, global, Library_Material_Picked(), Library_Copy_To_Targets::Workpieces_And_Dies,
                Library_Material_Copy_To);
}
std::int32_t Library_Press_Copy_To_Popup(QWidget* owner, const QPoint& global) {
    return Show(owner, global, Library_Press_Picked(), Library_Copy_To_Targets::Dies, Library_Press_Copy_To);
}
std::int32_t Library_TypeDIES_Copy_To_Popup(QWidget* owner, const QPoint& global) {
    return Show(owner, global, Library_TypeDIES_Picked(), Library_Copy_To_Targets::Dies,
                Library_TypeDIES_Copy_To);
}
std::int32_t Library_Friction_Copy_To_Popup(QWidget* owner, const QPoint& global) {
    return Show(owner, global, Library_Friction_Picked(), Library_Copy_To_Targets::Dies,
                Library_Friction_Copy_To);
}
std::int32_t Library_HeatWPCS_Copy_To_Popup(QWidget* owner, const QPoint& global) {
    return Show(owner, global, Library_HeatWPCS_Picked(), Library_Copy_To_Targets::Workpieces,
                Library_HeatWPCS_Copy_To);
}
std::int32_t Library_HeatDIES_Copy_To_Popup(QWidget* owner, const QPoint& global) {
    return Show(owner, global, Library_HeatDIES_Picked(), Library_Copy_To_Targets::Dies,
                Library_HeatDIES_Copy_To);
}
