// The keys by which the core knows the program's windows (base/window_key.h: Window_Key, an integer
// as wide as a pointer): each widget that the core records (document windows, panes, dialogs) is
// registered here and gets its key; the key of a destroyed widget no longer finds it.
#pragma once

#include <cstdint>

class QWidget;

// The widget's key, registering it on first use; 0 for nullptr.
std::intptr_t Window_Key_Of(QWidget* widget);
// The live widget of a key, nullptr for 0, an unknown key or a destroyed widget.
QWidget* Widget_Of(std::intptr_t key);
