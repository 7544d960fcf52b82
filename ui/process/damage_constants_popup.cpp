/*
 * Draws the damage formulas with QPainter and runs the modal dialog that chooses a damage model
 * and its constant. A formula is a row of pieces that the same layout code walks twice, first
 * without a painter to learn the width and then with one to draw. The dialog works on popup_, and
 * Selection_Changed keeps its entry, the picture and the constant field in step with the list. A
 * typed constant stays in the edit field until accept hands it, with popup_ and the record, to
 * Damage_Popup_Commit; a refusal keeps the dialog open.
 */
#include "ui/process/damage_constants_popup.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "ui/common/typed_field_refusal.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

// ---- Formulas ---------------------------------------------------------------------------------------
// A formula is a row of pieces set on one base line: text runs, fractions, an integral sign and tall
// brackets. In a run "_x" sets x as a subscript and "`" draws a bar over the character before it
// (the effective stress and strain).

enum class Piece_Kind { Run, Fraction, Integral, Bracket };

// Only a fraction uses B. The other kinds leave it empty, and Formula_Layout does not read it for
// them.
struct Piece {
    Piece_Kind Kind;
    QString A; // the run, the numerator or the bracket character
    QString B; // the denominator
};

Piece Run(const char* text) { return {Piece_Kind::Run, QString::fromUtf8(text), {}}; }
// Both parts are written in run notation, because Formula_Layout passes them to Run_Width;
// subscripts and bars therefore work above and below the line.
Piece Frac(const char* top, const char* bottom) {
    return {Piece_Kind::Fraction, QString::fromUtf8(top), QString::fromUtf8(bottom)};
}
Piece Integral() { return {Piece_Kind::Integral, QString(QChar(0x222B)), {}}; }
// The character goes through Latin-1, so a sign outside that set needs its code point, as Integral
// does it.
Piece Bracket(char c) { return {Piece_Kind::Bracket, QString(QChar::fromLatin1(c)), {}}; }

// The case numbers are the row numbers of the model list, since Selection_Changed uses one entry
// number for both. A reordered list needs the same reordering here, or a model shows another one's
// formula. Any other number, -1 included, gives no pieces.
std::vector<Piece> Formula(int entry) {
    switch (entry) {
    case 0: // Cockroft & Latham normalized
        return {Run("D = "), Integral(), Frac("σ_1", "σ`"), Run(" dε`")};
    case 1: // McClintock
        // Brackets are pieces of one fixed size that do not know their partner, so each opening
        // one needs its closing one placed by hand in this list.
        return {Run("D = "),
                Integral(),
                Bracket('['),
                Frac("2", "√3 (1 − n)"),
                Run(" · sinh"),
                Bracket('('),
                Frac("√3 (1 − n)", "2"),
                Run(" · "),
                Frac("σ_1 + σ_3", "σ`"),
                Bracket(')'),
                Run(" + "),
                Frac("σ_1 − σ_3", "σ`"),
                Bracket(']'),
                Run(" dε`")};
    case 2: // Brozzo, Deluca & Rendina
        return {Run("D = "), Frac("2", "3"), Run(" "), Integral(), Frac("σ_1", "σ_1 − σ_m"), Run(" dε`")};
    case 3: // Oyane, Okimoto & Shima
        return {Run("D = "),         Integral(),   Bracket('('), Run("1 + "),
                Frac("σ_m", "c σ`"), Bracket(')'), Run(" dε`")};
    case 4: // Rice & Tracey
        return {Run("D = "), Integral(),        Run("A exp"), Bracket('('), Frac("3", "2"),
                Run(" "),    Frac("σ_m", "σ`"), Bracket(')'), Run(" dε`")};
    default:
        return {};
    }
}

// The sizes are in pixels, not points, because the picture has a fixed pixel size and the formula
// must take the same share of it at any screen resolution.
struct Formula_Fonts {
    QFont Normal, Small, Large;
    Formula_Fonts() {
        Normal = QFont(QStringLiteral("DejaVu Serif"));
        Normal.setPixelSize(15);
        Small = Normal;
        Small.setPixelSize(11);
        Large = Normal;
        Large.setPixelSize(30);
    }
};

