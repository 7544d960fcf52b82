/*
 * Builds a fixed grid of labels and buttons and fills it from the model behind a document window.
 * The constructor creates the controls, stores them by id in one map, docks the panel and
 * refreshes it; later lookups go through that map. Refresh takes texts, labels and visibility from
 * model functions and writes them into the controls. Button clicks arrive in Command by id, which
 * hands the installed page hooks to the model's command functions. The hooks are shared by all
 * panels, and a resize of the host leads back to Dock.
 */
#include "ui/bodies/model_panel.h"

#include "model/dxf/autoedit_state.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "ui/bodies/autoedit_dialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// Every control is one row high; the first row and column start 5 pixels inside the panel.
constexpr int ROW = 20;
constexpr int MODEL_PANEL_MARGIN = 5;
// The check messages start here and end 5 pixels short of the right edge.
constexpr int MESSAGE_X = 545;
constexpr int MESSAGE_RIGHT = 5;

struct Panel_Hooks {
    Model_Panel_Pages Pages;
    std::function<void()> Close_Modeless;
};
// The function-local static is built on first use, so the setters below work no matter how early
// they are called.
Panel_Hooks& Hooks() {
    static Panel_Hooks hooks;
    return hooks;
}

// Copies the hooks afresh for each command, so a page installed after a panel was built is used
// from the next click on.
Panel_Command_Acts Acts() {
    const Panel_Hooks& h = Hooks();
    Panel_Command_Acts acts;
    acts.AutoShape_Edit = h.Pages.AutoShape_Edit;
    acts.AutoEdit_Open = h.Pages.AutoEdit_Open;
    acts.AutoEdit_Heat_Open = h.Pages.AutoEdit_Heat_Open;
    acts.AutoLayer = h.Pages.AutoLayer;
    acts.AutoGrid = h.Pages.AutoGrid;
    acts.Close_Modeless = h.Close_Modeless;
    return acts;
}

// Text colours of the three check messages: non-manifold red, no normal dark green, open azure.
QColor Message_Colour(int id) {
    switch (id) {
    case PANEL_CHECK_NONMANIFOLD:
        return QColor(255, 0, 0);
    case PANEL_CHECK_NONORMAL:
        return QColor(0, 64, 0);
    // PANEL_CHECK_OPEN lands here, as would any other id.
    default:
        return QColor(0, 128, 255);
    }
}

// There is one contour-editing dialog for the whole program, not one per panel; nothing happens
// while none is open.
void Close_AutoEdit_Dialog() {
    if (AutoEdit_Dialog* d = AutoEdit_Open_Dialog()) d->close();
}

} // namespace

void Model_Panel_Set_Pages(Model_Panel_Pages pages) { Hooks().Pages = std::move(pages); }

void Model_Panel_Set_Close_Modeless(std::function<void()> close) {
    Hooks().Close_Modeless = std::move(close);
}

