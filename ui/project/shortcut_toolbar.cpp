/*
 * Builds a palette of two vertical tool bars, project and post-processing, from the button records
 * in Toolbar_Show_Palette, and draws their pictures in code. The records hold the state: the model
 * reports a change through a sink, and Refresh copies pictures and enabled flags from the records
 * to the buttons. Clicks and menu choices go the other way, through Run, first to the project
 * commands and then, if those leave handled at 0, to the post-processing ones. Each button carries
 * its command number as a property, which ties it to its record.
 */
#include "ui/project/shortcut_toolbar.h"

#include "model/project/post_toolbar_column.h"
#include "model/project/shortcut_toolbar.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_view.h"
#include "platform/qt/toolbar_pictures.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QPainterPath>
#include <QPointer>
#include <QPolygonF>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The palette the sinks refresh, which is the one made last. As a QPointer it turns null when that
// widget is destroyed, so a late notice finds nothing to call.
QPointer<Shortcut_Palette> current_palette;

const char* COMMAND_PROPERTY = "toolbar_show_command";

QString Shortcut_Toolbar_Text(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// Gives 0 for a button without the property, such as the extension button a QToolBar makes for
// itself; the callers therefore treat 0 as no command.
std::int32_t Command_Of(const QObject* button) { return button->property(COMMAND_PROPERTY).toInt(); }

// ---- pictures: a family sign, and for the condition families a badge for the way of entry ----

void Shortcut_Picture_Cube(QPainter& p) {
    // The signs are laid out on a 16 x 16 grid with y growing downwards. Each function sets the
    // pen and brush it needs and leaves them changed, so nothing drawn afterwards may count on the
    // earlier ones.
    const QPointF top[] = {{6, 1}, {11, 3.5}, {6, 6}, {1, 3.5}};
    const QPointF left[] = {{1, 3.5}, {6, 6}, {6, 12}, {1, 9.5}};
    const QPointF right[] = {{6, 6}, {11, 3.5}, {11, 9.5}, {6, 12}};
    p.setPen(QPen(QColor(20, 40, 110), 0.8));
    p.setBrush(QColor(150, 190, 245));
    p.drawPolygon(top, 4);
    p.setBrush(QColor(70, 120, 210));
    p.drawPolygon(left, 4);
    p.setBrush(QColor(40, 80, 170));
    p.drawPolygon(right, 4);
}

void Shortcut_Picture_Ingot(QPainter& p) {
    const QPointF body[] = {{1, 11}, {3.5, 4}, {10.5, 4}, {13, 11}};
    p.setPen(QPen(QColor(70, 70, 80), 0.8));
    p.setBrush(QColor(170, 175, 185));
    p.drawPolygon(body, 4);
    p.setPen(QPen(QColor(235, 240, 245), 1.2));
    p.drawLine(QPointF(4.5, 5.5), QPointF(9.5, 5.5));
}

void Shortcut_Picture_Press(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 85, 95));
    p.drawRect(QRectF(1, 1, 12, 2.5)); // crown
    p.drawRect(QRectF(1, 1, 2.5, 12)); // frame
    p.drawRect(QRectF(1, 11, 12, 2));  // bed
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(6, 3.5, 5, 3)); // ram
    Picture_Arrow(p, QPointF(8.5, 6.5), QPointF(8.5, 10.5), QColor(200, 40, 40));
}

void Shortcut_Picture_Friction(QPainter& p) {
    p.setPen(QPen(QColor(60, 40, 20), 0.8));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(0.5, 8, 13, 4.5));
    p.setBrush(QColor(225, 190, 130));
    p.drawRect(QRectF(3, 3.5, 7, 4.5));
    Picture_Arrow(p, QPointF(3, 2), QPointF(12.5, 2), QColor(30, 30, 30));
}

// The flame stays above y = 8.5, which leaves room for the block or die that the caller draws
// beneath it. fillPath uses neither the pen nor the brush of the painter.
void Shortcut_Picture_Flame(QPainter& p) {
    QPainterPath flame;
    flame.moveTo(7, 0.5);
    flame.cubicTo(11, 4, 11.5, 7, 7, 8.5);
    flame.cubicTo(2.5, 7, 3, 4, 5, 2.5);
    flame.cubicTo(5.5, 4.5, 6.5, 4.5, 7, 0.5);
    p.fillPath(flame, QColor(235, 80, 20));
    QPainterPath core;
    core.moveTo(7, 4);
    core.cubicTo(9, 6, 8.5, 7.5, 7, 8);
    core.cubicTo(5.5, 7.5, 5.5, 6, 7, 4);
    p.fillPath(core, QColor(255, 210, 60));
}