// Width of a run; with a painter, draws it with its base line at (x, y).
double Run_Width(const QString& text, const Formula_Fonts& f, QPainter* p = nullptr, double x = 0,
                 double y = 0) {
    // last_x and last_w keep the place and width of the character set last, so that a following
    // bar mark knows what to span.
    const QFontMetricsF normal(f.Normal), small(f.Small);
    double w = 0;
    double last_x = 0, last_w = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('`')) {
            if (p) {
                const double top = y - normal.ascent() * 0.78;
                p->setPen(QPen(Qt::black, 1.0));
                p->drawLine(QPointF(x + last_x + 1, top), QPointF(x + last_x + last_w - 1, top));
            }
            // A bar takes no width: in "σ`" the mark leaves w where σ ended, and the next
            // character follows as if the mark were not there.
            continue;
        }
        // An underscore at the very end of a run has nothing to lower and is set as an ordinary
        // character.
        const bool sub = c == QLatin1Char('_') && i + 1 < text.size();
        // The extra step consumes the character after the underscore. In "σ_1" the loop sees σ,
        // then the underscore, takes 1 as the small character and is past the end.
        const QChar g = sub ? text[++i] : c;
        const QFontMetricsF& m = sub ? small : normal;
        const double gw = m.horizontalAdvance(g);
        if (p) {
            p->setFont(sub ? f.Small : f.Normal);
            p->setPen(Qt::black);
            // y grows downwards, so adding a part of the ascent lowers the subscript below the
            // base line.
            p->drawText(QPointF(x + w, y + (sub ? normal.ascent() * 0.3 : 0)), QString(g));
        }
        last_x = w, last_w = gw;
        w += gw;
    }
    return w;
}

// Lays the pieces out from x with the base line at y; draws them when given a painter. Returns the
// width.
double Formula_Layout(const std::vector<Piece>& pieces, const Formula_Fonts& f, QPainter* p, double x,
                      double y) {
    // strikeOutPos counts upwards from the base line, hence the subtraction. Every fraction line
    // and tall sign uses this one height, which keeps them level along the formula.
    const QFontMetricsF normal(f.Normal), large(f.Large);
    const double axis = y - normal.strikeOutPos(); // the line fractions and tall signs centre on
    const double pad = 3;
    double w = 0;
    for (const Piece& piece : pieces) {
        switch (piece.Kind) {
        case Piece_Kind::Run:
            w += Run_Width(piece.A, f, p, x + w, y);
            break;
        case Piece_Kind::Fraction: {
            // Both parts are measured first, since the wider one sets the width and the narrower
            // one is centred. With a numerator of 20 and a denominator of 60 the fraction is 66
            // wide; the numerator starts at 23 and the denominator at 3.
            const double top = Run_Width(piece.A, f), bottom = Run_Width(piece.B, f);
            const double width = std::max(top, bottom) + 2 * pad;
            if (p) {
                // The two base lines are set off from the fraction line by the font's descent and
                // most of its ascent, plus 3 pixels, so that neither text touches the line.
                Run_Width(piece.A, f, p, x + w + (width - top) / 2, axis - 3 - normal.descent());
                Run_Width(piece.B, f, p, x + w + (width - bottom) / 2, axis + 3 + normal.ascent() * 0.8);
                p->setPen(QPen(Qt::black, 1.0));
                p->drawLine(QPointF(x + w + 1, axis), QPointF(x + w + width - 1, axis));
            }
            w += width;
            break;
        }
        case Piece_Kind::Integral:
        case Piece_Kind::Bracket: {
            // The box is measured from the sign's own base line. With a top of -26 and a bottom of
            // 6 its middle is at -10, so the base line goes 10 below the axis and the sign is
            // centred on it.
            const QRectF box = large.tightBoundingRect(piece.A);
            // The integral sign gets 2 pixels more than its advance, to keep the next piece clear
            // of it.
            const double width =
                large.horizontalAdvance(piece.A) + (piece.Kind == Piece_Kind::Integral ? 2 : 0);
            if (p) {
                p->setFont(f.Large);
                p->setPen(Qt::black);
                // Centred on the fraction line.
                p->drawText(QPointF(x + w, axis - (box.top() + box.bottom()) / 2), piece.A);
            }
            w += width;
            break;
        }
        }
    }
    return w;
}

// The dialog's least width is derived from this one: 420 + 24 = 444 leaves the picture label 424
// pixels, enough for the picture and a thin frame.
constexpr int DAMAGE_CONSTANTS_POPUP_PICTURE_W = 420;
constexpr int DAMAGE_CONSTANTS_POPUP_PICTURE_H = 60;

// The label's text as the user sees it: the system's texts double an ampersand that shows as one.
QString Label_Text(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return s;
}

