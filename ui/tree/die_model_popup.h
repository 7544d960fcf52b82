// The popups of the project tree's model items as Qt menus: workpiece models (kinds 30 to 33),
// upper-die models (34 to 37) and lower-die models (38 to 41), built from the core's tables and
// greying rule (model/tree/die_model_commands.h). The chosen command runs through the core after the menu
// has closed. A family is named by its first kind (30, 34 or 38).
#pragma once

#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Builds the popup of a family: the ten commands at their positions with separators at 3, 7, 10 and
// 12, labelled in the current language, greyed by the active document window's kind (0 none) and the
// project's dimension. Each action carries its command as data.
std::unique_ptr<QMenu> PRJ_Model_Popup_Build(std::int32_t family, std::int32_t active_window_kind, bool two_d,
                                             QWidget* parent = nullptr);
std::unique_ptr<QMenu> PRJ_UDIE_Popup_Build(std::int32_t active_window_kind, bool two_d,
                                            QWidget* parent = nullptr);

// Relabels the ten entries of a built popup by position in the current Language_Index, keeping each
// action's command; an unknown language leaves the menu's own texts. _WPCS: the workpiece popup;
// _DIES: the lower-die popup.
void PRJ_Model_Popup_Localise(std::int32_t family, QMenu* menu);
void Localise_Menu_Popup_PRJ_WPCS(QMenu* menu);
void Localise_Menu_Popup_PRJ_DIES(QMenu* menu);

// Shows the popup of the item at the screen point and runs the chosen command. Returns the chosen
// command, 0 when the menu was closed without a choice. _WPCS: a workpiece model item; _DIES: a
// lower-die model item; _UDIE: an upper-die model item.
std::int32_t Show_Menu_Popup_PRJ_Model(std::int32_t family, QWidget* owner, PRJ_Tree_Target& item,
                                       const QPoint& global, std::int32_t active_window_kind);
std::int32_t Show_Menu_Popup_PRJ_WPCS(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                      std::int32_t active_window_kind);
std::int32_t Show_Menu_Popup_PRJ_DIES(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                      std::int32_t active_window_kind);
std::int32_t Show_Menu_Popup_PRJ_UDIE(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                      std::int32_t active_window_kind);

// Registers the popup of the family's kinds with the project pane and the model's delete, rename and
// properties with the pane's key and double-click dispatchers. PRJ_UDIE_Popup_Install: upper dies;
// PRJ_WPCS_LDIE_Popups_Install: workpieces and lower dies. The rotation-axis dialog is reached through
// the model windows' hook (PRJ_Set_Rotation_Axis_Hook), which the program installs once.
void PRJ_UDIE_Popup_Install();
void PRJ_WPCS_LDIE_Popups_Install();
