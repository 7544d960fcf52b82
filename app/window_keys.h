// The keys by which the core knows the program's windows (base/window_key.h): each widget that the
// core records (document windows, panes, dialogs) is registered here and gets its key; the key of a
// destroyed widget no longer finds it.
#pragma once

#include "base/window_key.h"

class QWidget;

// The widget's key, registering it on first use; 0 for nullptr.
Window_Key Window_Key_Of(QWidget* widget);
// The live widget of a key, nullptr for 0, an unknown key or a destroyed widget.
QWidget* Widget_Of(Window_Key key);
