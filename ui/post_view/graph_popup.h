// The popup menu of the history graph as a Qt menu, built from the core's items
// (post/graph_popup_options.h) for the shown result and history code in the current language, with
// the check marks of the curve's options.
#pragma once

#include <cstdint>
#include <memory>

class QMenu;
class QPoint;
class QWidget;

// The menu: each item's action carries its identifier as data, separators between them as the items'
// places ask; a checked item is checkable and checked, the others are not checkable. Building it sets
// option words that are neither 0 nor 1 to 0, as the menu shows them.
std::unique_ptr<QMenu> Graph_Popup_Build(QWidget* parent = nullptr);

// Shows the menu at the screen point `global`, owned by `owner` and with it active, and acts on the
// choice once the menu is gone (Graph_Popup_Command: the option changed, the curve refreshed, the
// status text and the view redrawn). Returns the identifier chosen, 0 when the menu was dismissed.
std::int32_t Graph_Popup_Track(QWidget* owner, const QPoint& global);
