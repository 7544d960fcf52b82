// Qt menus built from the core's popup tables. Each table entry names its position in the menu and its
// command; positions that no entry takes hold separators, and each action carries its command as data.
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string_view>

// Writes text_of(entry) to the action at each entry's position, in the current language; each action
// keeps its command.
template <class Entries, class TextOf>
void Popup_Menu_Write_Texts(QMenu* menu, const Entries& entries, TextOf text_of) {
    if (!menu) return;
    const QList<QAction*> actions = menu->actions();
    for (const auto& e : entries) {
        if (e.Position >= actions.size()) continue;
        const std::string_view text = text_of(e);
        actions[e.Position]->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    }
}

// Builds the menu: the entries' actions with the separators between them, each enabled as
// enabled_of(entry) tells, then the texts.
template <class Entries, class TextOf, class EnabledOf>
std::unique_ptr<QMenu> Popup_Menu_Build(const Entries& entries, QWidget* parent, TextOf text_of,
                                        EnabledOf enabled_of) {
    auto menu = std::make_unique<QMenu>(parent);
    int position = 0;
    for (const auto& e : entries) {
        while (position < e.Position) {
            menu->addSeparator();
            ++position;
        }
        QAction* a = menu->addAction(QString());
        a->setData(e.Command);
        a->setEnabled(enabled_of(e));
        ++position;
    }
    Popup_Menu_Write_Texts(menu.get(), entries, text_of);
    return menu;
}

// Shows the menu at the screen point with its owner active. Returns the chosen action's command, 0 when
// the menu was closed without a choice; the menu is gone on return, before the caller runs the command.
inline std::int32_t Popup_Menu_Track(std::unique_ptr<QMenu> menu, QWidget* owner, const QPoint& global) {
    if (owner) owner->activateWindow();
    const QAction* chosen = menu->exec(global);
    return chosen ? chosen->data().toInt() : 0;
}
