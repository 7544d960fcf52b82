// The arrangements the property dialogs share: OK and Cancel touching at the right end of the
// bottom row, and a page tree beside the page host above that row.
#pragma once

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

// A row with OK and Cancel side by side at its right end, without a gap between them.
QHBoxLayout* Touching_Buttons(QPushButton* ok, QPushButton* cancel);

// Lays `dialog` out as `left` beside `right` (which takes the spare width) above the button row of
// ok and cancel; 5 pixels from the edges and between the parts.
void Columns_Over_Buttons(QWidget* dialog, QWidget* left, QWidget* right, QPushButton* ok,
                          QPushButton* cancel);
void Columns_Over_Buttons(QWidget* dialog, QBoxLayout* left, QWidget* right, QPushButton* ok,
                          QPushButton* cancel);
