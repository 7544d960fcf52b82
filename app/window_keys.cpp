#include "app/window_keys.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace {

std::unordered_map<Window_Key, QPointer<QWidget>>& Keys() {
    static std::unordered_map<Window_Key, QPointer<QWidget>> keys;
    return keys;
}

} // namespace

Window_Key Window_Key_Of(QWidget* widget) {
    if (!widget) return 0;
    const Window_Key key = reinterpret_cast<Window_Key>(widget);
    auto it = Keys().find(key);
    if (it == Keys().end() || it->second.isNull()) {
        Keys()[key] = widget;
        // A later widget at the same address is a different window: forget the key with its widget.
        QObject::connect(widget, &QObject::destroyed, [key] { Keys().erase(key); });
    }
    return key;
}

QWidget* Widget_Of(Window_Key key) {
    auto it = Keys().find(key);
    return it == Keys().end() ? nullptr : it->second.data();
}
