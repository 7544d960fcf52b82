// The hooks of the running program: Qt message boxes, the shared progress dialog, the status bar,
// the wait cursor, the beep and one pass of the event loop. The progress dialog shows a new value at
// most every PROGRESS_REPAINT_MS (and always 100): long loops report often, and each shown value
// is a repaint and a pass of the event loop.
#pragma once

#include "platform/hooks.h"

#include <QElapsedTimer>
#include <QPointer>

#include <functional>
#include <memory>

class QProgressDialog;

inline constexpr int PROGRESS_REPAINT_MS = 30;
class QWidget;

class Qt_Hooks : public Platform_Hooks {
public:
    Qt_Hooks();
    ~Qt_Hooks() override;

    int Message_Box(const std::string& text, const std::string& caption, unsigned style) override;
    void Progress(int code, const std::string& caption) override;
    void Status_Text(const std::string& text) override;
    void Wait_Cursor(bool on) override;
    void Beep() override;
    void Keep_Alive() override;

    // The window that owns boxes and the progress dialog (the frame, once it exists).
    void Set_Owner(QWidget* owner);
    // Where status texts go (the frame's status bar).
    void Set_Status_Sink(std::function<void(const QString&)> sink);

private:
    QPointer<QWidget> owner_;
    std::unique_ptr<QProgressDialog> progress_;
    QElapsedTimer progress_shown_; // since the dialog last showed a new value
    std::function<void(const QString&)> status_sink_;
    int wait_depth_ = 0;
};