Model_Panel::Model_Panel(Window_Key document_window, QWidget* host)
    : QWidget(host), document_window_(document_window), host_(host) {
    setObjectName("Model_Panel");
    hide();
    // The panel lies on the button face like a dialog.
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    const int L = MODEL_PANEL_MARGIN, T = MODEL_PANEL_MARGIN;
    Add_Label(PANEL_RANGE_LABEL, "Range", L, T, 100);
    // One row per axis in the order name, minimum, dash, maximum, unit. The loop relies on this
    // column order; the rows start at y 25, 45 and 65.
    const int axis_ids[3][5] = {{5301, PANEL_X_MIN, 5303, PANEL_X_MAX, 5305},
                                {5306, PANEL_Y_MIN, 5308, PANEL_Y_MAX, 5310},
                                {5311, PANEL_Z_MIN, 5313, PANEL_Z_MAX, 5315}};
    const char* axis_names[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        const int y = T + ROW * (a + 1);
        Add_Label(axis_ids[a][0], axis_names[a], L, y, 15);
        // "Static" is a placeholder that Set_Info overwrites.
        Add_Label(axis_ids[a][1], "Static", L + 15, y, 70);
        Add_Label(axis_ids[a][2], "-", L + 87, y, 5);
        // The maximum starts a blank after the dash between the two, so that "-8 - -3" does not read
        // as "-8 --3".
        QLabel* maximum = Add_Label(axis_ids[a][3], "Static", L + 94, y, 70);
        maximum->setIndent(maximum->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
        Add_Label(axis_ids[a][4], "mm", L + 165, y, 30);
    }
    Add_Label(PANEL_COUNT1_LABEL, "Vertexes", L + 200, T + 20, 55);
    Add_Label(PANEL_COUNT1, "Static", L + 255, T + 20, 70);
    Add_Label(PANEL_COUNT2_LABEL, "Facets", L + 200, T + 40, 55);
    Add_Label(PANEL_COUNT2, "Static", L + 255, T + 40, 70);
    Add_Label(PANEL_VOLUME_LABEL, "Volume", L + 200, T + 60, 55);
    // The volume gives its unit a few pixels: "mm^3" needs 42 in the dialog font.
    Add_Label(PANEL_VOLUME, "Static", L + 255, T + 60, 66);
    Add_Label(PANEL_UNIT_LABEL, "mm^3", L + 321, T + 60, 44);
    Add_Button(PANEL_SHAPE_BUTTON, "&AutoShape", L + 365, T + 20, 80);
    Add_Button(PANEL_CLOSE, "&Close", L + 365, T + 60, 80);
    Add_Button(PANEL_LAYER_BUTTON, "Auto&Layer", L + 455, T + 20, 80);
    const int messages[3] = {PANEL_CHECK_NONMANIFOLD, PANEL_CHECK_NONORMAL, PANEL_CHECK_OPEN};
    for (int k = 0; k < 3; ++k) {
        // Width 0 is provisional: Dock gives the messages their real width. L + 540 equals
        // MESSAGE_X, and the two must stay equal because Dock sets the position again.
        QLabel* m = Add_Label(messages[k], "", L + 540, T + ROW * (k + 1), 0);
        QPalette p = m->palette();
        p.setColor(QPalette::WindowText, Message_Colour(messages[k]));
        p.setColor(QPalette::Window, p.color(QPalette::Button));
        m->setPalette(p);
        m->setAutoFillBackground(true);
        m->hide();
    }

    // The host is re-docked by the document window on every resize; the panel follows it.
    if (host_) host_->installEventFilter(this);
    // Dock and Refresh look the controls up by id, so they must come after all the Add_ calls. The
    // panel stays hidden until both are done.
    Dock();
    Refresh();
    show();
}

Model_Panel::~Model_Panel() {
    // Whichever document the contour-editing dialog belongs to, it does not outlive a model window.
    Close_AutoEdit_Dialog();
}

QLabel* Model_Panel::Add_Label(int id, const char* text, int x, int y, int width) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setObjectName(QString::number(id));
    label->setGeometry(x, y, width, ROW);
    // The map does not own the control; the panel does, as its Qt parent. Adding an id twice would
    // leave the first control on the panel but out of reach of Control().
    controls_[id] = label;
    return label;
}

QPushButton* Model_Panel::Add_Button(int id, const char* text, int x, int y, int width) {
    auto* button = new QPushButton(QString::fromUtf8(text), this);
    button->setObjectName(QString::number(id));
    button->setGeometry(x, y, width, ROW);
    button->setAutoDefault(false);
    controls_[id] = button;
    connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
    return button;
}

QWidget* Model_Panel::Control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

// qobject_cast turns nullptr and a control of another class alike into nullptr, so callers have
// one case to test.
QLabel* Model_Panel::Label(int id) const { return qobject_cast<QLabel*>(Control(id)); }

QPushButton* Model_Panel::Button(int id) const { return qobject_cast<QPushButton*>(Control(id)); }

std::int32_t Model_Panel::Document() const { return Panel_Document_Of(document_window_); }

bool Model_Panel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && event->type() == QEvent::Resize) Dock();
    // The event is passed on rather than consumed, so the host still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void Model_Panel::Dock() {
    QWidget* parent = parentWidget();
    if (!parent) return;
    const QRect client = parent->rect();
    // QRect::bottom() is the last pixel row inside, hence the + 1. With a panel height of 90 and a
    // host 300 high, the top is 299 + 1 - 90 = 210. A host lower than the panel gives a negative
    // top, which cuts off the upper rows.
    const QRect target(client.left(), client.bottom() + 1 - MDI_PANEL_HEIGHT, client.width(),
                       MDI_PANEL_HEIGHT);
    if (geometry() == target) return;
    setGeometry(target);
    const int messages[3] = {PANEL_CHECK_NONMANIFOLD, PANEL_CHECK_NONORMAL, PANEL_CHECK_OPEN};
    // The messages depend on the panel's width alone, so the early return above may skip them too.
    // A client width of 800 leaves 800 - 545 - 5 = 250 pixels; below 550 the width stays at 0
    // instead of going negative.
    for (int k = 0; k < 3; ++k)
        if (QWidget* m = Control(messages[k]))
            m->setGeometry(MESSAGE_X, MODEL_PANEL_MARGIN + ROW * (k + 1),
                           std::max(client.width() - MESSAGE_X - MESSAGE_RIGHT, 0), ROW);
}

