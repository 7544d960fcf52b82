// Runs a step on a modal dialog of class D once it is up, however long a busy machine takes to show it
// (the look gives up only after two minutes). The watch ends with the object.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>
#include <utility>

template <class D> class On_Modal {
public:
    explicit On_Modal(std::function<void(D&)> act) : act_(std::move(act)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!d && ++ticks_ < 6000) return;
            timer_.stop();
            if (d) {
                ++seen_;
                act_(*d);
            }
        });
        timer_.start();
    }
    int Seen() const { return seen_; }

private:
    std::function<void(D&)> act_;
    QTimer timer_;
    int ticks_ = 0;
    int seen_ = 0;
};
