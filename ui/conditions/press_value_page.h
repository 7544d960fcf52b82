// What the hammer and crank press pages share: a picture of the press drawn in code at the left, below
// the band of the kind selector, and rows of a label, a value box and a unit list in group boxes at
// the right, laid out in the column width and row height of the press pages.
#pragma once

#include "model/records/library_records.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;

class Press_Value_Page : public QWidget {
    Q_OBJECT
public:
    // `picture` draws the press into the 110 x 170 pixels of the picture.
    Press_Value_Page(Press& record, bool editable, std::function<void(QPainter&, const QRect&)> picture,
                     QWidget* parent = nullptr);

    // Row k from 0: its label, value box and unit list (nullptr where the row has none).
    QLabel* Label(int k) const { return rows_[static_cast<std::size_t>(k)].Label; }
    QLineEdit* Edit(int k) const { return rows_[static_cast<std::size_t>(k)].Edit; }
    QComboBox* Unit_Box(int k) const { return rows_[static_cast<std::size_t>(k)].Unit; }
    int Row_Count() const { return static_cast<int>(rows_.size()); }
    QGroupBox* Group(int g) const { return groups_[g]; }
    QWidget* Picture() const { return picture_; }

protected:
    struct Row {
        QLabel* Label = nullptr;
        QLineEdit* Edit = nullptr;
        QComboBox* Unit = nullptr;
    };
    // Adds a row with its label, a value box when `edit`, and a unit list of the entries (the first
    // selected) when there are any.
    void Add_Row(const QString& label, const QStringList& units, bool edit = true);
    // A group box of rows with its title (g 0 or 1).
    void Add_Group(int g, const QString& title);
    // Places the picture, group g from y `top` with `height`, and rows first..last in turn from y `y`;
    // a row without value box gets a unit list two columns wide.
    void Place_Picture();
    void Place_Group(int g, int top, int height);
    void Place_Rows(int first, int last, int y);

    Press& record_;
    bool editable_;
    int w_ = 0;
    int h_ = 0;
    QWidget* picture_ = nullptr;
    QGroupBox* groups_[2] = {};
    std::vector<Row> rows_;
};
