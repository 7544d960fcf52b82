#include "ui/conditions/material_plastic_page.h"

#include "model/conditions/material_cells.h"
#include "model/conditions/material_plastic_page.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "ui/common/typed_field_refusal.h"
#include "ui/conditions/material_cell_grid.h"
#include "ui/conditions/material_limits_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

namespace {

// A label whose tab characters move to the next tab stop (the model-9 labels carry tabs).
class Tab_Label : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextSingleLine,
                   text());
    }
};

// The law of each picture slot, in the model list's order.
const char* const FORMULAS[16] = {
    "&sigma; = Y<sub>0</sub> &middot; (1 + &epsilon;/b)<sup>a</sup>",
    "&sigma; = Y<sub>0</sub> &middot; (1 + &epsilon;/b)<sup>a</sup> &times; f(&delta;)",
    "&sigma; = max(a &middot; &epsilon;&#775;<sup>b</sup>, a &middot; "
    "&epsilon;&#775;<sub>min</sub><sup>b</sup>)",
    "&sigma; = max(a &middot; &epsilon;&#775;<sup>b</sup>, a &middot; "
    "&epsilon;&#775;<sub>min</sub><sup>b</sup>) "
    "&times; f(&delta;)",
    "&sigma; = max(a &middot; &epsilon;<sup>b</sup>, a &middot; &epsilon;<sub>min</sub><sup>b</sup>)",
    "&sigma; = max(a &middot; &epsilon;<sup>b</sup>, a &middot; &epsilon;<sub>min</sub><sup>b</sup>) &times; "
    "f(&delta;)",
    "&sigma; = a + b &middot; &epsilon;<sup>c</sup>",
    "&sigma; = (a + b &middot; &epsilon;<sup>c</sup>) &times; f(&delta;)",
    "&sigma; = (1/&alpha;) &middot; ln(Z + &radic;(Z<sup>2</sup> + 1))",
    "&sigma; = C<sub>c</sub>(&epsilon;,T) &middot; &epsilon;<sup>C<sub>n</sub>(&epsilon;,T)</sup> &middot; "
    "&epsilon;&#775;<sup>C<sub>m</sub>(&epsilon;,T)</sup>",
    "&sigma; = C<sub>c</sub>(T) &middot; &epsilon;<sup>C<sub>n</sub>(T)</sup> &middot; "
    "&epsilon;&#775;<sup>C<sub>m</sub>(T)</sup>",
    "&sigma; = K(&epsilon;) &middot; &epsilon;<sup>n</sup>",
    "&sigma; = e<sup>(a+b)</sup> &middot; &epsilon;<sup>0.21</sup> &middot; &epsilon;&#775;<sup>0.13</sup>",
    "&sigma; = max(c<sub>1</sub>b &middot; &epsilon;<sup>c<sub>2</sub>a/b</sup>, c<sub>1</sub>b &middot; "
    "&epsilon;<sub>min</sub><sup>c<sub>2</sub>a/b</sup>)",
    "&sigma; = K(&epsilon;&#775;,T) &middot; &epsilon;<sup>n(&epsilon;&#775;,T)</sup>",
    "&sigma; = C(&epsilon;,T) &middot; &epsilon;&#775;<sup>m(&epsilon;,T)</sup>",
};

int Material_Plastic_Page_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Material_Plastic_Page_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

QString MATERIAL_PLASTIC_PAGE_Q(const std::string& text) { return QString::fromStdString(text); }

} // namespace

QPixmap Material_Plastic_Page::Formula_Picture(int slot, QSize size) {
    QPixmap picture(size.expandedTo(QSize(20, 20)));
    picture.fill(Qt::white);
    if (slot < 1 || slot > 16) return picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    QTextDocument formula;
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(15);
    formula.setDefaultFont(font);
    formula.setDocumentMargin(0);
    formula.setHtml(QStringLiteral("<span style=\"font-style:italic\">%1</span>").arg(FORMULAS[slot - 1]));
    // A long law shrinks to fit the picture.
    const double room = picture.width() - 10.0;
    const double scale = std::min({1.0, room / std::max(1.0, formula.idealWidth()),
                                   (picture.height() - 4.0) / std::max(1.0, formula.size().height())});
    const QSizeF drawn = formula.size() * scale;
    p.translate((picture.width() - drawn.width()) / 2, (picture.height() - drawn.height()) / 2);
    p.scale(scale, scale);
    formula.drawContents(&p);
    return picture;
}

