#include "ui/conditions/material_limits_dialog.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/dialog_columns.h"
#include "ui/common/screen_place.h"
#include "ui/common/typed_field_refusal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

QString Material_Limits_Dialog_Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

int Material_Limits_Dialog_Cell_Width() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Material_Limits_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 21; }

// The strain rows show no unit: their lists are placed but hidden.
bool Unit_Shown(int row) { return row != 2 && row != 3; }

} // namespace

Material_Limits_Dialog::Material_Limits_Dialog(Material& work, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      work_(work) {
    setObjectName(QStringLiteral("Dialog_Material_Advanced"));
    setModal(true);
    if (Menu_Height < 1) Setup_Menu_Height();
    const int w = Material_Limits_Dialog_Cell_Width(), h = Material_Limits_Dialog_Row_Height();
    const Material_Limits_Words& words = Material_Limits_Words_Of(Language_Index);
    setWindowTitle(Material_Limits_Dialog_Text(words.Caption));

    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("Material_Limits_Mode"));
    for (std::string_view item : words.Modes) mode_->addItem(Material_Limits_Dialog_Text(item));
    mode_->setMinimumHeight(h);

    group_ = new QGroupBox(Material_Limits_Dialog_Text(words.Group), this);
    auto* grid = new QGridLayout(group_);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    for (int row = 0; row < MATERIAL_LIMIT_ROWS; ++row) {
        labels_[row] =
            new QLabel(Material_Limits_Dialog_Text(words.Rows[static_cast<std::size_t>(row)]), group_);
        edits_[row] = new QLineEdit(group_);
        edits_[row]->setObjectName(QStringLiteral("Material_Limits_Edit_%1").arg(row));
        units_[row] = new QComboBox(group_);
        units_[row]->setObjectName(QStringLiteral("Material_Limits_Unit_%1").arg(row));
        // One item, shown only.
        units_[row]->addItem(Material_Limits_Dialog_Text(Material_Limits_Unit(row, work.Unit)));
        units_[row]->setCurrentIndex(0);
        // The cell width, or what the unit needs when more ("kgf/mm^2" in a wide font).
        units_[row]->setFixedSize(std::max(w, units_[row]->sizeHint().width()), h);
        units_[row]->setVisible(Unit_Shown(row));
        labels_[row]->setMinimumHeight(h);
        edits_[row]->setMinimumHeight(h);
        grid->addWidget(labels_[row], row, 0);
        grid->addWidget(edits_[row], row, 1);
        grid->addWidget(units_[row], row, 2);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, w);

    ok_ = new QPushButton(Material_Limits_Dialog_Text(words.OK), this);
    ok_->setObjectName(QStringLiteral("Material_Limits_OK"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(Material_Limits_Dialog_Text(words.Cancel), this);
    cancel_->setObjectName(QStringLiteral("Material_Limits_Cancel"));
    cancel_->setAutoDefault(false);
    ok_->setMinimumSize(w, h);
    cancel_->setMinimumSize(w + 5, h);
    connect(ok_, &QPushButton::clicked, this, &Material_Limits_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &Material_Limits_Dialog::reject);

    // The mode list over the right half, the six rows in the group, the buttons at the bottom right.
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(mode_, 1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(5, 5, 5, 5);
    all->setSpacing(5);
    all->addLayout(top);
    all->addWidget(group_, 1);
    all->addLayout(Touching_Buttons(ok_, cancel_));

    Material_Limits_Open(work_, edit_);
    mode_->setCurrentIndex(edit_.Mode);
    Show_Values();
    for (QLineEdit* e : edits_) e->setEnabled(edit_.Mode == MATERIAL_LIMITS_USER);
    connect(mode_, &QComboBox::currentIndexChanged, this, &Material_Limits_Dialog::Mode_Chosen);
}

void Material_Limits_Dialog::Show_Values() {
    const Material_Limits_Texts texts = Material_Limits_Texts_Of(edit_);
    for (int row = 0; row < MATERIAL_LIMIT_ROWS; ++row)
        edits_[row]->setText(QString::fromStdString(texts[static_cast<std::size_t>(row)]));
}

void Material_Limits_Dialog::Mode_Chosen(int index) {
    if (index != MATERIAL_LIMITS_AUTOMATIC && index != MATERIAL_LIMITS_USER) return;
    Material_Limits_Choose(edit_, index);
    // Automatic shows the limits computed again; user defined keeps the texts as they stand.
    if (index == MATERIAL_LIMITS_AUTOMATIC) Show_Values();
    for (QLineEdit* e : edits_) e->setEnabled(index == MATERIAL_LIMITS_USER);
}

void Material_Limits_Dialog::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        // (5W + 20) by (10H + 5) pixels, or what the texts need when more; centred over the owner.
        const QSize wanted(5 * Material_Limits_Dialog_Cell_Width() + 20,
                           10 * Material_Limits_Dialog_Row_Height() + 5);
        setFixedSize(wanted.expandedTo(minimumSizeHint()));
        QRect area(QPoint(0, 0), size());
        if (QWidget* owner = parentWidget())
            area.moveCenter(owner->mapToGlobal(owner->rect().center()));
        else if (const QScreen* screen = QGuiApplication::primaryScreen())
            area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
        Keep_On_Screen(this);
    }
    QDialog::showEvent(event);
}

void Material_Limits_Dialog::accept() {
    Material_Limits_Texts typed;
    for (int row = 0; row < MATERIAL_LIMIT_ROWS; ++row)
        typed[static_cast<std::size_t>(row)] = edits_[row]->text().left(260).toStdString();
    const int refused = Material_Limits_OK(edit_, typed, work_);
    if (refused >= 0) {
        Typed_Field_Focus(edits_[refused]);
        return;
    }
    Close_Frame();
    done(1);
}

void Material_Limits_Dialog::reject() {
    Close_Frame();
    done(0);
}

void Material_Limits_Dialog::Close_Frame() {
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
}

int Material_Limits_Dialog_Run(Material& work, QWidget* owner) {
    Material_Limits_Dialog dialog(work, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