void Model_Panel::Set_Info(const Panel_Info_Texts& texts) {
    const auto& ids = Panel_Info_Controls();
    // Control ids and texts are parallel arrays: text k belongs to the control with id ids[k], so
    // both must keep the same order.
    for (int k = 0; k < PANEL_INFO_TEXTS; ++k)
        if (QLabel* l = Label(ids[k])) {
            l->setText(QString::fromStdString(texts[k]));
            Fit_Number(l);
        }
}

void Model_Panel::Fit_Number(QLabel* label) {
    // The fields have a fixed width (70 pixels, the volume 66); a long number is shown in a smaller type
    // rather than running under its unit or losing its last digits.
    QFont f = font();
    // Each fit starts again from the panel's own font, so a field shrunk for a long number returns
    // to full size for a short one.
    label->setFont(f);
    // A QLabel without a set indent reports -1, which must not add room. The maximum fields lose
    // the blank they were indented by.
    const int room = label->width() - std::max(label->indent(), 0);
    for (int step = 0; step < 8 && QFontMetrics(f).horizontalAdvance(label->text()) > room; ++step) {
        // A font set in pixels reports a point size of -1 and is shrunk in whole pixels instead.
        // Example: 12 pixels go to 10, 9, 8 and then stay at 7. A text still too wide after eight
        // steps is left as it is.
        if (f.pointSizeF() > 0)
            f.setPointSizeF(std::max(f.pointSizeF() * 0.9, 5.0));
        else
            f.setPixelSize(std::max(f.pixelSize() * 9 / 10, 7));
        label->setFont(f);
    }
}

void Model_Panel::Fill_Info() {
    // Panel_Fill_Info leaves its texts in the shared Panel_Info_Fill. When it reports failure, the
    // fields keep what they showed.
    if (Panel_Fill_Info(Document())) Set_Info(Panel_Info_Fill);
}

void Model_Panel::Apply_Visibility(const Panel_Visibility& v) {
    const auto apply = [this](std::initializer_list<int> ids, Panel_Show show) {
        // PANEL_KEEP leaves the controls as they are; a value other than PANEL_SHOW hides them.
        if (show == PANEL_KEEP) return;
        for (int id : ids)
            if (QWidget* c = Control(id)) c->setVisible(show == PANEL_SHOW);
    };
    apply({PANEL_SHAPE_BUTTON}, v.Shape_Button);
    apply({PANEL_CHECK_NONMANIFOLD, PANEL_CHECK_NONORMAL, PANEL_CHECK_OPEN}, v.Messages);
    apply({PANEL_COUNT1_LABEL, PANEL_COUNT1}, v.Count1);
    apply({PANEL_COUNT2_LABEL, PANEL_COUNT2}, v.Count2);
    // Labels and buttons both have a Qt property "text", so one call serves either class without a
    // cast.
    if (v.Relabel)
        for (const Panel_Label& l : Panel_Label_AutoEdit(PRJ.Info.Type, Language_Index))
            if (QWidget* c = Control(l.Control)) c->setProperty("text", QString::fromStdString(l.Text));
    apply({PANEL_LAYER_BUTTON}, v.Layer_Button);
}

// The general labels go in before the visibility step, because Apply_Visibility may replace some
// of them with the contour-editing labels. In the reverse order those would be overwritten.
void Model_Panel::Refresh() {
    Fill_Info();
    for (const Panel_Label& l : Panel_Set_Labels(PRJ.Info.Type, Language_Index))
        if (QWidget* c = Control(l.Control)) c->setProperty("text", QString::fromStdString(l.Text));
    Apply_Visibility(Panel_Show_Controls(Document()));
}

void Model_Panel::Command(int id) {
    switch (id) {
    case PANEL_CLOSE:
        Close_Panel();
        return;
    case PANEL_SHAPE_BUTTON:
        // The texts are read again only if the command reports true; labels and visibility are not
        // touched here.
        if (Panel_AutoShape_Command(Document(), Acts())) Fill_Info();
        return;
    case PANEL_LAYER_BUTTON:
        Panel_Layer_Command(Document(), Acts());
        return;
    default:
        return;
    }
}

void Model_Panel::Close_Panel() {
    Close_AutoEdit_Dialog();
    // The document window closes as its close box does; it takes the panel with it.
    QMdiSubWindow* document = nullptr;
    // Climbs from the panel to the nearest enclosing MDI subwindow. Without one, nothing is
    // closed, but the status text is still cleared.
    for (QWidget* p = parentWidget(); p && !document; p = p->parentWidget())
        document = qobject_cast<QMdiSubWindow*>(p);
    if (document) {
        if (QMdiArea* area = document->mdiArea()) area->setActiveSubWindow(document);
        document->setFocus(Qt::OtherFocusReason);
        // Closing may take the panel down as well, so no member is used after this call. The
        // result is not checked: if the document refuses to close, the contour-editing dialog is
        // already gone.
        document->close();
    }
    Set_Status_Text(std::string());
}
