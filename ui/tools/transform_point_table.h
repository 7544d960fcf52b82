// The point table of a transform page: one row per point (P1, P2, P3, or a single unlabelled row for
// a displacement) and the columns X, Y and Z, read from the point set of the positioner
// (model/tools/model_transform_points.h) each time it is painted. A point shows its coordinates while its
// vertex number is positive (picked or typed), five decimals; otherwise its cells are empty.
//
// It is the program's in-place cell editor (ui/common/inplace_grid.h): a click or a double click on an X,
// Y or Z cell opens the editor there, Enter or a change of focus commits, Esc drops the text, Tab,
// Up and Down commit and walk the three columns and the rows cyclically. A committed text sets that
// coordinate to its leading number (0 when it has none) and makes the row's point a typed point; an
// empty text sets the coordinate to 0 and shows an empty cell until the table is shown again.
//
// Hidden column 0 and the label column 1 keep their widths; X, Y and Z can be resized. The label
// column is drawn in the button colours, the X, Y and Z cells of rows 0-4, 10-14, ... lavender,
// light yellow and light pink, the others in the table's own colours.
#pragma once

#include "ui/common/inplace_grid.h"

#include <QString>

#include <cstdint>

class Transform_Point_Model;

constexpr int POINT_TABLE_COLUMNS = 5; // hidden, label, X, Y, Z
constexpr int POINT_TABLE_FIRST_VALUE = 2;

class Transform_Point_Table : public Inplace_Grid {
    Q_OBJECT
public:
    explicit Transform_Point_Table(QWidget* parent = nullptr);

    // Rows for a page (1 Move, 2 Rotate, 3 Mirror) and its option; an open edit is committed first.
    void Setup(std::int32_t page, std::int32_t option);
    // Shows the point set again; texts of emptied cells are forgotten.
    void Show_Values();

    int Rows() const;
    // The text of a cell as shown (row from 0, column 0 to 4).
    QString Cell_Text(int row, int column) const;

signals:
    // An editor has opened on a cell.
    void Edit_Started();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit_Columns();

    Transform_Point_Model* model_ = nullptr;
};
