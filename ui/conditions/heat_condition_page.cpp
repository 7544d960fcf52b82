/*
 * Builds, fills and lays out the pages of the heat-condition dialogs, draws their pictures and
 * supplies the frame those dialogs share. The constructor creates the controls without places;
 * resizeEvent then sets their geometry and redraws the pictures, measuring by Condition_Row_Height
 * and Condition_Cell_Width. Texts go in through Set_Texts and come back unchecked through Text, so
 * judging them is left to the caller. A dialog calls Heat_Dialog_Frame while it is built and
 * Heat_Dialog_Layout from its own resize event. Page_On_Enter puts a key filter on a page.
 */
#include "ui/conditions/heat_condition_page.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "ui/common/screen_place.h"
#include "ui/process/forming_page_common.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor HOT(226, 88, 34);
const QColor WARM(250, 180, 60);
const QColor STEEL(150, 155, 165);
const QColor AIR(60, 120, 200);
const QColor HEAT_CONDITION_PAGE_INK(40, 40, 40);

// Draws the line and two barbs at its end; u is the unit direction and n its normal. From (0, 0)
// to (10, 0) with head 4 the barbs end at (6, 2.4) and (6, -2.4).
void Heat_Condition_Page_Arrow(QPainter& p, QPointF from, QPointF to, qreal head = 4) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len < 1e-6) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    p.drawLine(to, to - u * head + n * head * 0.6);
    p.drawLine(to, to - u * head - n * head * 0.6);
}

// A wavy line from x0 to x1 at height y.
void Wave(QPainter& p, qreal x0, qreal x1, qreal y, qreal amplitude) {
    // Each of the 24 steps advances the sine by an eighth of a period, so any width holds three
    // full waves and the line ends back at height y.
    QPainterPath path(QPointF(x0, y));
    const int n = 24;
    for (int i = 1; i <= n; ++i) {
        const qreal x = x0 + (x1 - x0) * i / n;
        path.lineTo(x, y + amplitude * std::sin(i * 3.14159265358979 / 4));
    }
    p.drawPath(path);
}

