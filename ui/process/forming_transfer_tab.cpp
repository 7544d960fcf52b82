#include "ui/process/forming_transfer_tab.h"

#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Transfer_Text {
    const char* English;
    const char* Korean;
};

// Rows of the kind list; a 2-D project lists the first two only.
enum Transfer_Kind { KIND_NONE, KIND_FLIP, KIND_TABLE, KIND_VECTOR };
constexpr Transfer_Text FORMING_TRANSFER_TAB_KINDS[] = {
    {"NONE", "없음"},
    {"Flip", "뒤집기"},
    {"Rotation / Translation (Table)", "회전 / 이동 (표)"},
    {"Rotation / Translation (Vector)", "회전 / 이동 (벡터)"}};
constexpr Transfer_Text FORMING_TRANSFER_TAB_GROUPS[2] = {{"Rotation...", "회전..."},
                                                          {"Translation...", "이동..."}};
// The captions of each group in the table form and in the vector form (the third column is
// unused there).
constexpr Transfer_Text TABLE_CAPTIONS[2][3] = {
    {{" +X ( ° )", " +X ( ° )"}, {" +Y ( ° )", " +Y ( ° )"}, {" +Z ( ° )", " +Z ( ° )"}},
    {{" +X (mm)", " +X (mm)"}, {" +Y (mm)", " +Y (mm)"}, {" +Z (mm)", " +Z (mm)"}}};
constexpr Transfer_Text VECTOR_CAPTIONS[2][2] = {
    {{" Direction", " 방향"}, {" Angle ( ° )", " 각도 ( ° )"}},
    {{" Direction", " 방향"}, {" Movement (mm)", " 이동량 (mm)"}}};
// The axis lists read the same in every language.
const char* const AXES[3] = {"+X", "+Y", "+Z"};

QString Forming_Transfer_Tab_Text(const Transfer_Text& t) { return Forming_Own_Text(t.English, t.Korean); }

} // namespace

Forming_Transfer_Tab::Forming_Transfer_Tab(Zaveduv& working, QWidget* parent)
    : QWidget(parent), working_(working) {
    setObjectName(QStringLiteral("Forming_Transfer_Page"));
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    const int w = std::max<int>(Dialog_Placement.W, 40);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(5);

    kind_list_ = new QComboBox(this);
    kind_list_->setFixedWidth(3 * w);
    for (int k = 0; k < (two_d ? 2 : 4); ++k)
        kind_list_->addItem(Forming_Transfer_Tab_Text(FORMING_TRANSFER_TAB_KINDS[k]));
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(kind_list_);
    page->addLayout(top);

    // Each group: three equal columns of caption over box (table form), or the axis list in the
    // first column and the angle or movement over the other two (vector form).
    const int first_value[2] = {TRANSFER_ROTATION_X, TRANSFER_TRANSLATION_X};
    const int vector_value[2] = {TRANSFER_ANGLE, TRANSFER_DISTANCE};
    for (int g = 0; g < 2; ++g) {
        group_[g] = new QGroupBox(Forming_Transfer_Tab_Text(FORMING_TRANSFER_TAB_GROUPS[g]), this);
        auto* grid = new QGridLayout(group_[g]);
        for (int c = 0; c < 3; ++c) {
            grid->setColumnStretch(c, 1);
            caption_[g][c] = new QLabel(group_[g]);
            caption_[g][c]->setTextFormat(Qt::PlainText);
            grid->addWidget(caption_[g][c], 0, c);
            table_edit_[g][c] = new QLineEdit(group_[g]);
            grid->addWidget(table_edit_[g][c], 1, c);
            Forming_Set_Real(table_edit_[g][c], working_.Transfer_Value[first_value[g] + c]);
        }
        axis_list_[g] = new QComboBox(group_[g]);
        for (const char* axis : AXES) axis_list_[g]->addItem(QString::fromUtf8(axis));
        grid->addWidget(axis_list_[g], 1, 0);
        vector_edit_[g] = new QLineEdit(group_[g]);
        grid->addWidget(vector_edit_[g], 1, 1, 1, 2);
        Forming_Set_Real(vector_edit_[g], working_.Transfer_Value[vector_value[g]]);
        for (QWidget* c : group_[g]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) c->hide();
        page->addWidget(group_[g]);
    }
    page->addStretch(1);

    // The stored code: 1 flip, 2 the table, tens and units 1 to 4 the vector form's two axes (4 is
    // no axis: that list stays without a selection); anything else none.
    const std::int32_t code = working_.Transfer_Type;
    const int tens = code / 10;
    const int units = code % 10;
    int kind = KIND_NONE;
    int axis[2] = {0, 0};
    if (code == 1) {
        kind = KIND_FLIP;
    } else if (code == 2) {
        kind = KIND_TABLE;
    } else if (tens >= 1 && tens <= 4 && units >= 1 && units <= 4) {
        kind = KIND_VECTOR;
        axis[0] = tens <= 3 ? tens - 1 : -1;
        axis[1] = units <= 3 ? units - 1 : -1;
    }
    kind_list_->setCurrentIndex(kind < kind_list_->count() ? kind : -1);
    for (int g = 0; g < 2; ++g) axis_list_[g]->setCurrentIndex(axis[g]);
    connect(kind_list_, &QComboBox::currentIndexChanged, this, [this] { Show_Kind(); });
    Show_Kind();
}

void Forming_Transfer_Tab::Show_Kind() {
    const int kind = kind_list_->currentIndex();
    if (kind < 0) return; // no selection: the groups stay as they are
    const bool table = kind == KIND_TABLE;
    const bool vector = kind == KIND_VECTOR;
    for (int g = 0; g < 2; ++g) {
        group_[g]->setVisible(table || vector);
        for (int c = 0; c < 3; ++c) {
            if (table) caption_[g][c]->setText(Forming_Transfer_Tab_Text(TABLE_CAPTIONS[g][c]));
            if (vector && c < 2) caption_[g][c]->setText(Forming_Transfer_Tab_Text(VECTOR_CAPTIONS[g][c]));
            caption_[g][c]->setVisible(table || (vector && c < 2));
            table_edit_[g][c]->setVisible(table);
        }
        axis_list_[g]->setVisible(vector);
        vector_edit_[g]->setVisible(vector);
    }
}

Forming_Transfer_Values Forming_Transfer_Tab::Values() const {
    Forming_Transfer_Values v;
    v.Kind = kind_list_->currentIndex();
    v.Rotation_Axis = axis_list_[0]->currentIndex();
    v.Translation_Axis = axis_list_[1]->currentIndex();
    for (int k = 0; k < 6; ++k) v.Table[k] = Table_Edit(k)->text().toStdString();
    v.Angle = vector_edit_[0]->text().toStdString();
    v.Distance = vector_edit_[1]->text().toStdString();
    return v;
}
