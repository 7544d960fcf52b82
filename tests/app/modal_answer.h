// A user at a modal dialog of the program: runs `open`, which shows a dialog of class Dialog through
// the toolkit's own modal loop, and hands the dialog to `answer` once it is up, as a person looks at it
// and then answers it. `answer` must end the dialog. True when such a dialog came up.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

template <class Dialog>
bool Answer_Modal(const std::function<void()>& open, const std::function<void(Dialog&)>& answer) {
    bool shown = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || shown) return;
        shown = true;
        answer(*dialog);
    });
    poll.start();
    open();
    poll.stop();
    return shown;
}
