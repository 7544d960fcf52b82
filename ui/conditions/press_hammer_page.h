// The hammer page of the press dialog: the ram velocity in X, Y and Z, its mass, the load (pneumatic
// load plus deadweight, "kgf" or "N" by the unit system), the energy efficiency ("%" or "mm^2", the
// choice kept as the value's sign), the formability limit and, in a coupled analysis, the time
// interval between blows with the workpiece's position meanwhile ("On the Lower Die" keeps the
// interval negative, "In the Air" positive). The values are written when the page is made
// (Press_Hammer_Shown) and read back by the dialog's OK (model/conditions/press_checks.h); nothing is
// converted.
#pragma once

#include "model/conditions/press_checks.h"
#include "model/conditions/press_pages.h"
#include "ui/conditions/press_value_page.h"

class Press_Hammer_Page : public Press_Value_Page {
    Q_OBJECT
public:
    // Rows 8 and 9 and their group exist when context.Problem is 2 or more; the load's unit follows
    // context.Unit.
    Press_Hammer_Page(Press& record, const Press_Dialog_Context& context, bool editable,
                      QWidget* parent = nullptr);

    // Writes the record's values into the boxes and selections (model/conditions/press_pages.h); a record of
    // another kind shows 0 and keeps the selections.
    void Refresh();
    // The boxes and selections as OK reads them.
    Press_Hammer_Values Values() const;

    // Rows (from 0): 0 to 6 the values of the first group, 7 the interval, 8 the position.
    QComboBox* Efficiency_Unit_Box() const { return Unit_Box(5); }
    QComboBox* Position_Box() const { return coupled_ ? Unit_Box(8) : nullptr; }
    bool Coupled() const { return coupled_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool coupled_ = false;
    Press_Hammer_Values shown_;
};

// Draws the hammer into `area`: the frame, the ram above the dies and the workpiece.
void Press_Draw_Hammer(QPainter& p, const QRect& area);
