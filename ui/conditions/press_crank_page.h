// The crank press page of the press dialog: strokes per minute, crank diameter (D = 2R), rod length
// (L), stroke (S), speed deceleration factor and minimum allowable velocity factor, in the units shown
// whatever the unit system. The values are written when the page is made (Press_Crank_Shown) and read
// back by the dialog's OK (model/conditions/press_checks.h); nothing is converted.
#pragma once

#include "model/conditions/press_pages.h"
#include "ui/conditions/press_value_page.h"

class Press_Crank_Page : public Press_Value_Page {
    Q_OBJECT
public:
    Press_Crank_Page(Press& record, bool editable, QWidget* parent = nullptr);

    // Writes Table(1) to Table(6) of a crank press into the boxes, 0 for another kind.
    void Refresh();
    // The boxes as OK reads them.
    Press_Crank_Values Values() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Press_Crank_Values shown_;
};

// Draws the crank press into `area`: the crank wheel, the connecting rod and the slide over the dies.
void Press_Draw_Crank(QPainter& p, const QRect& area);
