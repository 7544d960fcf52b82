/*
 * Shows a material's elastic constants as one row each of label, edit box and unit, and stores the
 * typed texts back on request. Fill takes a snapshot of the record's values and writes its texts
 * into the boxes; Read_Back hands the typed texts over together with that snapshot, then renews
 * it. The record is not touched while the user types, so the owner must call Read_Back before
 * relying on it, and Fill after changing the record elsewhere.
 */
#include "ui/conditions/material_elastic_page.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/common/typed_field_refusal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Material_Elastic_Page_Text(std::string_view s) {
    // A string_view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// The row without a unit; its entry in units_ stays null, so code that walks the unit lists must
// check for that.
constexpr int ROW_POISSON = 1;

} // namespace

Material_Elastic_Page::Material_Elastic_Page(Material& work, int unit_system, QWidget* parent)
    : QWidget(parent), work_(work), unit_system_(unit_system) {
    setObjectName(QStringLiteral("Dialog_Material_Elastic"));
    const int w = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
    // At least 21 pixels, also while Menu_Height is still unset or smaller.
    const int h = std::max<int>(Menu_Height, 21);

    group_ = new QGroupBox(Material_Elastic_Page_Text(Material_Elastic_Group_Text(Language_Index)), this);
    auto* grid = new QGridLayout(group_);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    for (int row = 0; row < MATERIAL_ELASTIC_ROWS; ++row) {
        labels_[row] =
            new QLabel(Material_Elastic_Page_Text(Material_Elastic_Label(row, Language_Index)), group_);
        edits_[row] = new QLineEdit(group_);
        edits_[row]->setObjectName(QStringLiteral("Material_Elastic_Edit_%1").arg(row));
        for (QWidget* c : {static_cast<QWidget*>(labels_[row]), static_cast<QWidget*>(edits_[row])})
            c->setMinimumHeight(h);
        grid->addWidget(labels_[row], row, 0);
        grid->addWidget(edits_[row], row, 1);
        if (row == ROW_POISSON) continue;
        // One item, shown only: the unit is the pool's, never chosen here.
        units_[row] = new QComboBox(group_);
        units_[row]->setObjectName(QStringLiteral("Material_Elastic_Unit_%1").arg(row));
        // An empty unit text leaves the list on this row without an item.
        const std::string_view unit = Material_Elastic_Unit(row, unit_system_);
        if (!unit.empty()) {
            units_[row]->addItem(Material_Elastic_Page_Text(unit));
            units_[row]->setCurrentIndex(0);
        }
        // The cell width, or what the unit needs when more ("kgf/mm^2" in a wide font).
        units_[row]->setFixedSize(std::max(w, units_[row]->sizeHint().width()), h);
        grid->addWidget(units_[row], row, 2);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, w);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(5, 5, 5, 5);
    page->addWidget(group_);
    page->addStretch(1);

    Fill();
}

void Material_Elastic_Page::Fill() {
    // The snapshot and the texts must come from the same values, since Read_Back judges the boxes
    // against shown_.
    shown_ = Material_Elastic_Of(work_);
    const Material_Elastic_Texts texts = Material_Elastic_Texts_Of(shown_);
    for (int row = 0; row < MATERIAL_ELASTIC_ROWS; ++row)
        edits_[row]->setText(QString::fromStdString(texts[static_cast<std::size_t>(row)]));
}

bool Material_Elastic_Page::Read_Back() {
    Material_Elastic_Texts typed;
    // At most the first 260 characters of a box are read.
    for (int row = 0; row < MATERIAL_ELASTIC_ROWS; ++row)
        typed[static_cast<std::size_t>(row)] = edits_[row]->text().left(260).toStdString();
    // Answers the row of the refused box, or a negative number when all were accepted. On a
    // refusal shown_ stays as it was, so the next attempt is still compared with what Fill wrote.
    const int refused = Material_Elastic_Read_Back(typed, shown_, work_);
    if (refused >= 0) {
        Typed_Field_Focus(edits_[refused]);
        return false;
    }
    // What is now stored is what the boxes stand for.
    shown_ = Material_Elastic_Of(work_);
    return true;
}