// A block with a notch in its top, from x = 4 to 10 and down to y = 11. The colour is a parameter
// because the post column draws the same shape in blue and in red.
void Shortcut_Picture_Die(QPainter& p, const QColor& colour) {
    const QPointF die[] = {{1, 8}, {4, 8}, {4, 11}, {10, 11}, {10, 8}, {13, 8}, {13, 14}, {1, 14}};
    p.setPen(QPen(colour.darker(160), 0.8));
    p.setBrush(colour);
    p.drawPolygon(die, 8);
}

void Shortcut_Picture_Spring(QPainter& p) {
    p.setPen(QPen(QColor(30, 120, 40), 1.3));
    QPainterPath zigzag;
    zigzag.moveTo(7, 0.5);
    // Six corners alternate between x = 10 and x = 4 while y goes from 1.5 to 7; the last line
    // then ends at (7, 8), level with the top of the die drawn below.
    for (int i = 0; i < 6; ++i) zigzag.lineTo(i % 2 == 0 ? 10 : 4, 1.5 + i * 1.1);
    zigzag.lineTo(7, 8);
    // drawPath also fills, so a brush left from an earlier picture would colour the inside of the
    // zigzag.
    p.setBrush(Qt::NoBrush);
    p.drawPath(zigzag);
}

void Shortcut_Picture_Pencil(QPainter& p) {
    // The only sign that changes the coordinate system, hence save and restore. Turned by -45
    // degrees about (12, 12), the pencil has its tip at about (8.8, 15.2), pointing down and to
    // the left.
    p.save();
    p.translate(12, 12);
    p.rotate(-45);
    p.setPen(QPen(QColor(60, 50, 20), 0.6));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(-2, -1.6, 6, 3.2));
    const QPointF tip[] = {{-2, -1.6}, {-4.5, 0}, {-2, 1.6}};
    p.setBrush(QColor(240, 220, 180));
    p.drawPolygon(tip, 3);
    p.restore();
}

void Shortcut_Picture_Books(QPainter& p) {
    const QColor colours[] = {QColor(200, 40, 40), QColor(40, 140, 60), QColor(40, 80, 200)};
    // Three spines 2 wide at x = 9, 11.2 and 13.4, so the badge ends at 15.4, inside the grid.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(colours[i].darker(150), 0.6));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(9 + i * 2.2, 8.5, 2, 7));
    }
}

void Shortcut_Picture_Page(QPainter& p) {
    const QPointF page[] = {{9, 8}, {13, 8}, {15, 10}, {15, 15.5}, {9, 15.5}};
    p.setPen(QPen(QColor(90, 90, 90), 0.7));
    p.setBrush(Qt::white);
    p.drawPolygon(page, 5);
    p.drawLine(QPointF(10.5, 11.5), QPointF(13.5, 11.5));
    p.drawLine(QPointF(10.5, 13.5), QPointF(13.5, 13.5));
}

void Shortcut_Picture_Star(QPainter& p) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, with radius 3.8 for the even ones and 1.6 for the odd.
        // Subtracting a quarter turn puts the first at (12, 8.2), so the star stands on two points
        // with one straight up.
        const double r = i % 2 == 0 ? 3.8 : 1.6, a = 3.14159265 / 5 * i - 3.14159265 / 2;
        const QPointF q(12 + r * std::cos(a), 12 + r * std::sin(a));
        if (i == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(150, 110, 0), 0.6));
    p.setBrush(QColor(255, 215, 0));
    p.drawPath(star);
}

void Shortcut_Picture_Play(QPainter& p) {
    const QPointF play[] = {{3, 1.5}, {14, 8}, {3, 14.5}};
    p.setPen(QPen(QColor(20, 100, 30), 0.8));
    p.setBrush(QColor(60, 180, 70));
    p.drawPolygon(play, 3);
}

void Shortcut_Toolbar_Check(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 0.7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 10, 13));
    p.setPen(QPen(QColor(30, 150, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{4, 8}, {7, 11.5}, {14.5, 3}}));
}

