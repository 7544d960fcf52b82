// The model panel: a strip 90 pixels high along the bottom of a project or workspace model window
// that shows the model's bounding box, counts, volume or area and surface-check messages, and offers
// "&Close" (closes the document), the shape or contour-editing page and the layer or grid page.
//
// The panel holds no data: every refresh reads the model again through its document record, found by
// the document window's key (model/bodies/model_information.h composes the texts and visibility,
// model/bodies/model_panel_commands.h runs the page buttons). Its pages are reached through hooks that the
// program installs; a page left unset does nothing.
#pragma once

#include "base/window_key.h"
#include "model/bodies/model_information.h"
#include "model/bodies/model_panel_commands.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>

class QLabel;
class QPushButton;

struct Model_Panel_Pages {
    std::function<void(std::int32_t doc)> AutoShape_Edit, AutoEdit_Open, AutoEdit_Heat_Open;
    std::function<int(std::int32_t doc, std::int8_t& exponent)> AutoLayer;    // nonzero = OK
    std::function<int(std::int32_t doc, std::int32_t (&counts)[4])> AutoGrid; // nonzero = OK
};
void Model_Panel_Set_Pages(Model_Panel_Pages pages);

// Closes the program's modeless tool dialogs before a layer or grid page opens.
void Model_Panel_Set_Close_Modeless(std::function<void()> close);

class Model_Panel : public QWidget {
    Q_OBJECT
public:
    // The panel of the document window with key `document_window`, laid into `host` (the strip the
    // document keeps free at its bottom). It docks itself, fills its texts and shows itself.
    Model_Panel(Window_Key document_window, QWidget* host);
    // Closing the document that holds the panel also closes an open contour-editing dialog.
    ~Model_Panel() override;

    // Its document record now (records are renumbered when one before it closes); 0 for none.
    std::int32_t Document() const;

    // Information, labels and visibility afresh.
    void Refresh();
    // The twelve information texts of its model.
    void Fill_Info();
    // Sets twelve composed information texts into their controls.
    void Set_Info(const Panel_Info_Texts& texts);
    // Onto the bottom 90 pixels of its host, the check messages stretched to 5 pixels short of the
    // right edge; nothing moves when the place is unchanged.
    void Dock();
    // A button by its control id (5330, 5331, 5332).
    void Command(int id);
    // "&Close": the contour-editing dialog and the document close; the status bar is cleared.
    void Close_Panel();

    // A control by its id (5300-5332); nullptr for another id.
    QWidget* Control(int id) const;
    QLabel* Label(int id) const;
    QPushButton* Button(int id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Add_Label(int id, const char* text, int x, int y, int width);
    QPushButton* Add_Button(int id, const char* text, int x, int y, int width);
    void Apply_Visibility(const Panel_Visibility& v);
    void Fit_Number(QLabel* label);

    Window_Key document_window_ = 0;
    QWidget* host_ = nullptr;
    std::map<int, QWidget*> controls_;
};
