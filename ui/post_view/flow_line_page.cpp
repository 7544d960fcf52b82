/*
 * Runs the modal page that edits the flow-line settings of a PST_Flow_3D record and draws the
 * small pictures it shows. The constructor builds empty widgets, opens the record and lets
 * Flow_Line_Page_Fill add texts and values. Afterwards a family click or an arrow follows one
 * path: Form() collects the controls over shown_, a model function changes that form, and
 * Show_Form writes it back. Accept, reject and the close box differ in what they do to the record
 * before meeting in done(), which stores the window frame and the layout once. The backup must
 * exist before the page opens, since family clicks pass the record itself to the model.
 */
#include "ui/post_view/flow_line_page.h"

#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "ui/common/screen_place.h"
#include "ui/common/spin_edit.h"
#include "ui/common/typed_field_refusal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The key the open page leaves in the record (one such page exists at a time).
constexpr std::int32_t FLOW_LINE_PAGE_KEY = 1;
// Pixel size of one family picture, also used as icon size of the check boxes; the options picture
// is twice as large each way.
constexpr int FLOW_LINE_PAGE_PICTURE_W = 64;
constexpr int FLOW_LINE_PAGE_PICTURE_H = 48;

QString Flow_Line_Page_Text(Flow_Line_Text id) {
    return QString::fromStdString(Flow_Line_Text_Of(id, Language_Index));
}

const QColor BODY_FILL(210, 225, 240);
const QColor BODY_EDGE(90, 90, 90);
const QColor LINE_COLOR(200, 40, 40);

