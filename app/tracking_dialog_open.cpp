/*
 * Connects the tracking dialog to the pick code and the frame's modeless dialog table through two
 * callbacks. Refresh and clear look the dialog up at each call and do nothing while none is open.
 */
#include "app/tracking_dialog_open.h"

#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/shell.h"
#include "model/records/post_record.h"
#include "model/tools/pick_handlers.h"
#include "platform/qt/window_keys.h"
#include "ui/post_view/tracking_dialog.h"

void Tracking_Dialog_Open() { Tracking_Dialog_Show(Frame()); }

void Tracking_Dialog_Clear() {
    if (Dialog_PST_Tracking* d = Tracking_Dialog()) d->Reset();
}

void Tracking_Dialog_Install() {
    Tracking_Set_Dialog_Refresh([](std::int32_t mode) {
        if (Dialog_PST_Tracking* d = Tracking_Dialog()) d->Refresh(mode);
    });
    Tracking_Dialog_Set_Open_Sink([](Dialog_PST_Tracking* d) {
        // A null dialog empties the slot and zeroes the key; the QPointer turns a command arriving
        // after the dialog's destruction into a no-op.
        Modeless_Dialogs[MODELESS_PST_TRACKING] =
            d ? Modeless_Dialog_Slot{1, d,
                                     [p = QPointer<Dialog_PST_Tracking>(d)](int c) {
                                         if (p) p->Command(c);
                                     }}
              : Modeless_Dialog_Slot{};
        PST.Track.Dialog = d ? Window_Key_Of(d) : 0;
    });
}
