#include "ui/project/unit_labels_dialog.h"

#include "model/project/project_info_commit.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/screen_place.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int CATEGORY_WIDTH = 200;
constexpr int UNIT_WIDTH = 125;

} // namespace

Unit_Labels_Dialog::Unit_Labels_Dialog(std::int32_t unit, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Dialog_Unit"));
    setModal(true);
    if (Menu_Height < 1) Setup_Menu_Height();
    w_ = Dialog_Placement.W;
    h_ = std::max(Menu_Height, 22);

    const Unit_Dialog_Text t = Unit_Dialog_Texts(Language_Index);
    setWindowTitle(QString::fromStdString(t.Caption));

    table_ = new QTableWidget(0, 2, this);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setShowGrid(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->setHorizontalHeaderLabels({QString::fromStdString(t.Category), QString::fromStdString(t.Unit)});
    table_->setColumnWidth(0, CATEGORY_WIDTH);
    table_->setColumnWidth(1, UNIT_WIDTH);

    systems_ = new QComboBox(this);
    for (const std::string& item : Unit_System_Items()) systems_->addItem(QString::fromStdString(item));
    systems_->setCurrentIndex(Unit_System_Index(unit));
    connect(systems_, &QComboBox::currentIndexChanged, this, [this] { Fill(); });

    ok_ = new QPushButton(QString::fromStdString(t.OK), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &Unit_Labels_Dialog::accept);
    Fill();

    // Centred on the program's frame, the window the owner belongs to (not on the owner, which the
    // user may have moved), kept on the screen; tall enough for the twelve rows without scrolling.
    table_->horizontalHeader()->setFixedHeight(h_);
    const int rows_height = h_ + UNIT_LABEL_ROWS * Row_Height() + 2 * table_->frameWidth() + 10;
    QRect area(0, 0, 5 * w_ + 15, std::max(10 * h_ + 25, rows_height));
    setFixedSize(area.size());
    const QWidget* centre = owner ? owner->window() : nullptr;
    while (centre && centre->parentWidget()) centre = centre->parentWidget()->window();
    if (centre) area.moveCenter(centre->frameGeometry().center());
    move(Screen_Place(area, QGuiApplication::primaryScreen()));
}

int Unit_Labels_Dialog::Row_Height() const { return std::max(h_ - 4, fontMetrics().height() + 4); }

std::int32_t Unit_Labels_Dialog::Chosen_Unit() const { return systems_->currentIndex() + 1; }

void Unit_Labels_Dialog::Fill() {
    const std::vector<Unit_Label_Row> rows = Unit_Label_Rows(systems_->currentIndex(), Language_Index);
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        table_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(rows[r].Category)));
        table_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(rows[r].Unit)));
        table_->setRowHeight(r, Row_Height());
    }
}

void Unit_Labels_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int l = 5, t = 5, r = width() - 5, b = height() - 5;
    table_->setGeometry(l, t, std::max(0, r - w_ - 5 - l), std::max(0, b - t));
    systems_->setGeometry(r - w_, t, w_, h_);
    ok_->setGeometry(r - w_, b - h_, w_, h_);
}

void Unit_Labels_Dialog::accept() {
    Set_Status_Text(std::string());
    done(1);
}

void Unit_Labels_Dialog::reject() {
    Set_Status_Text(std::string());
    done(0);
}

int Unit_Labels_Dialog_Run(std::int32_t& unit, QWidget* owner) {
    Unit_Labels_Dialog dialog(unit, owner);
    if (dialog.exec() != 1) return 0;
    unit = dialog.Chosen_Unit();
    return 1;
}