// The picture of line family 1, 2 or 3 (horizontal, vertical, rotational) on seed body 1 (circular
// cylinder), 2 (cube) or 3 (sphere).
QPixmap Flow_Line_Page_Family_Picture(int shape, int family) {
    QPixmap pixmap(FLOW_LINE_PAGE_PICTURE_W, FLOW_LINE_PAGE_PICTURE_H);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen edge(BODY_EDGE, 1);
    const QPen line(LINE_COLOR, 1.3);
    const double cx = FLOW_LINE_PAGE_PICTURE_W / 2.0;
    // Each body has its own branch with an early return; a shape other than 2 or 3 falls through
    // to the cylinder at the end.
    if (shape == 2) {
        // A cube seen from the front and a little above: front face, top face, right face.
        const double s = 28, d = 9;
        // Shifted left by half the depth so that front and side face together are centred: with cx
        // = 32 the front runs from 13.5 to 41.5 and the side ends at 50.5.
        const QRectF front(cx - s / 2 - d / 2, 14, s, s - 4);
        // The top and side faces are the front's edges moved by (d, -d), up and to the right;
        // lines that turn a corner use the same offset.
        const QPolygonF top({front.topLeft(), front.topLeft() + QPointF(d, -d),
                             front.topRight() + QPointF(d, -d), front.topRight()});
        const QPolygonF side({front.topRight(), front.topRight() + QPointF(d, -d),
                              front.bottomRight() + QPointF(d, -d), front.bottomRight()});
        p.setPen(edge);
        p.setBrush(BODY_FILL);
        p.drawRect(front);
        p.drawPolygon(top);
        // A darker fill sets the side face apart from the front and top, which share one colour.
        p.setBrush(BODY_FILL.darker(110));
        p.drawPolygon(side);
        p.setPen(line);
        for (int i = 1; i < 5; ++i) {
            const double t = i / 5.0;
            if (family == 1) {
                const double y = front.top() + t * front.height();
                p.drawLine(QPointF(front.left(), y), QPointF(front.right(), y));
                // Carries the line round the corner onto the side face, so it reads as one loop at
                // constant height.
                p.drawLine(QPointF(front.right(), y), QPointF(front.right() + d, y - d));
            } else if (family == 2) {
                const double x = front.left() + t * front.width();
                p.drawLine(QPointF(x, front.top()), QPointF(x, front.bottom()));
                // Continues from the front's upper edge across the top face, in the direction of
                // depth.
                p.drawLine(QPointF(x, front.top()), QPointF(x + d, front.top() - d));
            } else {
                // Rings round the cube at growing depth: across the top face and down the side.
                const double e = t * d;
                p.drawLine(QPointF(front.left() + e, front.top() - e),
                           QPointF(front.right() + e, front.top() - e));
                p.drawLine(QPointF(front.right() + e, front.top() - e),
                           QPointF(front.right() + e, front.bottom() - e));
            }
        }
        return pixmap;
    }
    if (shape == 3) {
        const QPointF c(cx, FLOW_LINE_PAGE_PICTURE_H / 2.0);
        const double r = 19;
        p.setPen(edge);
        p.setBrush(BODY_FILL);
        p.drawEllipse(c, r, r);
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i < 5; ++i) {
            // For meridians t and 1 - t give the same width through the absolute cosine, so the
            // four passes yield two ellipses: half widths of about 15.4 for t = 0.2 and 0.8, and
            // 5.9 for t = 0.4 and 0.6.
            const double t = i / 5.0;
            if (family == 1) {
                // Circles of latitude.
                const double y = -r + 2 * r * t;
                // Half the chord at height y, from Pythagoras: t = 0.2 gives y = -11.4 and a half
                // width of 15.2. The max keeps rounding from passing a negative number to the
                // root.
                const double half = std::sqrt(std::max(0.0, r * r - y * y));
                // Flattened to a quarter of its width, so the circle looks tilted towards the
                // viewer: 15.2 wide becomes 3.8 high.
                p.drawEllipse(QPointF(c.x(), c.y() + y), half, half * 0.25);
            } else if (family == 2) {
                // Meridians.
                p.drawEllipse(c, r * std::abs(std::cos(t * M_PI)), r);
            } else {
                // Circles round the axis of view.
                p.drawEllipse(c, r * t, r * t);
            }
        }
        return pixmap;
    }
    // Circular cylinder on its axis: body, top face, then the lines.
    const double rx = 18, ry = 5, top = 10, bottom = FLOW_LINE_PAGE_PICTURE_H - 8;
    QPainterPath body;
    body.moveTo(cx - rx, top);
    body.lineTo(cx - rx, bottom);
    // Qt measures angles counterclockwise from the right, so a sweep from 180 by 180 degrees runs
    // from the left edge through the lowest point to the right edge.
    body.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
    body.lineTo(cx + rx, top);
    p.setPen(edge);
    p.setBrush(BODY_FILL);
    p.drawPath(body);
    // Drawn after the body, because the body path is left open at the top and this ellipse closes
    // it visually.
    p.drawEllipse(QPointF(cx, top), rx, ry);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i < 5; ++i) {
        const double t = i / 5.0;
        if (family == 1) {
            const double y = top + t * (bottom - top);
            // The drawArc call counts in sixteenths of a degree, unlike arcTo above; this is the
            // lower half of the ellipse, the front side of the cylinder.
            p.drawArc(QRectF(cx - rx, y - ry, 2 * rx, 2 * ry), 180 * 16, 180 * 16);
        } else if (family == 2) {
            const double x = cx - rx + t * 2 * rx;
            // Moves both ends down onto the front rim of the ellipses. For t = 0.2, x = 21.2 lies
            // 0.6 radii from the axis, so dy = 5 * 0.8 = 4 and the line runs from y = 14 to 44.
            const double dy = ry * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / rx, 2)));
            p.drawLine(QPointF(x, top + dy), QPointF(x, bottom + dy));
        } else {
            p.drawEllipse(QPointF(cx, top), rx * t, ry * t);
        }
    }
    return pixmap;
}

// The options picture of the Advanced layout: flow lines of two widths with the knots of the
// "Line && &Knot" pattern.
QPixmap Flow_Line_Page_Options_Picture() {
    QPixmap pixmap(2 * FLOW_LINE_PAGE_PICTURE_W, 2 * FLOW_LINE_PAGE_PICTURE_H);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i) {
        const double y = 14 + i * 22;
        QPainterPath path;
        path.moveTo(8, y);
        path.cubicTo(40, y - 10, 80, y + 10, pixmap.width() - 8, y);
        // The first two lines are thin and the last two thick; knots go on the odd ones, so each
        // width appears once with and once without them.
        p.setPen(QPen(LINE_COLOR, i < 2 ? 1.2 : 3.0));
        // Needed on each pass, since the knots leave a solid brush behind that would fill the next
        // curve.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (i % 2 == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 200));
            for (int j = 0; j <= 4; ++j) p.drawEllipse(path.pointAtPercent(j / 4.0), 3, 3);
        }
    }
    return pixmap;
}

} // namespace

