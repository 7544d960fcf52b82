// Where dialogs and boxes open: centred over the window they belong to.
#pragma once

class QWidget;

// Moves a window so that its outer rectangle stands centred over the reference window's (the screen
// when there is none), kept on the screen; its size stays.
void Center_Window_Over(QWidget* window, QWidget* reference);
