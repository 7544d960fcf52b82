// Keeping a dialog on the screen: where a window whose frame covers a rectangle goes so that it lies
// inside the screen's free area, moved no further than needed.
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;

// The top-left corner for `frame` inside the free area of `screen`; a window larger than the area
// keeps it at the area's left or top edge. Without a screen the corner stays.
QPoint Screen_Place(const QRect& frame, const QScreen* screen);

class QWidget;

// Moves a window so that its frame lies inside the free area of its screen (the primary screen
// when it has none yet). A window not shown and not moved yet is left to be placed when it shows.
void Keep_On_Screen(QWidget* window);

// Moves a property dialog, before it is shown, to where the last one closed (Dialog_Placement). While
// none has closed yet (the place is still 0, 0) it stays unmoved, so that it opens over the middle of
// its owner as dialogs do, not at the screen's corner over the owner's menu.
void Move_To_Last_Dialog_Place(QWidget* dialog);
// The same, the dialog's frame kept inside the free area of `screen` (the primary screen when null).
void Move_To_Last_Dialog_Place(QWidget* dialog, const QScreen* screen);

// Records a window's frame (left, top, right, bottom; right and bottom one past the last pixel) in
// Dialog_Placement, where the next property dialog opens.
void Record_Dialog_Frame(const QWidget& window);
