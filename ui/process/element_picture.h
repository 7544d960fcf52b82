// The picture of the element a mesher makes, beside an element count: a quadrilateral for a 2-D
// analysis, a tetrahedron (hidden edges dashed) for a 3-D one, drawn to fit the widget.
#pragma once

#include <QWidget>

class Element_Picture : public QWidget {
public:
    Element_Picture(bool two_d, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool two_d_;
};
