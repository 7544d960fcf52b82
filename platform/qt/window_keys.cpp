#include "platform/qt/window_keys.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace {

std::unordered_map<std::intptr_t, QPointer<QWidget>>& Keys() {
    static std::unordered_map<std::intptr_t, QPointer<QWidget>> keys;
    return keys;
}

} // namespace

std::intptr_t Window_Key_Of(QWidget* widget) {
    if (!widget) return 0;
    const std::intptr_t key = reinterpret_cast<std::intptr_t>(widget);
    auto it = Keys().find(key);
    if (it == Keys().end() || it->second.isNull()) {
        Keys()[key] = widget;
        // A later widget at the same address is a different window: forget the key with its widget.
        QObject::connect(widget, &QObject::destroyed, [key] { Keys().erase(key); });
    }
    return key;
}

QWidget* Widget_Of(std::intptr_t key) {
    auto it = Keys().find(key);
    return it == Keys().end() ? nullptr : it->second.data();
}
