// Undoing what the program's tree-window sinks connect for the rotation-axis dialog, for the frame
// tests that open it.
#pragma once

#include "app/menu_states.h"
#include "app/message_loop.h"
#include "model/bodies/model_window.h"
#include "ui/bodies/rotation_axis_dialog.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>

namespace axis_dialog_fixture {

// Closes an open rotation-axis dialog (and deletes it), puts `saved_close` back as
// Close_Dialog_Window, and clears the dialog's sinks, its modeless slot and the models' axis hook.
inline void Close_And_Reset(const std::function<void(const Modeless_Dialog_Entry&)>& saved_close) {
    if (Rotation_Axis_Dialog* d = Rotation_Axis_Open_Dialog()) d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Close_Dialog_Window = saved_close;
    Rotation_Axis_Set_Open_Sink({});
    Rotation_Axis_Set_Window_Sinks({}, {}, {});
    Modeless_Dialogs[MODELESS_AXIS] = Modeless_Dialog_Slot{};
    PRJ_Set_Rotation_Axis_Hook(nullptr);
}

} // namespace axis_dialog_fixture
