// The tool bar of the DXF import dialog: nine buttons in the dialog's top right corner, 234 x 26
// pixels, 5 pixels below the top of its client area. Four act on the profile identifiers ("Set ID
// from 0", "Set ID from 1", "Mirror ID", "Delete ID"), one picks the offset tool ("Offset"), four
// choose the DXF window's view tool ("Zoom Window", "Zoom Dynamic", "Zoom Extents", "Pan"). Each
// button carries its command identifier (-111 .. -119) and every command, clicked or posted, goes
// through Command(). Tooltips follow Language_Index (Korean or English).
//
// The host (the DXF import dialog) creates one tool bar as its child; while it lives, DXF.Toolbar is
// its key and the offset tool of the DXF window opens the offset dialog over the import dialog. The
// DXF window is the last document window (MDI_Table record nMDI): the commands repaint it through
// the DXF repaint sink (DXF_Set_Repaint_Sink) and ask the host to fit its view (Zoom_Extents).
#pragma once

#include "platform/qt/qt_toolbar.h"

#include <cstdint>

class QWidget;

// Command identifiers of the buttons.
constexpr std::int32_t DXF_TOOL_SET_ID_FROM_0 = -111;
constexpr std::int32_t DXF_TOOL_SET_ID_FROM_1 = -112;
constexpr std::int32_t DXF_TOOL_MIRROR_ID = -113;
constexpr std::int32_t DXF_TOOL_DELETE_ID = -114;
constexpr std::int32_t DXF_TOOL_OFFSET = -115;
constexpr std::int32_t DXF_TOOL_ZOOM_WINDOW = -116;
constexpr std::int32_t DXF_TOOL_ZOOM_DYNAMIC = -117;
constexpr std::int32_t DXF_TOOL_ZOOM_EXTENTS = -118;
constexpr std::int32_t DXF_TOOL_PAN = -119;

// The strip's size and its distance from the top of the import dialog's client area.
constexpr int DXF_TOOLBAR_WIDTH = 234;
constexpr int DXF_TOOLBAR_HEIGHT = 26;
constexpr int DXF_TOOLBAR_TOP = 5;

// The tooltip of a button in a language; empty for an identifier that is not a button's.
QString DXF_Toolbar_Tip_Text(std::int32_t id, std::int32_t language);

// The tool bar's sink of the core (DXF_Set_Offset_Dialog_Sink): the offset dialog over the window of
// the tool bar that is shown. Installed once at start.
void DXF_Toolbar_Sinks_Install();

class DXF_Toolbar : public Qt_Toolbar {
    Q_OBJECT
public:
    // Builds the tool bar as a child of the import dialog and places it; it follows the dialog's
    // resizes. DXF.Toolbar becomes its key.
    explicit DXF_Toolbar(QWidget* import_dialog);
    ~DXF_Toolbar() override;

    // Carries out one command (a button's identifier); true when the identifier is a button's.
    bool Command(std::int32_t id);
    // The same, queued: runs from the event loop once the caller has returned. The DXF window posts
    // "Zoom Extents" this way for Ctrl+E and Ctrl+F.
    void Post_Command(std::int32_t id);
    // Moves the tool bar to its place in the import dialog.
    void Place();

    // The tool bar whose key is DXF.Toolbar; nullptr while none lives.
    static DXF_Toolbar* Current();

signals:
    // "Zoom Extents": the host fits the view of document window id to all it shows (zoom mode 2); the
    // tool bar repaints the window afterwards.
    void Zoom_Extents(std::int32_t id);
    // Emitted after every command the tool bar carried out.
    void Command_Done(std::int32_t id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