Dialog_PST_Flow::Dialog_PST_Flow(PST_Flow_3D& flow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      flow_(flow) {
    // One cell width sets the grid columns, the buttons and, less 8 pixels, the spin boxes;
    // without a stored width the default is used.
    const int w = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(5);
    shape_ = new QComboBox(this);
    top->addWidget(shape_, 0, 1, 1, 2);
    for (int k = 0; k < 3; ++k) {
        group_[k] = new QGroupBox(this);
        auto* column = new QVBoxLayout(group_[k]);
        check_[k] = new QCheckBox(group_[k]);
        check_[k]->setIconSize(QSize(FLOW_LINE_PAGE_PICTURE_W, FLOW_LINE_PAGE_PICTURE_H));
        column->addWidget(check_[k], 0, Qt::AlignHCenter);
        QWidget* count_box = Spin_Edit_Box(group_[k], count_[k], up_[k], down_[k]);
        count_box->setFixedWidth(w - 8);
        column->addWidget(count_box, 0, Qt::AlignHCenter);
        top->addWidget(group_[k], 1, k);
        top->setColumnMinimumWidth(k, w);
        // Families count from 1 in the model calls and in Step, where 0 stands for the line width;
        // the arrays here count from 0.
        const int family = k + 1;
        connect(up_[k], &QToolButton::clicked, this, [this, family] { Step(family, 1); });
        connect(down_[k], &QToolButton::clicked, this, [this, family] { Step(family, -1); });
        // The clicked signal comes from the user, not from setChecked. Show_Form can therefore set
        // the boxes without sending another change to the record.
        connect(check_[k], &QCheckBox::clicked, this, [this, family](bool on) {
            Flow_Line_Form form = Form();
            Flow_Line_Direction_Click(flow_, form, family, on);
            Show_Form(form);
        });
    }
    outer->addLayout(top);

    auto* buttons = new QHBoxLayout;
    layout_ = new QPushButton(this);
    ok_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    // Without auto-default, Enter goes to OK even while the layout or Cancel button has the focus.
    layout_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    ok_->setDefault(true);
    for (QPushButton* b : {layout_, ok_, cancel_}) {
        b->setMinimumWidth(w);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    lower_ = new QWidget(this);
    auto* lower = new QHBoxLayout(lower_);
    lower->setContentsMargins(0, 0, 0, 0);
    options_ = new QLabel(lower_);
    options_->setFrameShape(QFrame::StyledPanel);
    options_->setAlignment(Qt::AlignCenter);
    lower->addWidget(options_);
    auto* right = new QVBoxLayout;
    width_group_ = new QGroupBox(lower_);
    auto* width_column = new QVBoxLayout(width_group_);
    automatic_ = new QRadioButton(width_group_);
    user_ = new QRadioButton(width_group_);
    width_column->addWidget(automatic_);
    width_column->addWidget(user_);
    width_box_ = Spin_Edit_Box(width_group_, width_, width_up_, width_down_);
    width_box_->setFixedWidth(w - 8);
    width_column->addWidget(width_box_);
    connect(width_up_, &QToolButton::clicked, this, [this] { Step(0, 1); });
    connect(width_down_, &QToolButton::clicked, this, [this] { Step(0, -1); });
    // These react to clicks alone; the first visibility is set at the end of Flow_Line_Page_Fill.
    connect(automatic_, &QRadioButton::clicked, width_box_, &QWidget::hide);
    connect(user_, &QRadioButton::clicked, width_box_, &QWidget::show);
    pattern_group_ = new QGroupBox(lower_);
    auto* pattern_column = new QVBoxLayout(pattern_group_);
    for (int k = 0; k < 3; ++k) {
        pattern_[k] = new QRadioButton(pattern_group_);
        pattern_column->addWidget(pattern_[k]);
    }
    right->addWidget(width_group_);
    right->addWidget(pattern_group_);
    lower->addLayout(right, 1);
    outer->addWidget(lower_);

    // Picking another seed body just redraws the icons; the record hears of it when OK passes the
    // form on.
    connect(shape_, &QComboBox::currentIndexChanged, this, [this] { Show_Pictures(); });
    connect(layout_, &QPushButton::clicked, this, [this] { Show_Layout(!advanced_); });
    connect(ok_, &QPushButton::clicked, this, &Dialog_PST_Flow::accept);
    connect(cancel_, &QPushButton::clicked, this, &Dialog_PST_Flow::reject);

    // Opening the record also returns the layout to start in. From then on advanced_ holds the
    // layout, until done() hands it back.
    Show_Layout(Flow_Line_Open(flow_, FLOW_LINE_PAGE_KEY));
    Flow_Line_Page_Fill();
    Move_To_Last_Dialog_Place(this);
    // Follows the move, because the remembered place may not suit this page's size.
    Keep_On_Screen(this);
}

void Dialog_PST_Flow::Flow_Line_Page_Fill() {
    setWindowTitle(Flow_Line_Page_Text(Flow_Line_Text::Caption));
    // The order fixes the meaning of Shape_Index: 0 cylinder, 1 cube, 2 sphere, one less than the
    // shape number of the pictures. Items are appended, so a second call would double the list.
    for (const Flow_Line_Text item : {Flow_Line_Text::Cylinder, Flow_Line_Text::Cube, Flow_Line_Text::Sphere})
        shape_->addItem(Flow_Line_Page_Text(item));
    const Flow_Line_Text families[3] = {Flow_Line_Text::Horizontal, Flow_Line_Text::Vertical,
                                        Flow_Line_Text::Rotational};
    for (int k = 0; k < 3; ++k) group_[k]->setTitle(Flow_Line_Page_Text(families[k]));
    ok_->setText(Flow_Line_Page_Text(Flow_Line_Text::OK));
    cancel_->setText(Flow_Line_Page_Text(Flow_Line_Text::Cancel));
    width_group_->setTitle(Flow_Line_Page_Text(Flow_Line_Text::Line_Width));
    automatic_->setText(Flow_Line_Page_Text(Flow_Line_Text::Automatic));
    user_->setText(Flow_Line_Page_Text(Flow_Line_Text::User_Defined));
    pattern_group_->setTitle(Flow_Line_Page_Text(Flow_Line_Text::Pattern));
    const Flow_Line_Text patterns[3] = {Flow_Line_Text::Line, Flow_Line_Text::Line_Knot,
                                        Flow_Line_Text::Banded};
    for (int k = 0; k < 3; ++k) pattern_[k]->setText(Flow_Line_Page_Text(patterns[k]));
    // Only the plain line pattern can be chosen.
    pattern_[1]->setEnabled(false);
    // Disabling does not stop Show_Form from checking either button; a stored pattern of 1 or 2 is
    // shown and returned by Form().
    pattern_[2]->setEnabled(false);
    options_->setPixmap(Flow_Line_Page_Options_Picture());

    const Flow_Line_Form form = Flow_Line_Form_Load(flow_);
    // Applied once here and not in Show_Form, so later forms do not change which families can be
    // clicked.
    for (int k = 0; k < 3; ++k) check_[k]->setEnabled(form.Check_Enabled[k]);
    Show_Form(form);
    // Show_Form checks the radio button from code, which sends no clicked signal, so the width box
    // has to be set by hand.
    width_box_->setVisible(!form.Automatic);
}

void Dialog_PST_Flow::Show_Pictures() {
    // An empty list reports index -1, which is raised to 0 and so drawn as shape 1, the cylinder.
    const int shape = std::max(shape_->currentIndex(), 0) + 1;
    for (int k = 0; k < 3; ++k) check_[k]->setIcon(QIcon(Flow_Line_Page_Family_Picture(shape, k + 1)));
}

void Dialog_PST_Flow::Show_Form(const Flow_Line_Form& form) {
    shown_ = form;
    {
        // Keeps the index change from redrawing the icons here; Show_Pictures does it once at the
        // end.
        const QSignalBlocker block(shape_);
        shape_->setCurrentIndex(form.Shape_Index);
    }
    for (int k = 0; k < 3; ++k) {
        check_[k]->setChecked(form.Checked[k]);
        count_[k]->setText(QString::fromStdString(form.Count_Text[k]));
        count_[k]->setEnabled(form.Checked[k]);
        up_[k]->setEnabled(form.Checked[k]);
        down_[k]->setEnabled(form.Checked[k]);
    }
    width_->setText(QString::fromStdString(form.Width_Text));
    (form.Automatic ? automatic_ : user_)->setChecked(true);
    // A stored value outside 0 to 2 is brought to the nearest button, which also keeps the index
    // inside pattern_.
    pattern_[std::clamp(form.Pattern, 0, 2)]->setChecked(true);
    Show_Pictures();
}

Flow_Line_Form Dialog_PST_Flow::Form() const {
    // Starts from the last shown form, so fields without a control of their own, such as
    // Check_Enabled, keep their values.
    Flow_Line_Form form = shown_;
    form.Shape_Index = shape_->currentIndex();
    for (int k = 0; k < 3; ++k) {
        form.Checked[k] = check_[k]->isChecked();
        form.Count_Text[k] = count_[k]->text().toStdString();
    }
    form.Automatic = automatic_->isChecked();
    form.Width_Text = width_->text().toStdString();
    form.Pattern = pattern_[0]->isChecked() ? 0 : pattern_[1]->isChecked() ? 1 : 2;
    return form;
}

// Reads all controls first, so text typed in the other fields survives when Show_Form rewrites
// them. The limits of a step are left to Flow_Line_Spin.
void Dialog_PST_Flow::Step(int family, int delta) {
    Flow_Line_Form form = Form();
    Flow_Line_Spin(form, family, delta);
    Show_Form(form);
}

// The layout button names the layout a click switches to.
void Dialog_PST_Flow::Show_Layout(bool advanced) {
    advanced_ = advanced;
    lower_->setVisible(advanced);
    layout_->setText(Flow_Line_Page_Text(advanced ? Flow_Line_Text::Basic : Flow_Line_Text::Advanced));
}

void Dialog_PST_Flow::accept() {
    int refused = -1;
    if (!Flow_Line_OK(flow_, Form(), &refused)) {
        // Field 0 is the width and 1 to 3 are the family counts, so a refused 2 focuses count_[1],
        // the vertical family. With -1 the focus stays where it is.
        if (refused >= 0) Typed_Field_Focus(refused == 0 ? width_ : count_[refused - 1]);
        return;
    }
    QDialog::accept();
}

void Dialog_PST_Flow::reject() {
    // Has to come before QDialog::reject, which runs done() and with it Flow_Line_Close.
    Flow_Line_Cancel(flow_);
    QDialog::reject();
}

void Dialog_PST_Flow::done(int result) {
    // Lets a repeated call skip the frame and the record. The first call measures the frame while
    // the window is still open and passes on the layout to be remembered.
    if (!closed_) {
        closed_ = true;
        Record_Dialog_Frame(*this);
        Flow_Line_Close(flow_, advanced_);
    }
    QDialog::done(result);
}

// The close box only closes: family changes already made stay, nothing else is taken.
void Dialog_PST_Flow::closeEvent(QCloseEvent* event) {
    // Calls done() directly, because the base class handler would go through reject() and so
    // through Flow_Line_Cancel, undoing the family changes.
    done(QDialog::Rejected);
    event->accept();
}

int Flow_Line_Page_Proc(QWidget* owner) {
    Dialog_PST_Flow page(PST.Flow3D, owner);
    return page.exec() == QDialog::Accepted ? 1 : 0;
}

int Flow_Line_Page_Run(QWidget* owner) {
    // Taken before the page is constructed, as the constructor opens the record and Cancel relies
    // on the earlier values.
    PST_Flow_Lines_Backup(PST.Flow3D, PST_Flow_3D_Backup);
    return Flow_Line_Page_Proc(owner);
}
