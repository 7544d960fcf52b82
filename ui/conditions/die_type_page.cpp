/*
 * Shows and edits one die-type record, with controls that depend on the chosen kind. All controls
 * are made once and hidden; a change in the kind list runs Kind_Changed, which stores the kind and
 * has Layout_Kind refill, show and place what that kind needs. Table cells, added and deleted rows
 * and the advanced dialog write straight into the record, while the value fields stay mere texts
 * until the owner fetches them with Values(). The pictures are drawn by code at the size asked
 * for, and the force table is a Typed_Table_Model over the same record.
 */
#include "ui/conditions/die_type_page.h"

#include "model/conditions/die_type_kinds.h"
#include "model/shell/shell_settings.h"
#include "ui/common/inplace_grid.h"
#include "ui/common/typed_table_model.h"
#include "ui/conditions/binder_spring_dialog.h"
#include "ui/conditions/heat_condition_page.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// Pictures

namespace {

const QColor INK(50, 50, 50);
const QColor DIE(150, 160, 180);
const QColor DIE_DARK(105, 115, 140);
const QColor WORK(235, 170, 70);
const QColor FORCE(200, 40, 40);
const QColor SPRING(40, 90, 170);

// Draws a line with a filled triangle at its end. From (0,0) to (0,10) with head 5, u is (0,1) and
// n is (-1,0), so the head's corners are (0,10), (-3,5) and (3,5). It leaves the painter without a
// pen, so a caller that draws lines next has to set one.
void Die_Type_Page_Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal head = 5) {
    p.setPen(QPen(colour, 1.8));
    p.drawLine(from, to);
    const QPointF d = to - from;
    // The lower bound keeps the division defined when both points coincide.
    const qreal len = std::max<qreal>(std::hypot(d.x(), d.y()), 1e-6);
    const QPointF u = d / len, n(-u.y(), u.x());
    const QPointF tip[3] = {to, to - u * head + n * head * 0.6, to - u * head - n * head * 0.6};
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(tip, 3);
    p.setBrush(Qt::NoBrush);
}

