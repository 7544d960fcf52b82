// The copy-to popups of the material, press, die-type, friction, workpiece heat and die heat library
// browsers, as Qt menus built from the core's table (model/workspace/library_copy_to.h): "To Workpieces", a
// separator, "To Upper & Lower Dies", "To Upper Dies" and "To Lower Dies", every target greyed while
// the browser holds no picked record, "To Workpieces" always greyed for presses, die types, frictions
// and die heat, the three die targets always greyed for workpiece heat. The chosen
// command applies the browser's current record to the project after the menu has closed.
#pragma once

#include <QPoint>

#include <cstdint>
#include <memory>

class QMenu;
class QWidget;

// The popup in the current language, each action carrying its command as data; empty in a language
// the program has no texts for.
std::unique_ptr<QMenu> Library_Material_Copy_To_Popup_Build(QWidget* parent = nullptr);
std::unique_ptr<QMenu> Library_Press_Copy_To_Popup_Build(QWidget* parent = nullptr);
std::unique_ptr<QMenu> Library_TypeDIES_Copy_To_Popup_Build(QWidget* parent = nullptr);
std::unique_ptr<QMenu> Library_Friction_Copy_To_Popup_Build(QWidget* parent = nullptr);
std::unique_ptr<QMenu> Library_HeatWPCS_Copy_To_Popup_Build(QWidget* parent = nullptr);
std::unique_ptr<QMenu> Library_HeatDIES_Copy_To_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point, owned by the browser `owner`, and applies the current record to
// the chosen target (Library_Material_Copy_To, Library_Press_Copy_To, Library_TypeDIES_Copy_To,
// Library_Friction_Copy_To, Library_HeatWPCS_Copy_To, Library_HeatDIES_Copy_To). Returns the chosen command,
// 0 when the menu was closed without a choice (nothing is then done).
std::int32_t Library_Material_Copy_To_Popup(QWidget* owner, const QPoint& global);
std::int32_t Library_Press_Copy_To_Popup(QWidget* owner, const QPoint& global);
std::int32_t Library_TypeDIES_Copy_To_Popup(QWidget* owner, const QPoint& global);
std::int32_t Library_Friction_Copy_To_Popup(QWidget* owner, const QPoint& global);
std::int32_t Library_HeatWPCS_Copy_To_Popup(QWidget* owner, const QPoint& global);
std::int32_t Library_HeatDIES_Copy_To_Popup(QWidget* owner, const QPoint& global);