void Billet(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, HOT.darker(120));
    g.setColorAt(0.45, WARM);
    g.setColorAt(1, HOT.darker(130));
    p.setPen(QPen(HEAT_CONDITION_PAGE_INK, 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
}

// The column is drawn last and without an outline, so it runs into the bulb with no edge between
// them: at 25 by 25 the bulb's top is at 15 and the column reaches from 8.75 to 21.25.
void Thermometer(QPainter& p, qreal w, qreal h, const QColor& fluid) {
    const qreal cx = w / 2, bulb = std::max<qreal>(3, w * 0.17);
    p.setPen(QPen(HEAT_CONDITION_PAGE_INK, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(cx - bulb * 0.55, h * 0.08, bulb * 1.1, h * 0.7), bulb * 0.5, bulb * 0.5);
    p.setBrush(fluid);
    p.drawEllipse(QPointF(cx, h - bulb - 1.5), bulb, bulb);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(cx - bulb * 0.25, h * 0.35, bulb * 0.5, h * 0.5));
}

// Takes Enter and Return that the page's controls leave unused, so they never reach the dialog's
// default button, and runs the page's own action for them (none: nothing).
class Enter_Filter : public QObject {
public:
    Enter_Filter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

protected:
    // Key presses that a focused child ignores travel up to its parent, so a filter on the page
    // alone sees them. Returning true ends the key's way there; other events go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (action_) action_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

} // namespace

void Library_Page_Ignore_Enter(QWidget* page) { Page_On_Enter(page, {}); }

// A null page is ignored. Qt runs the filter installed last first, and this one consumes Enter, so
// a second call for the same page overrides the first action. The page owns the filter.
void Page_On_Enter(QWidget* page, std::function<void()> action) {
    if (page) page->installEventFilter(new Enter_Filter(page, std::move(action)));
}

int Condition_Row_Height() { return std::max<int>(Menu_Height, 21); }
int Condition_Cell_Width() { return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT; }

// Shapes are placed as fractions of the size, while pen widths and arrow heads stay in pixels. The
// die page returns early; the two workpiece pages share the billet, waves and rays.
QPixmap Heat_Large_Picture(Heat_Page_Kind kind, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    if (kind == Heat_Page_Kind::Die) {
        // Upper and lower die around the hot workpiece, heat flowing into both.
        const QRectF upper(w * 0.08, h * 0.06, w * 0.84, h * 0.3),
            lower(w * 0.08, h * 0.64, w * 0.84, h * 0.3);
        p.setPen(QPen(HEAT_CONDITION_PAGE_INK, 1));
        p.setBrush(STEEL);
        p.drawRect(upper);
        p.drawRect(lower);
        Billet(p, QRectF(w * 0.3, h * 0.37, w * 0.4, h * 0.26));
        p.setPen(QPen(HOT, 2));
        for (qreal x : {w * 0.38, w * 0.5, w * 0.62}) {
            Heat_Condition_Page_Arrow(p, QPointF(x, h * 0.4), QPointF(x, h * 0.22));
            Heat_Condition_Page_Arrow(p, QPointF(x, h * 0.6), QPointF(x, h * 0.78));
        }
        return picture;
    }
    const bool dwelling = kind == Heat_Page_Kind::Dwelling;
    // Fixed first because the dies, waves and rays take their heights from it. The dwelling billet
    // ends at 0.72 of the height, just above the conveyor's top at 0.73.
    const QRectF billet =
        dwelling ? QRectF(w * 0.3, h * 0.42, w * 0.4, h * 0.3) : QRectF(w * 0.3, h * 0.3, w * 0.4, h * 0.4);
    if (dwelling) {
        // The workpiece waits on a conveyor.
        p.setPen(QPen(HEAT_CONDITION_PAGE_INK, 1));
        p.setBrush(STEEL.lighter(115));
        p.drawRoundedRect(QRectF(w * 0.06, h * 0.73, w * 0.88, h * 0.08), 4, 4);
        for (qreal x = w * 0.14; x < w * 0.9; x += w * 0.16) p.drawEllipse(QPointF(x, h * 0.77), 3, 3);
        p.setPen(QPen(HEAT_CONDITION_PAGE_INK, 1.5));
        Heat_Condition_Page_Arrow(p, QPointF(w * 0.3, h * 0.9), QPointF(w * 0.7, h * 0.9));
    } else {
        // The workpiece between the dies while it is formed.
        p.setPen(QPen(HEAT_CONDITION_PAGE_INK, 1));
        p.setBrush(STEEL);
        p.drawRect(QRectF(w * 0.2, billet.top() - h * 0.14, w * 0.6, h * 0.14));
        p.drawRect(QRectF(w * 0.2, billet.bottom(), w * 0.6, h * 0.14));
    }
    Billet(p, billet);
    // Heat to the air around it: convection waves on the left, radiation rays on the right.
    p.setPen(QPen(AIR, 1.5));
    // Billet left its gradient brush set, and drawPath would fill the waves with it.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) Wave(p, w * 0.04, w * 0.26, billet.top() + billet.height() * (i + 1) / 4, 2);
    p.setPen(QPen(HOT, 1.5));
    for (int i = 0; i < 3; ++i) {
        // Quarter points of the billet: at a height of 165 the forming billet gives 66, 82.5 and
        // 99. The factor (i - 1) tilts the first ray up and the last one down.
        const qreal y = billet.top() + billet.height() * (i + 1) / 4;
        Heat_Condition_Page_Arrow(p, QPointF(w * 0.74, y), QPointF(w * 0.95, y + (i - 1) * h * 0.06));
    }
    return picture;
}

// The row is not range-checked: after the thermometer of row 0, a die page has one picture for any
// other row, and a workpiece page draws waves for row 1 and rays for the rest.
QPixmap Heat_Row_Picture(Heat_Page_Kind kind, int row, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    if (row == 0) {
        Thermometer(p, w, h, kind == Heat_Page_Kind::Die ? STEEL.darker(130) : HOT);
        return picture;
    }
    if (kind == Heat_Page_Kind::Die) {
        // Heat from the workpiece into the die.
        p.setPen(QPen(HEAT_CONDITION_PAGE_INK, 1));
        p.setBrush(STEEL);
        p.drawRect(QRectF(1, h * 0.55, w - 2, h * 0.4));
        p.setBrush(HOT);
        p.drawRect(QRectF(w * 0.25, h * 0.1, w * 0.5, h * 0.35));
        p.setPen(QPen(HOT.darker(120), 1.5));
        Heat_Condition_Page_Arrow(p, QPointF(w / 2, h * 0.4), QPointF(w / 2, h * 0.85), 3);
        return picture;
    }
    p.setPen(QPen(HEAT_CONDITION_PAGE_INK, 1));
    p.setBrush(HOT);
    p.drawRect(QRectF(1, h * 0.25, w * 0.3, h * 0.5));
    if (row == 1) {
        p.setPen(QPen(AIR, 1.5));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) Wave(p, w * 0.4, w - 1, h * (0.25 + 0.25 * i), 1.5);
    } else {
        p.setPen(QPen(HOT, 1.5));
        for (int i = 0; i < 3; ++i)
            Heat_Condition_Page_Arrow(p, QPointF(w * 0.38, h / 2), QPointF(w - 2, h * (0.15 + 0.35 * i)), 3);
    }
    return picture;
}