void Shortcut_Toolbar_Draw_Picture(QPainter& p, std::int32_t image) {
    // The tens choose the sign and the last digit the variant: 30 is the friction sign with a
    // pencil, 31 the same with books. Families 1 to 6 break out of the switch to reach that badge;
    // family 0 and the default draw their own pair and return.
    const std::int32_t family = image / 10, item = image % 10;
    switch (family) {
    case 0:
        Shortcut_Picture_Cube(p);
        if (item == 0)
            Shortcut_Picture_Page(p);
        else
            Shortcut_Picture_Star(p);
        return;
    case 1:
        Shortcut_Picture_Ingot(p);
        break;
    case 2:
        Shortcut_Picture_Press(p);
        break;
    case 3:
        Shortcut_Picture_Friction(p);
        break;
    case 4:
        Shortcut_Picture_Flame(p);
        p.setPen(QPen(QColor(70, 70, 80), 0.8));
        p.setBrush(QColor(170, 175, 185));
        p.drawRect(QRectF(2, 9.5, 8, 4.5));
        break;
    case 5:
        Shortcut_Picture_Flame(p);
        Shortcut_Picture_Die(p, QColor(70, 100, 170));
        break;
    case 6:
        Shortcut_Picture_Spring(p);
        Shortcut_Picture_Die(p, QColor(70, 100, 170));
        break;
    default:
        if (item == 0)
            Shortcut_Picture_Play(p);
        else
            Shortcut_Toolbar_Check(p);
        return;
    }
    if (item == 0)
        Shortcut_Picture_Pencil(p);
    else
        Shortcut_Picture_Books(p);
}

// ---- the post-processing column's pictures: the option's sign, crossed out while it is off ----

void Post_Picture_Off(QPainter& p) {
    // A stroke from corner to corner, which has to be drawn after the sign to lie over it.
    p.setPen(QPen(QColor(200, 30, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 14), QPointF(14, 2));
}

void Post_Picture_Mirror(QPainter& p) {
    const QPointF left[] = {{1.5, 3}, {6.5, 8}, {1.5, 13}};
    const QPointF right[] = {{14.5, 3}, {9.5, 8}, {14.5, 13}};
    p.setPen(QPen(QColor(20, 60, 140), 0.8));
    p.setBrush(QColor(70, 130, 220));
    p.drawPolygon(left, 3);
    p.setBrush(QColor(170, 200, 245));
    p.drawPolygon(right, 3);
    p.setPen(QPen(QColor(60, 60, 60), 1.0, Qt::DashLine));
    p.drawLine(QPointF(8, 1), QPointF(8, 15));
}

void Post_Picture_Slice(QPainter& p) {
    Shortcut_Picture_Cube(p);
    const QPointF plane[] = {{2, 10}, {10, 14}, {15, 9}, {7, 5}};
    p.setPen(QPen(QColor(160, 30, 30), 0.8));
    // The alpha of 200 lets the cube show through the plane.
    p.setBrush(QColor(240, 120, 120, 200));
    p.drawPolygon(plane, 4);
}

void Post_Picture_Probe(QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 2), QPointF(6, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 30));
    p.drawEllipse(QPointF(4.5, 11.5), 3, 3);
}

