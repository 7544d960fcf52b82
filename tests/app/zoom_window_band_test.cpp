// The band of a zoom-window drag in a project window: it follows the mouse as a widget over the view,
// a purely horizontal or vertical drag shows a single line, moves within the dead band leave it where
// it is, no move repaints the scene, and the release takes the band away with the zoom's full frame.
#include "frame_fixture.h"

#include "app/document_windows.h"
#include "app/mdi_menu_command.h"
#include "gl/view_render.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/interaction_state.h"
#include "tests/gl/model_fixtures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

std::vector<std::string> zoom_window_band_passes;
void Zoom_Window_Band_Record_Pass(const char* pass, std::int32_t) {
    zoom_window_band_passes.emplace_back(pass);
}

bool Zoom_Window_Band_Has(const std::vector<std::string>& list, const char* pass) {
    return std::find(list.begin(), list.end(), pass) != list.end();
}

class Zoom_Window_Band : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        fixtures::Reset_Modules();
        PRJ.Info.Type = 0;
        Set_Select_State(1);
        Mouse_Drag = Mouse_Drag_Module{};
    }
    void TearDown() override {
        View_Set_Pass_Recorder(nullptr);
        Frame_Fixture::TearDown();
        fixtures::Reset_Modules();
        Set_Select_State(1);
        Mouse_Drag = Mouse_Drag_Module{};
    }

    // A project window showing a cube, its view fitted; the view widget.
    std::int32_t Open_Cube_Window() {
        Make_Frame();
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.WPCS(1) = fixtures::Cube(2.0, {-1, -1, -1});
        PRJ.WPCS(1).Display_Word = Model_Word(2, -1);
        const std::int32_t id = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 500, 600), "Cube");
        MDI.MDI_Table(id).Sub_Kind = 30;
        MDI.MDI_Table(id).Index = 1;
        view_ = Document_Window_Of(id)->View();
        view_->grabFramebuffer();
        std::int32_t result = -1;
        Mdi_Menu_Command(id, 2323, result); // extents
        EXPECT_EQ(result, 0);
        QCoreApplication::processEvents(); // the repaints the opening asked for
        return id;
    }

    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
        QMouseEvent e(type, QPointF(at), QPointF(view_->mapToGlobal(at)), button, held, Qt::ShiftModifier);
        QApplication::sendEvent(view_, &e);
    }

    Document_View* view_ = nullptr;
};

TEST_F(Zoom_Window_Band, TheBandFollowsTheDragWithoutRepaintingTheScene) {
    const std::int32_t id = Open_Cube_Window();
    // The panel under the view lifts the viewport's origin: the band must still sit under the mouse.
    EXPECT_GT(MDI.MDI_Table(id).Viewport[1], 0);
    const QPoint anchor(40, 30);
    const struct {
        const char* What;
        QPoint To;
        QRect Band;
    } moves[] = {
        {"first move: anchor to the corner", {160, 110}, QRect(anchor, QPoint(160, 110))},
        {"purely horizontal: one line", {160, 30}, QRect(anchor, QPoint(160, 30))},
        {"purely vertical: one line", {40, 110}, QRect(anchor, QPoint(40, 110))},
        {"up and left of the anchor", {10, 5}, QRect(QPoint(10, 5), anchor)},
        {"within the dead band: unchanged", {12, 7}, QRect(QPoint(10, 5), anchor)},
        {"three pixels on: follows", {13, 5}, QRect(QPoint(13, 5), anchor)},
    };
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button == Qt::RightButton ? "Shift+right" : "Shift+middle");
        Mouse(QEvent::MouseButtonPress, button, button, anchor);
        QRubberBand* band = nullptr;
        for (const auto& m : moves) {
            SCOPED_TRACE(m.What);
            zoom_window_band_passes.clear();
            View_Set_Pass_Recorder(&Zoom_Window_Band_Record_Pass);
            Mouse(QEvent::MouseMove, Qt::NoButton, button, m.To);
            QCoreApplication::processEvents();
            View_Set_Pass_Recorder(nullptr);
            EXPECT_TRUE(zoom_window_band_passes.empty())
                << zoom_window_band_passes.size() << " passes, first " << zoom_window_band_passes.front();
            band = view_->parentWidget()->findChild<QRubberBand*>();
            ASSERT_NE(band, nullptr);
            EXPECT_TRUE(band->isVisible());
            // In the view's own coordinates, both corners inside.
            const QRect shown(view_->mapFrom(band->parentWidget(), band->geometry().topLeft()),
                              band->geometry().size());
            EXPECT_EQ(shown, m.Band);
        }
        const std::array<double, 6> before = [&] {
            std::array<double, 6> b{};
            std::copy(MDI.MDI_Table(id).View_Box, MDI.MDI_Table(id).View_Box + 6, b.begin());
            return b;
        }();
        zoom_window_band_passes.clear();
        View_Set_Pass_Recorder(&Zoom_Window_Band_Record_Pass);
        Mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, QPoint(13, 5));
        view_->grabFramebuffer();
        View_Set_Pass_Recorder(nullptr);
        QCoreApplication::processEvents(); // the repaint the release asked for, before the next drag
        EXPECT_FALSE(band->isVisible());
        EXPECT_TRUE(Zoom_Window_Band_Has(zoom_window_band_passes, "PRJ_Draw_Scene"));
        EXPECT_FALSE(std::equal(before.begin(), before.end(), MDI.MDI_Table(id).View_Box)) << "zoomed";
    }
}

} // namespace