QPixmap Heat_Phase_Picture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Taking off 1.5 keeps the outline inside the pixmap: 25 by 25 gives a radius of 11, and the
    // 1.2 wide pen reaches 11.6 of the 12.5 available.
    const qreal r = std::min(size.width(), size.height()) / 2.0 - 1.5;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.setPen(QPen(HEAT_CONDITION_PAGE_INK, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(HOT.darker(110), 1.5));
    p.drawLine(c, c + QPointF(0, -r * 0.75));
    p.drawLine(c, c + QPointF(r * 0.55, 0));
    return picture;
}

// A die page has two rows, so slot 2 of its control arrays stays null and the third label and unit
// go unused. Loops over the rows must therefore stop at rows_, not ROWS_MAX.
Heat_Condition_Page::Heat_Condition_Page(Heat_Page_Kind kind, const std::array<QString, ROWS_MAX>& labels,
                                         const std::array<QString, ROWS_MAX>& units, QWidget* parent)
    : QWidget(parent), kind_(kind), rows_(kind == Heat_Page_Kind::Die ? 2 : 3) {
    large_ = new QLabel(this);
    large_->setAlignment(Qt::AlignCenter);
    // Frames first: the controls they frame lie above them.
    for (int r = 0; r < rows_; ++r) {
        frames_[r] = new QGroupBox(labels[r], this);
    }
    for (int r = 0; r < rows_; ++r) {
        pictures_[r] = new QLabel(this);
        pictures_[r]->setAlignment(Qt::AlignCenter);
        edits_[r] = new QLineEdit(this);
        edits_[r]->setObjectName(QStringLiteral("Heat_Value_%1").arg(r + 1));
        units_[r] = new QComboBox(this);
        units_[r]->addItem(units[r]);
        units_[r]->setCurrentIndex(0);
    }
    if (kind == Heat_Page_Kind::Dwelling) {
        analysis_ = new QCheckBox(Condition_Frame_Text("Analysis", "해석"), this);
        advanced_ = new QPushButton(Condition_Frame_Text("&Advanced", "고급(&A)"), this);
        // With auto-default on, the focused button would take Enter itself instead of leaving it
        // to the page's filter.
        advanced_->setAutoDefault(false);
        connect(analysis_, &QCheckBox::toggled, this, &Heat_Condition_Page::Analysis_Toggled);
    }
}

void Heat_Condition_Page::Set_Texts(const std::array<std::string, ROWS_MAX>& texts) {
    for (int r = 0; r < rows_; ++r) edits_[r]->setText(QString::fromStdString(texts[r]));
}

// A row outside the page gives an empty string, so asking a die page for row 2 does not touch its
// null edit.
std::string Heat_Condition_Page::Text(int row) const {
    return row >= 0 && row < rows_ ? edits_[row]->text().toStdString() : std::string();
}

// The toggled signal comes only with a change of state, so clearing a box that is already clear
// would leave the edits enabled; the direct call covers that case. Pages without the box do
// nothing.
void Heat_Condition_Page::Set_Analysis(bool on) {
    if (!analysis_) return;
    analysis_->setChecked(on);
    Analysis_Toggled(on);
}

