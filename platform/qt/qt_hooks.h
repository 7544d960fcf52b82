// The hooks of the running program: Qt message boxes (centred on their owner, their buttons labelled
// in the program's language), the progress strip over the frame's status bar (with a stop button for
// an operation that can be stopped), the status bar, the wait cursor, the beep and one pass of the
// event loop. The strip shows a new percentage at most every PROGRESS_REPAINT_MS (100 and above at
// once; a held-back value follows when the event loop next runs): long loops report often, and each
// shown value is a repaint and a pass of the event loop.
#pragma once

#include "platform/hooks.h"
#include "platform/progress_strip.h"

#include <QPointer>

#include <functional>
#include <memory>

class QFrame;

inline constexpr int PROGRESS_REPAINT_MS = 30;
class QWidget;

class Qt_Hooks : public Platform_Hooks {
public:
    Qt_Hooks();
    ~Qt_Hooks() override;

    int Message_Box(const std::string& text, const std::string& caption, unsigned style) override;
    // Owned by the live widget of the key (platform/qt/window_keys.h); the frame for 0 or a key whose
    // window is gone.
    int Message_Box_Over(std::intptr_t owner, const std::string& text, const std::string& caption,
                         unsigned style) override;
    void Progress(int code, const std::string& caption) override;
    void Status_Text(const std::string& text) override;
    void Wait_Cursor(bool on) override;
    void Beep() override;
    void Keep_Alive() override;
    // Shows the strip's stop button, passes pending events with only Esc and the stop button taking
    // input, and answers whether either asked for the stop since the strip opened.
    bool Cancel_Requested() override;

    // The window that owns boxes and, through its status bar, the progress strip (the frame, once it
    // exists).
    void Set_Owner(QWidget* owner);
    // The label of a box's button (IDOK, IDYES, ...) in the program's language; an empty label, or no
    // function, leaves the toolkit's own.
    void Set_Button_Text(std::function<std::string(int button)> text);
    // A progress caption and a status text in the program's language (given the text as the core
    // names it); no function shows them as given.
    void Set_Caption_Text(std::function<std::string(const std::string& caption)> text);
    void Set_Status_Text_Language(std::function<std::string(const std::string& text)> text);
    // Where status texts go (the frame's status bar).
    void Set_Status_Sink(std::function<void(const QString&)> sink);

    // The open strip, nullptr while none shows.
    QFrame* Progress_Strip_Widget() const;

private:
    class Strip_View;
    friend class Strip_View;

    QPointer<QWidget> owner_;
    Progress_Strip strip_;
    std::unique_ptr<Strip_View> strip_view_;
    std::function<void(const QString&)> status_sink_;
    std::function<std::string(int)> button_text_;
    std::function<std::string(const std::string&)> caption_text_;
    std::function<std::string(const std::string&)> status_text_;
    int wait_depth_ = 0;
    bool cancelled_ = false; // the user asked the running operation to stop
};