// The brush is cleared afterwards because drawPath fills with the current brush, and the coils and
// curves drawn later are open lines.
void Block(QPainter& p, const QRectF& r, const QColor& fill) {
    p.setPen(QPen(INK, 1));
    p.setBrush(fill);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

void Die_Type_Page_Text(QPainter& p, const QRectF& r, const QString& text, const QColor& colour = INK) {
    QFont f = p.font();
    f.setPointSizeF(8.5);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// A coil spring from top to bottom at x.
void Coil(QPainter& p, qreal x, qreal top, qreal bottom, qreal half_width) {
    QPainterPath path(QPointF(x, top));
    const int turns = 6;
    // Twelve half turns and a straight piece at each end make 14 steps. Over a length of 70 the
    // step is 5: the corners lie at 7.5, 12.5 and so on to 62.5, swinging right first, and the
    // last straight piece starts at 65.
    const qreal step = (bottom - top) / (2 * turns + 2);
    path.lineTo(x, top + step);
    for (int k = 0; k < 2 * turns; ++k)
        path.lineTo(x + (k % 2 == 0 ? half_width : -half_width), top + step * (k + 1.5));
    path.lineTo(x, bottom - step);
    path.lineTo(x, bottom);
    p.setPen(QPen(SPRING, 1.6));
    p.drawPath(path);
}

// A damper (dashpot) from top to bottom at x.
void Damper(QPainter& p, qreal x, qreal top, qreal bottom) {
    // The piston plate at mid - 4 sits inside a cup that is open at the top, with walls from mid -
    // 10 down to its floor at mid + 8.
    const qreal mid = (top + bottom) / 2;
    p.setPen(QPen(INK, 1.4));
    p.drawLine(QPointF(x, top), QPointF(x, mid - 4));
    p.drawLine(QPointF(x - 6, mid - 4), QPointF(x + 6, mid - 4));
    p.drawLine(QPointF(x - 8, mid - 10), QPointF(x - 8, mid + 8));
    p.drawLine(QPointF(x + 8, mid - 10), QPointF(x + 8, mid + 8));
    p.drawLine(QPointF(x - 8, mid + 8), QPointF(x + 8, mid + 8));
    p.drawLine(QPointF(x, mid + 8), QPointF(x, bottom));
}

// A small force curve over time or distance in the box.
void Curve(QPainter& p, const QRectF& box, bool distance, bool plateau = false) {
    p.setPen(QPen(INK, 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(box);
    // The axes' origin is at the lower left. Since y grows downwards, a larger force has a smaller
    // y and t is the top of the force axis.
    const qreal l = box.left() + 10, b = box.bottom() - 10, r = box.right() - 5, t = box.top() + 5;
    Die_Type_Page_Arrow(p, QPointF(l, b), QPointF(r, b), INK, 3);
    Die_Type_Page_Arrow(p, QPointF(l, b), QPointF(l, t), INK, 3);
    QPainterPath c(QPointF(l, b));
    // The plateau form climbs over the first 35% of the axis and then stays level, for a force
    // that reaches a limit; the other form rises along a smooth curve.
    if (plateau) {
        c.lineTo(l + (r - l) * 0.35, t + 8);
        c.lineTo(r - 4, t + 8);
    } else {
        c.cubicTo(QPointF(l + (r - l) * 0.3, b - 4), QPointF(l + (r - l) * 0.5, t + 2),
                  QPointF(r - 4, t + 6));
    }
    p.setPen(QPen(FORCE, 1.6));
    p.drawPath(c);
    QFont f = p.font();
    f.setPointSizeF(7);
    f.setBold(false);
    p.setFont(f);
    p.setPen(INK);
    p.drawText(QRectF(r - 14, b - 1, 14, 10), Qt::AlignRight | Qt::AlignTop, distance ? "s" : "t");
    p.drawText(QRectF(box.left() + 1, t - 2, 9, 10), Qt::AlignLeft | Qt::AlignTop, "F");
}

// The upper die pressing down on a workpiece that lies on the lower die at `die_top`.
void Press_Down(QPainter& p, qreal w, qreal die_top) {
    Block(p, QRectF(w * 0.25, 6, w * 0.5, 22), DIE);
    Die_Type_Page_Arrow(p, QPointF(w / 2, 32), QPointF(w / 2, 44), INK);
    Block(p, QRectF(w * 0.2, die_top - 18, w * 0.6, 18), WORK);
}

// Across, positions are shares of the width; down, they are mostly fixed pixels from the top, with
// the lowest parts measured from the bottom. A much lower picture would make the parts overlap, so
// check the drawings when changing the picture height. An unknown kind draws nothing.
void Draw_Kind(QPainter& p, int kind, qreal w, qreal h) {
    switch (kind) {
    case 1: { // the lower die on a spring
        Press_Down(p, w, 70);
        Block(p, QRectF(w * 0.12, 70, w * 0.76, 24), DIE);
        Coil(p, w * 0.35, 94, h - 22, 8);
        Coil(p, w * 0.65, 94, h - 22, 8);
        Block(p, QRectF(w * 0.08, h - 22, w * 0.84, 10), DIE_DARK);
        Die_Type_Page_Text(p, QRectF(w * 0.4, 112, w * 0.2, 16), "k", SPRING);
        break;
    }
    // The three kinds share the drawing and differ in the curve: 2 runs over "t", 3 over "s", and
    // 4 over "t" with a plateau and the label "Fmax".
    case 2:
    case 3:
    case 4: { // the lower die pushed back by a force
        Press_Down(p, w, 70);
        Block(p, QRectF(w * 0.12, 70, w * 0.76, 24), DIE);
        for (qreal x : {w * 0.3, w * 0.5, w * 0.7})
            Die_Type_Page_Arrow(p, QPointF(x, 118), QPointF(x, 97), FORCE);
        Die_Type_Page_Text(p, QRectF(w * 0.75, 100, w * 0.25, 16), kind == 4 ? "Fmax" : "F", FORCE);
        Curve(p, QRectF(w * 0.15, h - 46, w * 0.7, 40), kind == 3, kind == 4);
        break;
    }
    case 5:
    case 6: { // the workpiece on the die: sliding along it, or held where it touches
        Press_Down(p, w, 96);
        Block(p, QRectF(w * 0.1, 96, w * 0.8, 40), DIE);
        // Kind 5 gets arrows along the surface, kind 6 crosses over the contact points. The dots
        // drawn after them mark the contact line at y = 96 for both.
        if (kind == 5) {
            Die_Type_Page_Arrow(p, QPointF(w * 0.45, 88), QPointF(w * 0.15, 88), FORCE);
            Die_Type_Page_Arrow(p, QPointF(w * 0.55, 88), QPointF(w * 0.85, 88), FORCE);
        } else {
            p.setPen(QPen(FORCE, 2));
            for (qreal x : {w * 0.3, w * 0.5, w * 0.7}) {
                p.drawLine(QPointF(x - 5, 91), QPointF(x + 5, 101));
                p.drawLine(QPointF(x - 5, 101), QPointF(x + 5, 91));
            }
        }
        p.setPen(Qt::NoPen);
        p.setBrush(INK);
        for (qreal x : {w * 0.3, w * 0.5, w * 0.7}) p.drawEllipse(QPointF(x, 96), 2.2, 2.2);
        p.setBrush(Qt::NoBrush);
        break;
    }
    case 7:
    case 8: { // a sheet held between the binder and the die while the punch draws it
        Block(p, QRectF(w * 0.36, 6, w * 0.28, 56), DIE);
        Die_Type_Page_Arrow(p, QPointF(w / 2, 66), QPointF(w / 2, 78), INK);
        Block(p, QRectF(w * 0.04, 44, w * 0.28, 16), DIE_DARK);
        Block(p, QRectF(w * 0.68, 44, w * 0.28, 16), DIE_DARK);
        for (qreal x : {w * 0.18, w * 0.82}) Die_Type_Page_Arrow(p, QPointF(x, 20), QPointF(x, 41), FORCE);
        Block(p, QRectF(w * 0.04, 60, w * 0.92, 4), WORK);
        Block(p, QRectF(w * 0.04, 64, w * 0.28, 40), DIE);
        Block(p, QRectF(w * 0.68, 64, w * 0.28, 40), DIE);
        Die_Type_Page_Text(p, QRectF(w * 0.02, 8, w * 0.3, 12), "F", FORCE);
        // Kinds 7 and 8 differ only in the letter on the axis of this curve: "t" for 7, "s" for 8.
        Curve(p, QRectF(w * 0.15, h - 56, w * 0.7, 44), kind == 8);
        break;
    }
    case 9: { // the binder on its spring and damper
        Block(p, QRectF(w * 0.1, 20, w * 0.8, 22), DIE_DARK);
        Block(p, QRectF(w * 0.1, 42, w * 0.8, 5), WORK);
        Block(p, QRectF(w * 0.1, 47, w * 0.8, 14), DIE);
        Coil(p, w * 0.32, 61, h - 30, 9);
        Damper(p, w * 0.68, 61, h - 30);
        Block(p, QRectF(w * 0.06, h - 30, w * 0.88, 10), DIE_DARK);
        Die_Type_Page_Text(p, QRectF(w * 0.02, 100, w * 0.2, 16), "k", SPRING);
        Die_Type_Page_Text(p, QRectF(w * 0.8, 100, w * 0.2, 16), "C");
        Die_Type_Page_Arrow(p, QPointF(w / 2, 4), QPointF(w / 2, 18), FORCE);
        break;
    }
    default:
        break;
    }
}

} // namespace

QPixmap TypeDIES_Picture(int kind, QSize size) {
    QPixmap picture(size);
    // A new pixmap has undefined contents, so it is filled before anything is drawn.
    picture.fill(QColor(250, 250, 247));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    Draw_Kind(p, kind, size.width(), size.height());
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so 1 is taken
    // off each to keep the right and bottom edges inside the picture.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return picture;
}

// ---------------------------------------------------------------------------------------------
// Force table

// The record's force table as the grid shows it, under the headers of the table kind it is listed for.
class TypeDIES_Table_Model : public Typed_Table_Model {
public:
    // The unit serves the headers; the cell values are shown as the record holds them. The parent
    // goes on to the base class, which looks for the grid there when it refuses a cell.
    TypeDIES_Table_Model(TypeDIES& record, std::int32_t unit, bool editable, QObject* parent)
        : Typed_Table_Model(2, editable, parent), record_(record), unit_(unit) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole) {
            const std::string_view text = TypeDIES_Table_Header(kind_, section + 1, unit_, Language_Index);
            return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
        }
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

    // Lists the record's rows under the headers of a table kind; 0 lists none.
    void Fill_Kind(int kind) {
        // The kind is set before the refill, so that a view asking for headers during the reset
        // gets the new ones. A kind without a table becomes 0 and the grid empties.
        kind_ = TypeDIES_Table_Kind(kind) ? kind : 0;
        Fill(kind_ != 0);
        emit headerDataChanged(Qt::Horizontal, 0, 1);
    }

protected:
    // The count comes from the record and is clamped, so that a stray value cannot take row
    // indexes past the rows the table may have.
    int Rows() const override { return std::clamp<int>(record_.nRow, 0, TYPEDIES_ROWS_MAX); }
    QString Value_Text(int r, int c) const override {
        return QString::fromStdString(TypeDIES_Number_Text(record_.ForceTable[r][c]));
    }
    bool Commit(int row, int column, const std::string& text) override {
        return TypeDIES_Table_Commit(record_, row, column, text);
    }
    // Bands of five rows: the abscissa in even bands, the force in odd ones.
    QVariant Background(int r, int c) const override {
        return Grid_Band_Background(r, c, GRID_BAND_BLUE, GRID_BAND_YELLOW);
    }

private:
    TypeDIES& record_;
    std::int32_t unit_;
    int kind_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Page

namespace {

QString Die_Type_Page_Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QComboBox* Unit_Box(QWidget* parent, std::string_view text) {
    auto* box = new QComboBox(parent);
    if (!text.empty()) box->addItem(Die_Type_Page_Utf8(text));
    box->setCurrentIndex(text.empty() ? -1 : 0);
    box->setFocusPolicy(Qt::TabFocus);
    return box;
}

} // namespace

// Builds all controls, hides those that depend on the kind, connects the signals and selects the
// record's kind last, so that the first layout finds every control in place. The record is held by
// reference and must outlive the page.
TypeDIES_Page::TypeDIES_Page(TypeDIES& record, std::int32_t unit, bool editable, QWidget* parent)
    : QWidget(parent), record_(record), unit_(unit), editable_(editable) {
    setObjectName(QStringLiteral("Dialog_TypeDIES_Type"));

    // The frames first, so the controls inside them are drawn over them.
    values_ = new QGroupBox(this);
    // The binder's limits read in English in every language.
    limits_ = new QGroupBox(QStringLiteral("max. Peneration Depth && Interfacial Stress"), this);
    picture_ = new QLabel(this);
    picture_->setFixedSize(115, 170);
    kind_ = new QComboBox(this);
    for (const TypeDIES_Kind_Entry& e : TypeDIES_Kinds())
        kind_->addItem(Die_Type_Page_Utf8(TypeDIES_Kind_Text(e.Kind, Language_Index)));
    // A combo box selects its first entry when filled. Clearing that makes selecting the first
    // kind a real change, and doing it before the signals are connected keeps it from writing kind
    // 0 into the record.
    kind_->setCurrentIndex(-1);
    explanation_ = new QLabel(this);
    explanation_->setWordWrap(true);
    explanation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int r = 1; r <= TYPEDIES_VALUE_ROWS; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        labels_[i] = new QLabel(this);
        edits_[i] = new QLineEdit(this);
        edits_[i]->setMaxLength(260);
        units_[i] = ::Unit_Box(this, TypeDIES_Row_Unit(r, unit_));
    }
    table_ = new Inplace_Grid(this);
    table_->setObjectName(QStringLiteral("TypeDIES_Table"));
    model_ = new TypeDIES_Table_Model(record_, unit_, editable_, table_); // the grid refuses its cells
    table_->setModel(model_);
    table_->Set_Key_Columns(0, 1);
    table_->Show_Row_Numbers(false);
    // Fixed widths, since Place() works out both columns itself.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    add_ = new QPushButton(Condition_Frame_Text("&Add", "추가(&A)"), this);
    delete_ = new QPushButton(Condition_Frame_Text("&Delete", "삭제(&D)"), this);
    insert_ = new QPushButton(Condition_Frame_Text("&Insert", "삽입(&I)"), this);
    advanced_ = new QPushButton(Condition_Frame_Text("&Advanced", "고급(&A)"), this);
    automatic_ = new QRadioButton(QStringLiteral("Automatic"), this);
    user_defined_ = new QRadioButton(QStringLiteral("User Defined..."), this);
    // In a dialog, push buttons take the Enter key by default when focused or next in line;
    // without this, Enter in a field could press one of these instead of OK.
    for (QPushButton* b : {add_, delete_, insert_, advanced_}) b->setAutoDefault(false);

    // Every kind control starts hidden; the kind's layout shows its own.
    for (QWidget* c : std::initializer_list<QWidget*>{limits_, explanation_, table_, add_, delete_, insert_,
                                                      advanced_, automatic_, user_defined_})
        c->hide();
    for (int r = 0; r < TYPEDIES_VALUE_ROWS; ++r) {
        labels_[static_cast<std::size_t>(r)]->hide();
        edits_[static_cast<std::size_t>(r)]->hide();
        units_[static_cast<std::size_t>(r)]->hide();
    }

    connect(kind_, &QComboBox::currentIndexChanged, this, &TypeDIES_Page::Kind_Changed);
    connect(add_, &QPushButton::clicked, this, &TypeDIES_Page::Add_Row);
    connect(delete_, &QPushButton::clicked, this, &TypeDIES_Page::Delete_Row);
    connect(advanced_, &QPushButton::clicked, this, &TypeDIES_Page::Open_Advanced);
    // Switching between the two buttons toggles both, so Limits_Chosen runs twice; it just reads
    // the state, and the second run ends in the same result.
    connect(automatic_, &QRadioButton::toggled, this, [this] { Limits_Chosen(); });
    connect(user_defined_, &QRadioButton::toggled, this, [this] { Limits_Chosen(); });

    const int kind = record_.TypeDIESModel;
    // A kind outside the range leaves the list without a choice and the kind's controls hidden.
    if (kind >= 1 && kind <= TYPEDIES_KIND_COUNT) Select_Kind(kind);
}

void TypeDIES_Page::Select_Kind(int kind) {
    const int index = kind >= 1 && kind <= TYPEDIES_KIND_COUNT ? kind - 1 : -1;
    // The combo box sends no signal when the index stays the same, so the layout is then run
    // directly; this refreshes the page from the record.
    if (kind_->currentIndex() == index)
        Kind_Changed(index);
    else
        kind_->setCurrentIndex(index);
}

void TypeDIES_Page::Kind_Changed(int index) {
    // The list position stands for the kind number less one, so TypeDIES_Kinds() must list the
    // kinds in order from 1 without gaps. No choice is stored as kind 0 and leaves the last layout
    // standing.
    const int kind = index >= 0 ? index + 1 : 0;
    // This has to come before Layout_Kind, whose refill of the table forgets typed texts and
    // resets the grid.
    table_->Commit_Edit(); // a cell still open keeps what was typed into it
    if (editable_) record_.TypeDIESModel = static_cast<std::int8_t>(kind);
    if (kind >= 1 && kind <= TYPEDIES_KIND_COUNT) Layout_Kind(kind);
}

// Refills the value fields from the record, so texts typed there but not yet taken over are
// replaced when the kind changes.
void TypeDIES_Page::Layout_Kind(int kind) {
    shown_kind_ = kind;
    picture_->setPixmap(TypeDIES_Picture(kind, picture_->size()));
    const TypeDIES_Layout l = TypeDIES_Kind_Layout(kind);
    const auto texts = TypeDIES_Page_Texts(record_);
    for (int r = 1; r <= TYPEDIES_VALUE_ROWS; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        labels_[i]->setText(Die_Type_Page_Utf8(TypeDIES_Row_Label(kind, r, Language_Index)));
        edits_[i]->setText(QString::fromStdString(texts[i]));
        // Undoes the lock that Limits_Chosen may have put on rows 4 and 5 for the kind shown
        // before.
        edits_[i]->setReadOnly(false);
        labels_[i]->setVisible(l.Row[i]);
        edits_[i]->setVisible(l.Row[i]);
        units_[i]->setVisible(l.Row[i]);
    }
    explanation_->setText(Die_Type_Page_Utf8(TypeDIES_Explanation(kind, Language_Index)));
    explanation_->setVisible(l.Explanation);
    model_->Fill_Kind(l.Table ? kind : 0);
    for (QWidget* c :
         {static_cast<QWidget*>(table_), static_cast<QWidget*>(add_), static_cast<QWidget*>(delete_)})
        c->setVisible(l.Table);
    advanced_->setVisible(l.Advanced);
    for (QWidget* c : {static_cast<QWidget*>(limits_), static_cast<QWidget*>(automatic_),
                       static_cast<QWidget*>(user_defined_)})
        c->setVisible(l.Limits);
    // setChecked sends no signal when the button is checked already, and the loop above has just
    // unlocked the fields, so Limits_Chosen is called in any case.
    if (l.Limits) {
        (TypeDIES_Limits_Automatic(record_) ? automatic_ : user_defined_)->setChecked(true);
        Limits_Chosen();
    }
    // The height of the values frame depends on whether the kind has limits, so the layout is
    // redone even though the page's size is the same.
    Place();
}

void TypeDIES_Page::Limits_Chosen() {
    const bool automatic = automatic_->isChecked();
    Edit(4)->setReadOnly(automatic);
    Edit(5)->setReadOnly(automatic);
}

// Hands over the texts unchecked. Selection is the list index, so kind 3 gives 2 and no choice
// gives -1. The force table is not included, as its cells enter the record when they are
// committed.
TypeDIES_Page_Values TypeDIES_Page::Values() const {
    TypeDIES_Page_Values v;
    v.Selection = kind_->currentIndex();
    for (int r = 0; r < TYPEDIES_VALUE_ROWS; ++r)
        v.Row[static_cast<std::size_t>(r)] = edits_[static_cast<std::size_t>(r)]->text().toStdString();
    v.Automatic = automatic_->isChecked();
    return v;
}

// Takes the row from 0 and the column from 1, and gives the text as shown, so a typed text comes
// before the stored one.
QString TypeDIES_Page::Cell_Text(int row, int column) const {
    return model_->data(model_->index(row, column - 1), Qt::DisplayRole).toString();
}

int TypeDIES_Page::Selected_Row() const { return Typed_Table_Selected_Row(*table_); }

void TypeDIES_Page::Add_Row() {
    if (!editable_ || !TypeDIES_Table_Kind(shown_kind_)) return;
    // The open cell is committed before the table changes, and the record grows before Row_Added,
    // which reads the new row's index from the record's count.
    table_->Commit_Edit();
    if (!TypeDIES_Table_Add_Row(record_)) return;
    model_->Row_Added();
    // The first value of a new row after the first opens for editing.
    if (record_.nRow > 1) table_->Start_Edit(record_.nRow - 1, 0, 1);
}

void TypeDIES_Page::Delete_Row() {
    if (!editable_ || !TypeDIES_Table_Kind(shown_kind_)) return;
    const int s = Selected_Row();
    if (s < 0) return;
    // Must come before the deletion: afterwards the rows below have moved up, and an open cell's
    // text could land in the wrong row.
    table_->Commit_Edit();
    const int next = TypeDIES_Table_Delete_Row(record_, s);
    // With -2 the model is not told of any deletion. Another negative value still passes through
    // Row_Deleted, but there is no row to select.
    if (next == -2) return;
    model_->Row_Deleted(s);
    if (next < 0) return;
    // Selected, but no cell opens.
    table_->selectionModel()->select(model_->index(next, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TypeDIES_Page::Open_Advanced() {
    // Works on the page's own record, so an accepted change is there on return and the result
    // needs no look.
    TypeDIES_Advanced_Dialog dialog(record_, unit_, editable_, this);
    dialog.exec();
}

void TypeDIES_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

// Gives a place to hidden controls as well. Value rows 1 to 3, the explanation and the table share
// the same area of the values frame, so a kind's layout must not show controls that would cover
// each other.
void TypeDIES_Page::Place() {
    const int w = Press_Column_Width(), h = Press_Row_Height();
    const int W = width(), H = height();
    const int gx = 120, gw = std::max(W - gx - 2, 4 * w);
    kind_->setGeometry(gx, 2, gw, h);
    picture_->move(2, 28);

    // The binder's limits take a frame of three lines at the bottom.
    const int line = h + 4;
    // The frame holds the radio buttons and rows 4 and 5. With h = 23 a line is 27 and the frame
    // 103; at H = 400 the values frame then ends at 291 and this one starts at 295. Without limits
    // the values frame runs down to 398.
    const int limits_h = 22 + 3 * line;
    const bool binder = TypeDIES_Kind_Layout(shown_kind_).Limits;
    const int gy = 2 + h + 4;
    const int gb = binder ? H - limits_h - 6 : H - 2;
    values_->setGeometry(gx, gy, gw, gb - gy);

    // A value row: the label across, then the edit and the unit box of one column each.
    // The unit boxes take the width of the longest unit text ("kgf/mm^2").
    int unit_w = w;
    for (const QComboBox* u : units_) unit_w = std::max(unit_w, u->sizeHint().width());
    // Laid out from the right edge: with W = 500, w = 80 and unit_w = 90, gw is 378, unit_x 400,
    // edit_x 316 and label_x 128, leaving 184 for the label.
    const int unit_x = gx + gw - 8 - unit_w, edit_x = unit_x - 4 - w, label_x = gx + 8;
    auto row_at = [&](int r, int y) {
        const auto i = static_cast<std::size_t>(r - 1);
        labels_[i]->setGeometry(label_x, y, std::max(edit_x - 4 - label_x, 10), h);
        edits_[i]->setGeometry(edit_x, y, w, h);
        units_[i]->setGeometry(unit_x, y, unit_w, h);
    };
    for (int r = 1; r <= 3; ++r) row_at(r, gy + 16 + (r - 1) * line);
    explanation_->setGeometry(gx + 10, gy + 16, gw - 20, 3 * h);

    // The table with its buttons in a column at the right.
    const int bx = gx + gw - 8 - w;
    // The lower bounds keep the table's size positive on a page that is still very small, as it
    // can be before the dialog has sized it.
    const int tx = gx + 8, ty = gy + 12, tw = std::max(bx - 8 - tx, 40), th = std::max(gb - 8 - ty, h);
    table_->setGeometry(tx, ty, tw, th);
    add_->setGeometry(bx, ty, w, h);
    delete_->setGeometry(bx, ty + line, w, h);
    insert_->setGeometry(bx, ty + 2 * line, w, h);
    advanced_->setGeometry(bx, ty + th - h, w, h);
    const int v = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    // Two halves of the client width less a vertical scroll bar, from the geometry just set (the
    // viewport follows only later).
    const int column = std::max((tw - 2 * table_->frameWidth() - v) / 2 - 1, 20);
    table_->setColumnWidth(0, column);
    table_->setColumnWidth(1, column);

    const int ly = H - limits_h - 2;
    limits_->setGeometry(gx, ly, gw, limits_h);
    automatic_->setGeometry(gx + 10, ly + 20, gw / 2 - 14, h);
    user_defined_->setGeometry(gx + gw / 2, ly + 20, gw / 2 - 10, h);
    // Rows 4 and 5 belong to the limits frame, one and two lines below the radio buttons, and not
    // to the values frame that holds rows 1 to 3.
    row_at(4, ly + 20 + line);
    row_at(5, ly + 20 + 2 * line);
}
