/*
 * Manages the table of window records, addressed from 1, and lays out each window's drawing area.
 * MDI_Resize and MDI_Delete go through the plain table operations and then copy the new length to
 * MDI.nMDI, which keeps count and table in step.
 */
#include "model/shell/window_table.h"

#include "platform/fatal.h"

#include <algorithm>

MDI_Module MDI;

void MDI_Init(MDI_Module& mdi) {
    mdi.MDI_Table.Free();
    mdi.nMDI = 0;
    mdi.Axis_Length = -1.0;
}

void MDI_Free(MDI_Table_Array& table) { table.Free(); }

void MDI_Resize_Table(MDI_Table_Array& table, std::int32_t n) { table.Resize(n); }

void MDI_Delete_Table(MDI_Table_Array& table, std::int32_t first, std::int32_t last) {
    table.Delete(first, last);
}

void MDI_Resize(MDI_Table_Array& table, std::int32_t n) {
    MDI_Resize_Table(table, n);
    // The global count follows whichever table is passed, so a table other than MDI.MDI_Table
    // belongs with MDI_Resize_Table.
    MDI.nMDI = table.Count();
}

void MDI_Delete(MDI_Table_Array& table, std::int32_t first, std::int32_t last) {
    MDI_Delete_Table(table, first, last);
    MDI.nMDI = table.Count();
}

void MDI_Copy_Record(const Window_View& source, Window_View& destination) { destination = source; }

std::int32_t Get_MDI_ID(Window_Key window) {
    // A new record has hWnd 0, so a search for 0 could find a record not yet filled.
    if (window != 0) {
        const MDI_Table_Array& table = MDI.MDI_Table;
        for (int id = 1; id <= table.Count(); ++id) {
            if (table(id).hWnd == window) return id;
        }
    }
    Fatal_Stop("ID == 0 (Get_MDI_ID)");
}

void MDI_Fit_Client(Window_View& view, std::int32_t width, std::int32_t height) {
    std::int32_t panel = view.Kind < 1 ? 0 : MDI_PANEL_HEIGHT;
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::int32_t draw_height = std::max(height - panel, 0);
    view.Viewport[0] = 0;
    // The viewport starts above the panel: height 600 gives y 90 and drawing height 510, height 50
    // gives y 50 and drawing height 0.
    view.Viewport[1] = height - draw_height; // the panel's height when the window is tall enough
    view.Viewport[2] = width;
    view.Viewport[3] = draw_height;
    view.Client_Area[0] = 0;
    view.Client_Area[1] = 0;
    view.Client_Area[2] = width;
    view.Client_Area[3] = draw_height;
}