void Heat_Condition_Page::Analysis_Toggled(bool on) {
    for (int r = 0; r < rows_; ++r) edits_[r]->setEnabled(on);
    if (advanced_) advanced_->setEnabled(on);
}

void Heat_Condition_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int h = Condition_Row_Height(), w = Condition_Cell_Width();
    const QRect c = rect().adjusted(4, 4, -4, -4);
    const QSize large(115, 165);
    large_->setGeometry(c.left(), c.top() + 8, large.width(), large.height());
    large_->setPixmap(Heat_Large_Picture(kind_, large));
    const int small = std::max(2 * h - 17, 8);
    const int right = c.left() + c.width(); // one past the last pixel
    for (int r = 0; r < rows_; ++r) {
        // Rows repeat every 2 * h + 5 pixels: with h = 21 the frames are 42 high and start 47
        // apart. Frame, picture and edit start at 120, 125 and 160, clear of the 115 wide large
        // picture. The unit box stands in the last 2 * w and the edit gets what remains, at least
        // 20.
        const int y = c.top() + r * (2 * h + 5);
        frames_[r]->setGeometry(c.left() + 120, y + 2, right - c.left() - 120, 2 * h);
        pictures_[r]->setGeometry(c.left() + 125, y + 15, small, small);
        pictures_[r]->setPixmap(Heat_Row_Picture(kind_, r, QSize(small, small)));
        edits_[r]->setGeometry(c.left() + 160, y + 18, std::max(right - 2 * w - c.left() - 160, 20), h);
        units_[r]->setGeometry(right - 2 * w, y + 18, 2 * w - 5, h);
    }
    // The constructor creates the check box and the button together, so one test covers both.
    if (analysis_) {
        const int bottom = c.top() + c.height();
        analysis_->setGeometry(c.left() + 160, bottom - 2 * h, std::max(right - 2 * w - c.left() - 160, 20),
                               h);
        advanced_->setGeometry(right - 2 * w, bottom - 2 * h, 2 * w, h);
    }
}

QString Condition_Frame_Text(const char* english, const char* korean) {
    return QString::fromUtf8(English_Or_Korean(english, korean, Language_Index));
}

void Heat_Dialog_Frame(QDialog& dialog, QTabWidget*& tabs, QPushButton*& ok, QPushButton*& cancel,
                       const QString& caption) {
    if (Menu_Height < 1) Setup_Menu_Height();
    dialog.setModal(true);
    dialog.setWindowTitle(caption);
    tabs = new QTabWidget(&dialog);
    ok = new QPushButton(Condition_Frame_Text("&OK", "확인(&O)"), &dialog);
    ok->setDefault(true);
    cancel = new QPushButton(Condition_Frame_Text("&Cancel", "취소(&C)"), &dialog);
    cancel->setAutoDefault(false);
    // Both slots are virtual, so the overrides of the dialog run, with their checks and closing
    // steps.
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    const int w = Condition_Cell_Width(), h = Condition_Row_Height();
    dialog.setFixedSize(5 * w + 32, 12 * h + 32);
    const QWidget* owner = dialog.parentWidget();
    Move_To_Last_Dialog_Place(&dialog, owner ? owner->screen() : nullptr);
}

// With h = 21 the dialog is 284 high, the tabs reach from 5 to 253 and the buttons from 258 to
// 279. Cancel is 5 wider than OK, which brings its right edge level with that of the tabs.
void Heat_Dialog_Layout(QDialog& dialog, QTabWidget* tabs, QPushButton* ok, QPushButton* cancel) {
    const int w = Condition_Cell_Width(), h = Condition_Row_Height();
    const QRect c = dialog.rect();
    const int right = c.left() + c.width(), bottom = c.top() + c.height();
    tabs->setGeometry(c.left() + 5, c.top() + 5, c.width() - 10, bottom - h - 10 - (c.top() + 5));
    ok->setGeometry(right - 2 * w - 10, bottom - h - 5, w, h);
    cancel->setGeometry(right - w - 10, bottom - h - 5, w + 5, h);
}