Material_Plastic_Page::Material_Plastic_Page(Material& work, int unit_system, QWidget* parent)
    : QWidget(parent), work_(work), unit_system_(unit_system) {
    setObjectName(QStringLiteral("Material_Plastic_Page"));
    model_list_ = new QComboBox(this);
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    group_ = new QGroupBox(this);
    for (int r = 0; r < 5; ++r) {
        row_labels_[r] = new Tab_Label(this);
        value_boxes_[r] = new QLineEdit(this);
        value_boxes_[r]->setMaxLength(260);
        unit_boxes_[r] = new QComboBox(this);
    }
    for (int b = 0; b < 3; ++b) {
        count_labels_[b] = new Tab_Label(this);
        count_boxes_[b] = new QComboBox(this);
        connect(count_boxes_[b], &QComboBox::currentIndexChanged, this,
                [this, b](int selection) { Count_Chosen(b + 1, selection); });
    }
    for (int r = 0; r < 9; ++r) {
        numbered_labels_[r] = new Tab_Label(this);
        numbered_boxes_[r] = new QLineEdit(this);
        numbered_boxes_[r]->setMaxLength(260);
    }
    table_ = new Material_Cell_Grid(work_, MATERIAL_CELLS_FLOW, this);
    advanced_ = new QPushButton(this);
    connect(advanced_, &QPushButton::clicked, this, [this] { Material_Limits_Dialog_Run(work_, this); });
    // Carries the switch of the damage models; the user never sees it.
    removing_ = new QCheckBox(
        QString::fromUtf8(English_Or_Korean("Removing Elements", "요소 제거", Language_Index)), this);
    removing_->setEnabled(false);
    for (int id = 0; id < MATERIAL_CONTROL_COUNT; ++id) Control(id)->hide();

    for (int i = 0; i < MATERIAL_MODEL_COUNT; ++i)
        model_list_->addItem(MATERIAL_PLASTIC_PAGE_Q(Material_Model_Item(i, Language_Index)));
    const int index = Material_Model_Open_Index(work_);
    {
        const QSignalBlocker quiet(model_list_);
        model_list_->setCurrentIndex(index);
    }
    connect(model_list_, &QComboBox::currentIndexChanged, this, &Material_Plastic_Page::Model_Chosen);
    Model_Chosen(index);
    Place_Controls();
}

QWidget* Material_Plastic_Page::Control(int id) const {
    if (id >= MATERIAL_ROW_LABEL && id < MATERIAL_VALUE_BOX) return row_labels_[id - MATERIAL_ROW_LABEL];
    if (id >= MATERIAL_VALUE_BOX && id < MATERIAL_UNIT_BOX) return value_boxes_[id - MATERIAL_VALUE_BOX];
    if (id >= MATERIAL_UNIT_BOX && id < MATERIAL_COUNT_LABEL) return unit_boxes_[id - MATERIAL_UNIT_BOX];
    if (id >= MATERIAL_COUNT_LABEL && id < MATERIAL_COUNT_BOX)
        return count_labels_[id - MATERIAL_COUNT_LABEL];
    if (id >= MATERIAL_COUNT_BOX && id < MATERIAL_NUMBERED_LABEL)
        return count_boxes_[id - MATERIAL_COUNT_BOX];
    if (id >= MATERIAL_NUMBERED_LABEL && id < MATERIAL_NUMBERED_BOX)
        return numbered_labels_[id - MATERIAL_NUMBERED_LABEL];
    if (id >= MATERIAL_NUMBERED_BOX && id < MATERIAL_FLOW_TABLE)
        return numbered_boxes_[id - MATERIAL_NUMBERED_BOX];
    if (id == MATERIAL_FLOW_TABLE) return table_;
    if (id == MATERIAL_ADVANCED) return advanced_;
    return removing_;
}

void Material_Plastic_Page::Model_Chosen(int index) {
    Material_Model_Choose(work_, index);
    picture_slot_ = index >= 0 && index < MATERIAL_MODEL_COUNT ? MATERIAL_MODELS[index].Picture : 0;
    Show_Picture();
    Show_Constants();
}

// The picture in its control's height (at most the 245 by 60 of a formula picture).
void Material_Plastic_Page::Show_Picture() {
    const QSize room = picture_->size().boundedTo(QSize(245, 60));
    picture_->setPixmap(Formula_Picture(picture_slot_, room.isEmpty() ? QSize(245, 60) : room));
}

void Material_Plastic_Page::Count_Chosen(int box, int selection) {
    QComboBox* list = count_boxes_[static_cast<std::size_t>(box - 1)];
    bool refill = false;
    const int shown = Material_Count_Choose(work_, box, selection, refill);
    if (shown != selection) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(shown);
    }
    // The lists now hold the record's counts: an untouched page reads them back as they are.
    view_.Count[static_cast<std::size_t>(box - 1)].Selected = list->currentIndex();
    if (refill) {
        table_->Refill();
        Fit_Table_Columns();
    }
}