QString Damage_Constants_Popup_Text(Damage_Text_Id id, int language) {
    const std::string_view t = Damage_Popup_Text(id, language);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

} // namespace

QPixmap Damage_Formula_Picture(int entry) {
    const std::vector<Piece> pieces = Formula(entry);
    // Leaving here gives the caller a null pixmap, before any painter is opened.
    if (pieces.empty()) return {};
    QPixmap picture(DAMAGE_CONSTANTS_POPUP_PICTURE_W, DAMAGE_CONSTANTS_POPUP_PICTURE_H);
    picture.fill(Qt::white);
    // The painter opens after the fill, because Qt does not allow a pixmap to be filled while it
    // is being painted on.
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Formula_Fonts fonts;
    // The measuring pass. A width of 510 gives the scale 408 / 510 = 0.8, while a width of 300
    // stays at 1, so short formulas are not enlarged. The 12 pixels taken off leave a margin of 6
    // on either side.
    const double width = Formula_Layout(pieces, fonts, nullptr, 0, 0);
    // A formula wider than the picture is drawn smaller.
    const double scale = std::min(1.0, (DAMAGE_CONSTANTS_POPUP_PICTURE_W - 12) / width);
    // The origin moves to the picture's centre before the scaling, so the formula shrinks about
    // its middle and the move itself is not scaled.
    p.translate(DAMAGE_CONSTANTS_POPUP_PICTURE_W / 2.0, DAMAGE_CONSTANTS_POPUP_PICTURE_H / 2.0);
    p.scale(scale, scale);
    const QFontMetricsF m(fonts.Normal);
    // Starting at half the width to the left centres the formula. A base line at strikeOutPos puts
    // the layout's axis at 0, so the fraction lines lie on the vertical middle.
    Formula_Layout(pieces, fonts, &p, -width / 2, m.strikeOutPos());
    return picture;
}