void Post_Picture_Tracking(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1.0, Qt::DotLine));
    p.drawPolyline(QPolygonF({{2.5, 13.5}, {7, 8}, {13.5, 3}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    for (const QPointF c : {QPointF(2.5, 13.5), QPointF(7, 8), QPointF(13.5, 3)}) p.drawEllipse(c, 2, 2);
}

void Post_Picture_Ring(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 100), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
}

void Post_Picture_Deformed(QPainter& p) {
    QPainterPath body;
    body.moveTo(2, 14);
    body.cubicTo(0.5, 9, 4, 6, 3, 2);
    body.lineTo(13, 2);
    body.cubicTo(12, 6, 15.5, 9, 14, 14);
    body.closeSubpath();
    p.setPen(QPen(QColor(20, 80, 30), 0.8));
    p.setBrush(QColor(90, 190, 100));
    p.drawPath(body);
}

void Post_Picture_Contour(QPainter& p, int mode) {
    // The five colours run from blue to red. Mode 0 draws blended stripes, mode 1 pure ones, mode
    // 2 circles, and any other value open arcs.
    const QColor bands[] = {QColor(30, 60, 220), QColor(30, 200, 220), QColor(60, 200, 60),
                            QColor(240, 220, 40), QColor(230, 40, 30)};
    if (mode == 0 || mode == 1) {
        for (int i = 0; i < 5; ++i) {
            QColor c = bands[i];
            // Each stripe but the last is averaged with its right neighbour: the first becomes
            // (30, 130, 220) from (30, 60, 220) and (30, 200, 220). The last has no neighbour and
            // stays pure, and the test on i also keeps bands[i + 1] inside the array.
            if (mode == 0 && i < 4)
                c = QColor((c.red() + bands[i + 1].red()) / 2, (c.green() + bands[i + 1].green()) / 2,
                           (c.blue() + bands[i + 1].blue()) / 2);
            p.fillRect(QRectF(1.5 + i * 2.6, 2, 2.6, 12), c);
        }
        return;
    }
    p.setBrush(Qt::NoBrush);
    // Four lines take the colours from the second on. The circles have radii 1.5, 3.3, 5.1 and
    // 6.9; the arcs lie in boxes with sides 12, 10, 8 and 6 around the same centre. Qt counts arc
    // angles in sixteenths of a degree, so 16 * 300 leaves a gap of 60 degrees.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(bands[i + 1], 1.2));
        if (mode == 2)
            p.drawEllipse(QPointF(8, 8), 1.5 + 1.8 * i, 1.5 + 1.8 * i);
        else
            p.drawArc(QRectF(2 + i, 2 + i, 12 - 2 * i, 12 - 2 * i), 0, 16 * 300);
    }
}

// The picture of an image of the post column (0, 1, 10, 11, 20, 30, 40, 41, 50, 51, 60, 61, 70..73).
bool Post_Picture_Draw(QPainter& p, std::int32_t image) {
    // Cases that break go on to the test for the off stroke, cases that return have no off state.
    // Image 11 is thus the plain slice and 10 the crossed one, while for the mirror 0 is plain and
    // 1 crossed.
    switch (image) {
    case 0:
    case 1:
        Post_Picture_Mirror(p);
        break;
    case 10:
    case 11:
        Post_Picture_Slice(p);
        break;
    case 20:
        Post_Picture_Probe(p);
        return true;
    case 30:
        Post_Picture_Tracking(p);
        return true;
    case 40:
        Shortcut_Picture_Die(p, QColor(70, 100, 170));
        return true;
    case 41:
        // The analysis die: the die in red under a stress fringe.
        Shortcut_Picture_Die(p, QColor(220, 60, 40));
        Post_Picture_Contour(p, 2);
        return true;
    case 50:
    case 51:
        Post_Picture_Ring(p);
        break;
    case 60:
    case 61:
        Post_Picture_Deformed(p);
        break;
    case 70:
    case 71:
    case 72:
    case 73:
        Post_Picture_Contour(p, image - 70);
        return true;
    default:
        return false;
    }
    // The off state of the switches: mirror 1, slice 10, mother ring 50, deformed shape 60.
    if (image == 1 || image == 10 || image == 50 || image == 60) Post_Picture_Off(p);
    return true;
}

// Lets Pst_Toolbar_Picture refuse a number before any icon is made. The list must match the cases
// of Post_Picture_Draw: a number missing here gets no icon, and one added only here gets an icon
// with nothing drawn.
bool Post_Picture_Known(std::int32_t image) {
    switch (image) {
    case 0:
    case 1:
    case 10:
    case 11:
    case 20:
    case 30:
    case 40:
    case 41:
    case 50:
    case 51:
    case 60:
    case 61:
    case 70:
    case 71:
    case 72:
    case 73:
        return true;
    default:
        return false;
    }
}

} // namespace

// The first sink looks up current_palette when it is called, not when it is installed, so it can
// be set before a palette exists and goes on working when one replaces another.
void Shortcut_Palette_Sinks_Install() {
    Toolbar_Set_Show_Changed_Sink([] {
        if (current_palette) current_palette->Refresh();
    });
    // Passes the mode to both halves of the model and does not need a palette to be open.
    Toolbar_Set_Show_States_Sink([](std::int32_t mode) {
        Toolbar_Show_Apply_States(mode);
        Pst_Enable_Controls(mode);
    });
}

QIcon Pst_Toolbar_Picture(std::int32_t image) {
    if (!Post_Picture_Known(image)) return QIcon();
    return Toolbar_Icon([image](QPainter& p) { Post_Picture_Draw(p, image); });
}

