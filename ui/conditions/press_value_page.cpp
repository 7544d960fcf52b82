/*
 * Provides the building blocks of a press page with a picture at the left and value rows at the
 * right. A derived page adds groups and rows first and places them afterwards, since placing works
 * on what has been added. Rows are known by the order in which they were added, so inserting one
 * shifts the index of those after it.
 */
#include "ui/conditions/press_value_page.h"

#include "ui/conditions/press_kind_host.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace {

constexpr int PICTURE_X = 0, PICTURE_Y = 40, PICTURE_W = 110, PICTURE_H = 170;
// The group boxes and rows begin right of the picture.
constexpr int ROWS_X = 115;

// Leaves the drawing to a function it is given, called at each repaint with the widget's own
// rectangle.
class Press_Picture : public QWidget {
public:
    Press_Picture(std::function<void(QPainter&, const QRect&)> draw, QWidget* parent)
        : QWidget(parent), draw_(std::move(draw)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Calling an empty std::function would throw, so without a drawing function the picture
        // stays blank.
        if (draw_) draw_(p, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> draw_;
};

} // namespace

Press_Value_Page::Press_Value_Page(Press& record, bool editable,
                                   std::function<void(QPainter&, const QRect&)> picture, QWidget* parent)
    : QWidget(parent), record_(record), editable_(editable), w_(Press_Column_Width()),
      h_(Press_Row_Height()) {
    picture_ = new Press_Picture(std::move(picture), this);
}

void Press_Value_Page::Add_Group(int g, const QString& title) {
    groups_[g] = new QGroupBox(title, this);
    groups_[g]->lower(); // behind the rows placed over it
}

void Press_Value_Page::Add_Row(const QString& label, const QStringList& units, bool edit) {
    Row row;
    row.Label = new QLabel(label, this);
    if (edit) {
        row.Edit = new QLineEdit(this);
        row.Edit->setText(QStringLiteral("0"));
        row.Edit->setReadOnly(!editable_);
    }
    if (!units.isEmpty()) {
        row.Unit = new QComboBox(this);
        row.Unit->addItems(units);
        row.Unit->setCurrentIndex(0);
    }
    rows_.push_back(row);
}

void Press_Value_Page::Place_Picture() { picture_->setGeometry(PICTURE_X, PICTURE_Y, PICTURE_W, PICTURE_H); }

void Press_Value_Page::Place_Group(int g, int top, int height) {
    if (groups_[g]) groups_[g]->setGeometry(ROWS_X, top, width() - ROWS_X, height);
}

void Press_Value_Page::Place_Rows(int first, int last, int y) {
    const int r = width(), w = w_, h = h_;
    // The last row is included, and first to last must already have been added. With width 500 and
    // w = 80 the label spans 120 to 335, the value box 335 to 415 and the unit list 415 to 495;
    // without a value box the list spans 335 to 495.
    for (int k = first; k <= last; ++k, y += h) {
        const Row& row = rows_[static_cast<std::size_t>(k)];
        row.Label->setGeometry(ROWS_X + 5, y, r - 2 * w - ROWS_X - 10, h);
        if (row.Edit) row.Edit->setGeometry(r - 2 * w - 5, y, w, h);
        if (row.Unit) {
            if (row.Edit)
                row.Unit->setGeometry(r - w - 5, y, w, h);
            else
                row.Unit->setGeometry(r - 2 * w - 5, y, 2 * w, h);
        }
    }
}