// The order matters: units, widgets, texts, first selection, signals and only then the size,
// because resizeEvent uses the units and places each child without testing for null.
Damage_Constants_Popup::Damage_Constants_Popup(Process& work, int language, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      work_(work), language_(language), popup_(Damage_Popup_Open(work)) {
    setObjectName(QStringLiteral("Dialog_Process_Popup"));
    setModal(true);
    // A row height below 1 means the units are not set up yet. This has to happen before they are
    // copied, as the whole layout is a multiple of u_ and h_.
    if (Menu_Height < 1) Setup_Menu_Height();
    u_ = Dialog_Placement.W;
    h_ = Menu_Height;

    // The group box first: the controls it frames lie above it.
    group_ = new QGroupBox(this);
    list_ = new QComboBox(this);
    // Row k holds entry k, which lets the list's current index and popup_.Entry be compared and
    // assigned directly.
    for (int k = 0; k < DAMAGE_MODEL_ENTRIES; ++k)
        list_->addItem(QString::fromUtf8(Damage_Model_List_Entry(k).Text));
    picture_ = new QLabel(this);
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAutoFillBackground(true);
    label_ = new QLabel(this);
    label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setTextFormat(Qt::PlainText);
    edit_ = new QLineEdit(this);
    default_ = new QPushButton(this);
    // Default and Cancel must not become the automatic default button, or Enter could trigger them
    // instead of OK.
    default_->setAutoDefault(false);
    separator_ = new QFrame(this);
    separator_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ok_ = new QPushButton(this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setAutoDefault(false);

    setWindowTitle(Damage_Constants_Popup_Text(DAMAGE_TEXT_CAPTION, language_));
    group_->setTitle(Damage_Constants_Popup_Text(DAMAGE_TEXT_GROUP, language_));
    default_->setText(Damage_Constants_Popup_Text(DAMAGE_TEXT_DEFAULT, language_));
    ok_->setText(Damage_Constants_Popup_Text(DAMAGE_TEXT_OK, language_));
    cancel_->setText(Damage_Constants_Popup_Text(DAMAGE_TEXT_CANCEL, language_));

    list_->setCurrentIndex(popup_.Entry);
    // Called by hand because the signal is not connected yet. The signal would not be enough in
    // any case: the list selects row 0 when its first item is added, so choosing entry 0 changes
    // nothing and emits nothing.
    Selection_Changed(popup_.Entry);
    connect(list_, &QComboBox::currentIndexChanged, this, &Damage_Constants_Popup::Selection_Changed);
    connect(default_, &QPushButton::clicked, this, &Damage_Constants_Popup::Default);
    connect(ok_, &QPushButton::clicked, this, &Damage_Constants_Popup::accept);
    connect(cancel_, &QPushButton::clicked, this, &Damage_Constants_Popup::reject);

    // Client size (5W + 5) by (10H + 30), at least as wide as the formulas and the Korean texts need;
    // centred on the owner's window, else on the screen.
    const int width = std::max(5 * u_ + 5, DAMAGE_CONSTANTS_POPUP_PICTURE_W + 24);
    const int height = 10 * h_ + 30;
    setFixedSize(width, height);
    // Stays invalid when there is neither an owner nor a screen, and the dialog is then not moved.
    QRect around;
    if (owner)
        around = owner->window()->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        around = screen->availableGeometry();
    if (around.isValid()) move(around.center() - QPoint(width / 2, height / 2));
    ok_->setFocus();
}

// Places the children in rows of H. With H = 22 the height is 250: the group spans 37 to 147, the
// picture 54 to 118, the constant's row 118 to 140, Default starts at 157 and the bottom buttons
// at 223. A changed row offset must be carried into the rows below it and into the constructor's
// height.
void Damage_Constants_Popup::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int W = u_, H = h_;
    const int L = 5, T = 5, R = width() - 5, B = height() - 5;
    list_->setGeometry(R - 3 * W - 25, T, 3 * W + 25, H);
    group_->setGeometry(L, T + H + 10, R - L, 5 * H);
    picture_->setGeometry(L + 5, T + 2 * H + 5, R - L - 10, 2 * H + 20);
    label_->setGeometry(L + 5, T + 4 * H + 25, R - 2 * W - L - 5, H);
    edit_->setGeometry(R - 2 * W, T + 4 * H + 25, 2 * W - 5, H);
    default_->setGeometry(R - 2 * W, T + 6 * H + 20, 2 * W, H);
    separator_->setGeometry(L, B - H - 10, R - L, 3);
    ok_->setGeometry(R - 2 * W, B - H, W, H);
    cancel_->setGeometry(R - W, B - H, W, H);
}

void Damage_Constants_Popup::Selection_Changed(int entry) {
    // A number outside the list becomes -1, the one value that means no model in the rest of the
    // class.
    popup_.Entry = entry >= 0 && entry < DAMAGE_MODEL_ENTRIES ? entry : -1;
    picture_->setPixmap(Damage_Formula_Picture(popup_.Entry));
    if (popup_.Entry < 0) picture_->clear();
    const Damage_Model_Entry& e = Damage_Model_List_Entry(popup_.Entry);
    // The entry's Constant counts from 1, so 3 stands for popup_.Constant[2]. A number outside the
    // array means the model has no constant to show, and the label and field are hidden.
    const bool constant = popup_.Entry >= 0 && e.Constant >= 1 && e.Constant <= PROCESS_DAMAGE_SIZE;
    label_->setVisible(constant);
    edit_->setVisible(constant);
    if (!constant) return;
    label_->setText(Label_Text(Damage_Constant_Label(popup_.Entry, language_)));
    edit_->setText(QString::fromStdString(Damage_Constant_Text(popup_.Constant[e.Constant - 1])));
    // Shows the start of a number too long for the field, not its end.
    edit_->setCursorPosition(0);
    // One field serves all the models, so the read-only state has to be set again at each change.
    edit_->setReadOnly(!e.Editable);
}

// The reset may leave the entry as it is or change it. Setting the list to the row it already has
// emits no signal, so that case refreshes the picture and constant directly.
void Damage_Constants_Popup::Default() {
    Damage_Popup_Default(popup_);
    if (list_->currentIndex() == popup_.Entry)
        Selection_Changed(popup_.Entry);
    else
        list_->setCurrentIndex(popup_.Entry); // runs the selection change
}

void Damage_Constants_Popup::accept() {
    // The byte array must stay alive through the commit, because the string_view only points into
    // it.
    const QByteArray text = edit_->text().toUtf8();
    const std::string refusal = Damage_Popup_Commit(
        popup_, std::string_view(text.constData(), static_cast<std::size_t>(text.size())), work_, language_);
    if (!refusal.empty()) {
        Typed_Field_Refuse(edit_, refusal);
        return;
    }
    // Damage_Popup_Run tests for this 1; reject ends the dialog with 0.
    done(1);
}

int Damage_Popup_Run(Process& work, int language, QWidget* owner) {
    Damage_Constants_Popup popup(work, language, owner);
    return popup.exec() == 1 ? 1 : 0;
}