QIcon Toolbar_Show_Picture(std::int32_t image) {
    // Accepts 0 to 71 with a last digit of 0 or 1: 12 fails on its digit and 80 on its family. The
    // sign is tested first because a small negative number would pass the other two tests.
    if (image < 0 || image / 10 > 7 || image % 10 > 1) return QIcon();
    return Toolbar_Icon([image](QPainter& p) { Shortcut_Toolbar_Draw_Picture(p, image); });
}

Shortcut_Palette::Shortcut_Palette(QWidget* parent) : QWidget(parent) {
    setObjectName("Toolbar_Show_Palette");
    Toolbar_Show_Open();
    project_ = Make_Column("Toolbar_PRJ_Show");
    post_ = Make_Column("Toolbar_PST_Show");
    separator_ = new QFrame(this);
    separator_->setObjectName("29100");
    separator_->setFrameShape(QFrame::VLine);
    separator_->setFrameShadow(QFrame::Sunken);
    separator_->setLineWidth(1);
    Fill_Column(project_, true);
    Fill_Column(post_, false);
    // Measured after the columns are filled, since their size hints depend on the buttons. Both
    // bars and the separator must exist by now, because the resize handler places all three.
    setFixedSize(Fit_Size());

    current_palette = this;
    Refresh();
}

Shortcut_Palette::~Shortcut_Palette() {
    // A palette that a newer one has already replaced must not make the model forget the state the
    // newer one is using.
    if (current_palette == this || !current_palette) Toolbar_Show_Forget();
}

QToolBar* Shortcut_Palette::Make_Column(const char* name) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(name);
    bar->setOrientation(Qt::Vertical);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

void Shortcut_Palette::Fill_Column(QToolBar* bar, bool project) {
    const Toolbar_Show_Table& table = project ? Toolbar_Show_Palette.Project : Toolbar_Show_Palette.Post;
    for (const Toolbar_Show_Button& record : table) {
        if (record.Style & BUTTON_STYLE_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        // Command 0 would be indistinguishable from a button without a command in Button and
        // Refresh, so no button is made for it.
        if (record.Command == 0) continue;
        const std::int32_t command = record.Command;
        auto* button = new QToolButton(bar);
        button->setObjectName(QString("Toolbar_Show_%1").arg(command));
        button->setProperty(COMMAND_PROPERTY, command);
        button->setAutoRaise(true);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, command] { Click(command); });
        if (record.Style & BUTTON_STYLE_DROPDOWN) {
            // The face of the button still sends clicked; only the arrow beside it opens the menu.
            button->setPopupMode(QToolButton::MenuButtonPopup);
            auto* menu = new QMenu(button);
            // The menu is rebuilt every time it opens, so its texts and check marks show the state
            // of that moment. The project items are asked for first, and the post-processing
            // entries only when there are none.
            connect(menu, &QMenu::aboutToShow, this, [menu, command] {
                menu->clear();
                Toolbar_Show_Menu items;
                if (!Toolbar_Show_Dropdown_Items(command, items)) {
                    // A post-processing button's menu is its own; none while its dialog is open.
                    std::vector<Pst_Toolbar_Entry> entries;
                    if (!Pst_View_Popup_Items(command, entries)) return;
                    for (const Pst_Toolbar_Entry& e : entries) {
                        if (e.Number == 0) {
                            menu->addSeparator();
                            continue;
                        }
                        QAction* a = menu->addAction(Shortcut_Toolbar_Text(e.Text));
                        // The entry's own number travels with the action and comes back as the
                        // item in Choose; 0 is taken by the separators.
                        a->setData(e.Number);
                        a->setCheckable(true);
                        a->setChecked(e.Checked);
                    }
                    return;
                }
                // Items count from 1 for the model, while the array of texts counts from 0.
                for (int item = 1; item <= 2; ++item) {
                    QAction* a = menu->addAction(Shortcut_Toolbar_Text(items.Item[item - 1]));
                    a->setData(item);
                    a->setCheckable(true);
                    a->setChecked(items.Checked == item);
                }
            });
            // The choice runs once the menu has closed.
            connect(menu, &QMenu::triggered, this, [this, command](QAction* a) {
                // The number is read now because the action belongs to the menu and is deleted
                // when the menu is next cleared. With this as the timer's context, the call is
                // dropped if the palette goes first.
                const int item = a->data().toInt();
                QTimer::singleShot(0, this, [this, command, item] { Choose(command, item); });
            });
            button->setMenu(menu);
        }
        bar->addWidget(button);
    }
}