void Material_Plastic_Page::Show_Constants() {
    view_ = Material_Constants_Show(work_, Language_Index);
    for (int id = 0; id < MATERIAL_CONTROL_COUNT; ++id) Control(id)->hide();
    if (!view_.Known) return;
    group_->setTitle(MATERIAL_PLASTIC_PAGE_Q(view_.Group_Title));
    for (int id = 0; id < MATERIAL_CONTROL_COUNT; ++id) {
        const std::string& text = view_.Text[static_cast<std::size_t>(id)];
        if (text.empty()) continue;
        if (auto* label = qobject_cast<QLabel*>(Control(id))) label->setText(MATERIAL_PLASTIC_PAGE_Q(text));
        if (id == MATERIAL_ADVANCED) advanced_->setText(MATERIAL_PLASTIC_PAGE_Q(text));
    }
    for (int r = 0; r < 5; ++r) {
        const std::string& item = view_.Unit_Item[static_cast<std::size_t>(r)];
        if (item.empty()) continue;
        unit_boxes_[r]->clear();
        unit_boxes_[r]->addItem(MATERIAL_PLASTIC_PAGE_Q(item));
        unit_boxes_[r]->setCurrentIndex(0);
    }
    for (int b = 0; b < 3; ++b) {
        const Material_Count_Box& count = view_.Count[static_cast<std::size_t>(b)];
        if (count.Items <= 0) continue;
        const QSignalBlocker quiet(count_boxes_[b]);
        count_boxes_[b]->clear();
        for (int i = 1; i <= count.Items; ++i) count_boxes_[b]->addItem(QString::number(i));
        count_boxes_[b]->setCurrentIndex(count.Selected);
    }
    for (int r = 0; r < 5; ++r)
        if (view_.Value[r].Filled) value_boxes_[r]->setText(MATERIAL_PLASTIC_PAGE_Q(view_.Value[r].Text));
    for (int r = 0; r < 9; ++r)
        if (view_.Numbered[r].Filled)
            numbered_boxes_[r]->setText(MATERIAL_PLASTIC_PAGE_Q(view_.Numbered[r].Text));
    if (view_.Removing_Checked) removing_->setChecked(*view_.Removing_Checked);
    if (!view_.Columns.empty()) {
        QStringList titles;
        for (const std::string& t : view_.Columns) titles << MATERIAL_PLASTIC_PAGE_Q(t);
        table_->Refill(titles);
        Fit_Table_Columns();
    }
    for (int id = 0; id < MATERIAL_CONTROL_COUNT; ++id)
        if (view_.Visible[static_cast<std::size_t>(id)]) Control(id)->show();
}

bool Material_Plastic_Page::Read_Back() {
    table_->Commit_Edit();
    Material_Plastic_Values page;
    page.Model_Index = model_list_->currentIndex();
    for (int r = 0; r < 5; ++r) page.Value[r] = value_boxes_[r]->text().toStdString();
    for (int r = 0; r < 9; ++r) page.Numbered[r] = numbered_boxes_[r]->text().toStdString();
    for (int b = 0; b < 3; ++b) page.Count_Selection[b] = count_boxes_[b]->currentIndex();
    page.Removing_Checked = removing_->isChecked();
    Material_Plastic_Refusal refused;
    if (Material_Plastic_Read_Back(work_, page, view_, unit_system_, &refused)) Show_Constants();
    if (refused.Box < 0) return true;
    Typed_Field_Refuse(refused.Box < 5 ? value_boxes_[static_cast<std::size_t>(refused.Box)]
                                       : numbered_boxes_[static_cast<std::size_t>(refused.Box - 5)],
                       refused.Message);
    return false;
}

void Material_Plastic_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place_Controls();
}

void Material_Plastic_Page::Place_Controls() {
    const QRect c = rect();
    const int L = c.left(), T = c.top(), R = c.left() + c.width(), B = c.top() + c.height();
    const int w = Material_Plastic_Page_Unit_W(), h = Material_Plastic_Page_Unit_H();
    const int half = (R - L - w - 5) / 2;
    const int col = (R - L - w - 10) / 2;
    auto y = [&](int k) { return T + 30 + k * h; };
    model_list_->setGeometry(L, T + h, half, h);
    picture_->setGeometry(L + half, T, R - L - half, 2 * h);
    Show_Picture();
    group_->setGeometry(L, T + 2 * h + 10, R - L, B - T - 2 * h - 10);
    for (int r = 0; r < 5; ++r) {
        row_labels_[r]->setGeometry(L + 5, y(r + 2), col, h);
        value_boxes_[r]->setGeometry(L + col + 5, y(r + 2), col, h);
        unit_boxes_[r]->setGeometry(R - w - 5, y(r + 2), w, h);
    }
    for (int b = 0; b < 3; ++b) {
        count_labels_[b]->setGeometry(L + col + 5, y(b + 2), col, h);
        count_boxes_[b]->setGeometry(R - w - 5, y(b + 2), w, h);
    }
    removing_->setGeometry(L + 10, y(10), col, h);
    table_->setGeometry(L + 5, y(6), R - w - L - 10, std::max(B - 5 - y(6), 0));
    advanced_->setGeometry(R - w, y(13), w - 5, h);
    for (int r = 0; r < 9; ++r) {
        numbered_labels_[r]->setGeometry(L + 5, y(r + 6), col, h);
        numbered_boxes_[r]->setGeometry(L + col + 5, y(r + 6), col, h);
    }
    Fit_Table_Columns();
}

void Material_Plastic_Page::Fit_Table_Columns() {
    const int client = table_->width() - 2 * table_->frameWidth();
    const int scroll = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    const std::vector<int> widths = Material_Table_Column_Widths(view_, client, scroll);
    for (std::size_t c = 0; c < widths.size(); ++c)
        table_->horizontalHeader()->resizeSection(static_cast<int>(c), widths[c]);
}
