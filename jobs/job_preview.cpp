#include "jobs/job_preview.h"

#include "export/export_frame.h"
#include "export/jpeg_file.h"
#include "export/picture_capture.h"
#include "model/records/preprocessor_module.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

// The world sizes of the window scaled last: the preview scales its own record, and the windows on
// screen draw with their own sizes again afterwards.
struct Job_Preview_Pixel_Sizes {
    double pixel = Pixel_Size, symbol = Symbol_Size, marker = Node_Marker_Radius;
    ~Job_Preview_Pixel_Sizes() {
        Pixel_Size = pixel;
        Symbol_Size = symbol;
        Node_Marker_Radius = marker;
    }
};

// The preview's own document record, appended on construction and removed on destruction: a
// pre-processing record of stage 1 (keys 0, 1, 0, 0) drawn for a picture, with identity view
// matrices and the picture's size as its drawing area and viewport.
struct Job_Preview_Record {
    std::int32_t id = 0;
    Job_Preview_Record() {
        id = MDI.nMDI + 1;
        MDI_Resize(MDI.MDI_Table, id);
        Window_View& view = MDI.MDI_Table(id);
        view.Target = 1;
        view.Kind = MDI_KIND_PREPROCESSING;
        view.Sub_Kind = 0;
        view.Index = 1;
        view.Reserved = 0;
        view.Item = 0;
        const std::int32_t area[4] = {0, 0, JOB_PREVIEW_WIDTH, JOB_PREVIEW_HEIGHT};
        for (int k = 0; k < 4; ++k) view.Client_Area[k] = view.Viewport[k] = area[k];
    }
    ~Job_Preview_Record() {
        if (id >= 1 && id <= MDI.nMDI) MDI_Delete(MDI.MDI_Table, id, id);
    }
    Job_Preview_Record(const Job_Preview_Record&) = delete;
    Job_Preview_Record& operator=(const Job_Preview_Record&) = delete;
};

// The open picture: the progress dialog closed and the renderer's context released when it goes.
struct Job_Preview_Open_Picture {
    Job_Preview_Open_Picture() = default;
    ~Job_Preview_Open_Picture() {
        Set_Progress(PROGRESS_CLOSE);
        Offscreen_Render_Close();
    }
    Job_Preview_Open_Picture(const Job_Preview_Open_Picture&) = delete;
    Job_Preview_Open_Picture& operator=(const Job_Preview_Open_Picture&) = delete;
};

void Job_Preview_Log_Status(std::int32_t status) { Log_Write("iret " + std::to_string(status)); }

} // namespace

void Job_Preview_Images(std::string_view folder, std::string_view mode) {
    if (mode != "W") return;
    const Wait_Cursor_Scope wait;
    PRE.JD = 1;
    if (PRE.nPROC < 1) PRE_Extract_List_Update();
    if (PRE.nPROC < 1) return;
    if (folder.empty()) {
        Log_Write(" Job_Preview_Images: no folder");
        return;
    }
    const Job_Preview_Pixel_Sizes sizes;
    const Job_Preview_Record record;
    const std::int32_t opened = Offscreen_Render_Open(record.id, 24, JOB_PREVIEW_WIDTH, JOB_PREVIEW_HEIGHT);
    if (opened < 1) return Job_Preview_Log_Status(opened);
    const Job_Preview_Open_Picture open;
    Offscreen_Render_Fit(OFFSCREEN_FIT_SCENE);
    Set_Progress(999, "Saving File: JPG...");
    const std::filesystem::path place(folder);
    for (int i = 1; i <= 2; ++i) {
        const std::string name = (place / ("image" + std::to_string(i) + ".jpg")).string();
        Log_Write(" " + std::to_string(i) + " " + name);
        Picture_Buffer picture;
        const std::int32_t drawn = Offscreen_Render_Picture(OFFSCREEN_WINDOW, picture);
        if (drawn != OFFSCREEN_DONE) return Job_Preview_Log_Status(drawn);
        if (!Picture_Capture_Check(picture)) return;
        // The picture passed the writer's check, so a refusal can only be missing memory.
        const bool written = Export_Write_Replacing(name, nullptr, [&picture](Replacing_File& file) {
            const int status = JPEG_Save_DC(file, 0, picture);
            return status == -1 ? ENOMEM : status;
        });
        if (!written) return;
    }
}
