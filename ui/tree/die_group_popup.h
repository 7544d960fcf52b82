// The popup of an upper-die group item of the project tree as a Qt menu, built from the core's table
// and greying rule (model/tree/die_group_commands.h). The chosen command runs through the core after the
// menu has closed.
#pragma once

#include "model/tree/die_group_commands.h"

#include <QPoint>

#include <array>
#include <cstdint>
#include <memory>

class QMenu;
class QWidget;

// Builds the popup in the current language: the eight commands at their positions with separators
// at 3, 7 and 9, each enabled by `enabled` (by position) and carrying its command as data.
std::unique_ptr<QMenu> PRJ_Type_UDIE_Popup_Build(const std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE>& enabled,
                                                 QWidget* parent = nullptr);

// The same for any menu of the body groups' shared positions and commands (`entries`, with their
// texts; model/tree/body_group_commands.h).
std::unique_ptr<QMenu> PRJ_Type_Popup_Build(const std::array<PRJ_Type_UDIE_Popup_Entry, 8>& entries,
                                            const std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE>& enabled,
                                            QWidget* parent = nullptr);

// Shows the popup of `item` at the screen point and runs the chosen command. active_window_kind: the
// kind of the active document window, 0 when none (MDI_Active_Kind of the active id); it decides the
// greying and whether the die structural analysis is prepared. Returns the chosen command, 0 when
// the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_Type_UDIE(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                           std::int32_t active_window_kind);