// Every command and menu choice passes through here. When Guard is set it receives the work and
// takes charge of running it; otherwise the work runs at once.
void Shortcut_Palette::Run(const std::function<void()>& work) {
    if (Guard)
        Guard(work);
    else
        work();
}

void Shortcut_Palette::Click(std::int32_t command) {
    Run([command] {
        // handled stays 0 when the project side does not know the command, and only then is the
        // post side tried. Choose and Update_Tip follow the same pattern.
        std::int32_t handled = 0;
        Toolbar_Show_Command(command, handled);
        if (handled == 0) Pst_Open_Tracking(command, handled);
    });
}

void Shortcut_Palette::Choose(std::int32_t command, int item) {
    Run([command, item] {
        std::int32_t handled = 0;
        Toolbar_Show_Dropdown_Choice(command, item, handled);
        if (handled == 0) Pst_View_Popup(command, item, handled);
    });
}

QToolButton* Shortcut_Palette::Button(std::int32_t command) const {
    for (QToolButton* b : findChildren<QToolButton*>())
        if (Command_Of(b) == command && command != 0) return b;
    return nullptr;
}

void Shortcut_Palette::Update_Tip(QToolButton* button) {
    const std::int32_t command = Command_Of(button);
    std::string text;
    std::int32_t handled = 0;
    Toolbar_Show_Tips_Lang(command, text, handled);
    if (handled == 0) Pst_Toolbar_Status_Texts_Lang(command, text, handled);
    // A greyed button also says why, on a line of its own.
    if (handled && !button->isEnabled()) {
        std::string reason = Toolbar_Show_Greyed_Reason(command, Language_Index);
        if (reason.empty()) reason = Pst_Toolbar_Greyed_Reason(command, Language_Index);
        // With a label the reason goes on a second line; with an empty label it stands alone,
        // without a leading line break.
        if (!reason.empty()) text += (text.empty() ? "" : "\n") + reason;
    }
    button->setToolTip(handled ? Shortcut_Toolbar_Text(text) : QString());
}

// Looks each button up by command in both tables. The table that holds the record also decides who
// draws the picture, since the numbers overlap: 10 is an ingot with a pencil in the project column
// and a crossed-out slice in the post column.
void Shortcut_Palette::Refresh() {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        const std::int32_t command = Command_Of(button);
        if (command == 0) continue;
        for (const Toolbar_Show_Button& record : Toolbar_Show_Palette.Project) {
            if (record.Command != command) continue;
            button->setIcon(Toolbar_Show_Picture(record.Image));
            button->setEnabled((record.State & BUTTON_ENABLED) != 0);
        }
        for (const Toolbar_Show_Button& record : Toolbar_Show_Palette.Post) {
            if (record.Command != command) continue;
            button->setIcon(Pst_Toolbar_Picture(record.Image));
            button->setEnabled((record.State & BUTTON_ENABLED) != 0);
        }
        Update_Tip(button);
    }
    setEnabled(Toolbar_Show_Palette.Enabled);
}

QSize Shortcut_Palette::Fit_Size() const {
    const QSize bar = project_->sizeHint().expandedTo(post_->sizeHint());
    // Both halves get the width of the wider column plus 4: hints of 24 and 26 need 2 * 30 = 60.
    // The constants are lower bounds.
    return QSize(std::max(TOOLBAR_SHOW_CLIENT_WIDTH, 2 * (bar.width() + 4)),
                 std::max(TOOLBAR_SHOW_CLIENT_HEIGHT, bar.height() + 4));
}

void Shortcut_Palette::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const Toolbar_Show_Layout_Rects r = Toolbar_Show_Layout(width(), height());
    project_->setGeometry(r.Project[0], r.Project[1], r.Project[2], r.Project[3]);
    post_->setGeometry(r.Post[0], r.Post[1], r.Post[2], r.Post[3]);
    separator_->setGeometry(r.Separator[0], r.Separator[1], r.Separator[2], r.Separator[3]);
}

bool Shortcut_Palette::eventFilter(QObject* watched, QEvent* e) {
    // A tip asks for the label of the button's action as it is now, in the language of now.
    if (e->type() == QEvent::ToolTip)
        if (auto* button = qobject_cast<QToolButton*>(watched)) Update_Tip(button);
    // The event is passed on, not consumed, so Qt goes on to show the text just set.
    return QWidget::eventFilter(watched, e);
}
