/*
 * Paints the progress bar from pictures made in code, and gives dialogs a base that swallows Enter
 * and Escape and refuses close requests until closable_ is set. The setters of CImageProgressCtrl
 * change state and ask for a repaint; paintEvent then reads range, value, pictures and text mode
 * afresh and composes the bar. Pictures go by number from VEQ_Skin_Bitmap into the frame and fill
 * slots, and a set with one of its three slots empty gives way to palette colours as a whole.
 * Horizontal bars grow from the left, vertical ones from the bottom.
 */
#include "online/net_skin.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The groove of a bar in one picture: a rounded left end, a middle, a rounded right end. The frame's
// three pictures are cut from it (11, 3 and 11 pixels wide), so their edges meet without a seam.
QImage Groove() {
    QImage groove(25, 14, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this the area outside the rounded corners would
    // show them.
    groove.fill(Qt::transparent);
    QPainter p(&groove);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient inside(0, 0, 0, 14);
    inside.setColorAt(0.0, QColor(164, 166, 174));
    inside.setColorAt(0.35, QColor(214, 216, 222));
    inside.setColorAt(1.0, QColor(246, 247, 250));
    p.setPen(QPen(QColor(112, 114, 124), 1));
    p.setBrush(inside);
    // The half-pixel offset puts the one-pixel outline on whole pixels. The radius of 6 stays
    // inside the 11-pixel ends, so the columns of the middle are all alike and can be stretched to
    // any length.
    p.drawRoundedRect(QRectF(0.5, 0.5, 24, 13), 6, 6);
    return groove;
}

// A fill picture: a vertical run of colours from light at the top through `middle` to `bottom`.
QImage Fill(int width, int height, QColor top, QColor middle, QColor bottom) {
    QImage fill(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        // Runs from 0 in the top row to 1 in the bottom row; a single row takes the top colour.
        // With 11 rows, row 5 gives t = 0.5 and so exactly `middle`; with 12 rows, `middle` falls
        // between rows 5 and 6.
        const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
        const QColor a = t < 0.5 ? top : middle, b = t < 0.5 ? middle : bottom;
        const double u = t < 0.5 ? t * 2 : (t - 0.5) * 2;
        const QColor c(static_cast<int>(std::lround(a.red() + (b.red() - a.red()) * u)),
                       static_cast<int>(std::lround(a.green() + (b.green() - a.green()) * u)),
                       static_cast<int>(std::lround(a.blue() + (b.blue() - a.blue()) * u)));
        for (int x = 0; x < width; ++x) fill.setPixelColor(x, y, c);
    }
    return fill;
}

// Saturates instead of wrapping: 5,000,000,000 becomes INT_MAX, where a plain cast to int would
// give 705,032,704.
int Clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// The custom format filled with the position: "%d" takes the position, "%%" stands for "%".
QString Fill_Format(const QString& format, int position) {
    // One pass from left to right, so "%d%%" at 42 gives "42%", and "%%d" gives the text "%d". A
    // "%" at the end or before any other character is copied as it stands.
    QString out;
    for (qsizetype k = 0; k < format.size(); ++k) {
        if (format[k] == QLatin1Char('%') && k + 1 < format.size()) {
            if (format[k + 1] == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++k;
                continue;
            }
            if (format[k + 1] == QLatin1Char('d')) {
                out += QString::number(position);
                ++k;
                continue;
            }
        }
        out += format[k];
    }
    return out;
}

} // namespace

// An unknown number gives a null picture, which Has_All later takes as an empty slot. Each call
// paints the picture anew, so callers keep the result.
QImage VEQ_Skin_Bitmap(int number) {
    switch (number) {
    case 1007:
        return Groove().copy(11, 0, 3, 14);
    case 1008:
        return Groove().copy(0, 0, 11, 14);
    case 1009:
        return Groove().copy(14, 0, 11, 14);
    case 1010:
        return Fill(2, 12, QColor(150, 190, 245), QColor(48, 110, 212), QColor(26, 72, 160));
    case 1012:
        return Fill(1, 11, QColor(160, 226, 150), QColor(58, 166, 66), QColor(30, 112, 40));
    default:
        return {};
    }
}

// ---- CExDialog

CExDialog::CExDialog(QWidget* parent, bool grey)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // Without grey the dialog keeps the palette it inherits. The bars read their parent's Window
    // colour for their own background, so the colour set here shows behind them too.
    if (grey) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Background());
        setPalette(palette);
        setAutoFillBackground(true);
    }
}

// Reaches the children, at any depth, that exist at the time of the call; one added later is not
// filtered until this runs again.
void CExDialog::Hold_Keys() {
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool CExDialog::eventFilter(QObject* watched, QEvent* event) {
    // A focused child sees a key before the dialog does, and an auto-default button would click
    // itself on Enter, so keyPressEvent alone is not enough. Accepting ShortcutOverride keeps the
    // key from triggering a shortcut; it then arrives as a KeyPress, which is the one consumed
    // here.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CExDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // For keys that reach the dialog itself. QDialog would click the default button on Enter and
    // call reject() on Escape. These keys stay without effect even when closable_ is set.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CExDialog::closeEvent(QCloseEvent* event) {
    if (!closable_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// QDialog's own close handling also ends up here, so both ways out depend on closable_. While it
// is false the call does nothing, and the dialog stays up.
void CExDialog::reject() {
    if (closable_) QDialog::reject();
}

// Converts dialog units to pixels: a quarter of the average letter width across, an eighth of the
// font height down. If the 52 letters measure 364 pixels and the font is 16 high, the factors are
// 1.75 and 2, and (10, 10, 40, 8) becomes (18, 20, 70, 16). The result follows the current font,
// so set the font first.
QRect CExDialog::Dialog_Units(int x, int y, int w, int h) const {
    const QFontMetrics metrics(font());
    const double across =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        52.0 / 4.0;
    const double down = metrics.height() / 8.0;
    auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    return QRect(px(x * across), px(y * down), px(w * across), px(h * down));
}

// ---- CImageProgressCtrl

CImageProgressCtrl::CImageProgressCtrl(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    Make_Font();
}

void CImageProgressCtrl::SetTextMode(int mode) {
    if (mode == text_mode_) return;
    text_mode_ = mode;
    update();
}

void CImageProgressCtrl::SetFrameBitmap(int slot, int number) {
    // The slot indexes a three-element array; anything outside START to END is ignored.
    if (slot < START || slot > END) return;
    frame_[slot] = VEQ_Skin_Bitmap(number);
    update();
}

void CImageProgressCtrl::SetFillBitmap(int slot, int number) {
    if (slot < START || slot > END) return;
    fill_[slot] = VEQ_Skin_Bitmap(number);
    update();
}

void CImageProgressCtrl::SetTextFormat(const QString& format) {
    if (format == format_) return;
    format_ = format;
    update();
}

void CImageProgressCtrl::SetTextFont(int size, const QString& face) {
    if (size == size_ && face == face_) return;
    size_ = size;
    face_ = face;
    Make_Font();
    update();
}

void CImageProgressCtrl::Make_Font() {
    font_ = QFont(face_);
    font_.setWeight(QFont::Normal);
    // Points to pixels at 72 points to the inch, rounded down: size 9 at 96 dpi gives 12. The
    // floor of 1 is there because Qt refuses a pixel size of 0 or less.
    font_.setPixelSize(std::max(1, size_ * logicalDpiX() / 72));
}

void CImageProgressCtrl::Skin(int fill) {
    SetTextMode(TEXT_PERCENT);
    SetFrameBitmap(START, 1008);
    SetFrameBitmap(MIDDLE, 1007);
    SetFrameBitmap(END, 1009);
    // One narrow picture serves as both ends and as the stretched middle, which works because its
    // colours vary only from top to bottom.
    for (int slot : {START, MIDDLE, END}) SetFillBitmap(slot, fill);
}

void CImageProgressCtrl::Set_Position(long long position) {
    // QProgressBar ignores a value outside its range, so an overshooting position would leave the
    // bar where it was; clamped, it lands on the nearer end. Set the range before the position.
    setValue(std::clamp(Clamped(position), minimum(), maximum()));
    update();
}

double CImageProgressCtrl::Fraction() const {
    // Widened before subtracting, as a range from a large negative to a large positive value
    // overflows int. An empty range counts as no progress here and in Percent.
    const long long span = static_cast<long long>(maximum()) - minimum();
    return span > 0
               ? static_cast<double>(static_cast<long long>(value()) - minimum()) / static_cast<double>(span)
               : 0.0;
}

int CImageProgressCtrl::Percent() const {
    const long long span = static_cast<long long>(maximum()) - minimum();
    // Multiplies before dividing and rounds down, so 999 of 1000 shows 99 and 100 appears only at
    // the maximum.
    return span > 0 ? static_cast<int>((static_cast<long long>(value()) - minimum()) * 100 / span) : 0;
}

QString CImageProgressCtrl::Bar_Text() const {
    switch (text_mode_) {
    case TEXT_PERCENT:
        return QString::number(Percent()) + QLatin1Char('%');
    case TEXT_FORMAT:
        return Fill_Format(format_, value());
    default:
        return {};
    }
}

bool CImageProgressCtrl::Has_All(const QImage (&pictures)[3]) const {
    return !pictures[START].isNull() && !pictures[MIDDLE].isNull() && !pictures[END].isNull();
}

// The area of the bar inside a two-pixel margin, used by paintEvent both to place the fill and to
// clip the text over it. An empty result means that nothing is filled.
QRect CImageProgressCtrl::Fill_Rect() const {
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    const double f = Fraction();
    // Also covers a bar after reset(), whose value lies one below the minimum and makes the
    // fraction negative.
    if (f <= 0 || inner.isEmpty()) return {};
    const bool across = orientation() == Qt::Horizontal;
    if (!Has_All(fill_)) {
        if (across)
            return QRect(inner.left(), inner.top(), static_cast<int>(inner.width() * f), inner.height());
        const int h = static_cast<int>(inner.height() * f);
        return QRect(inner.left(), inner.bottom() - h + 1, inner.width(), h);
    }
    const QImage &start = fill_[START], &end = fill_[END];
    if (across) {
        // Only the space between the two end pictures scales, so the ends appear whole from the
        // first progress on. For a bar 204 wide with ends of 2, the inner width is 200 and the
        // room 196; at one half the fill is 2 + 98 + 2 = 102 wide.
        const int room = std::max(0, inner.width() - start.width() - end.width());
        const int h = std::max(start.height(), end.height());
        return QRect(inner.left(), inner.top() + (inner.height() - h) / 2,
                     start.width() + static_cast<int>(room * f) + end.width(), h);
    }
    const int room = std::max(0, inner.height() - start.height() - end.height());
    const int w = std::max(start.width(), end.width());
    const int h = start.height() + static_cast<int>(room * f) + end.height();
    // bottom() is the last row inside a QRect, hence the + 1 that makes the fill rest on the lower
    // margin and grow upwards.
    return QRect(inner.left() + (inner.width() - w) / 2, inner.bottom() - h + 1, w, h);
}

void CImageProgressCtrl::paintEvent(QPaintEvent*) {
    const QRect client = rect();
    if (client.isEmpty()) return;
    const bool across = orientation() == Qt::Horizontal;
    const QPalette& colours = palette();
    // Everything is drawn off screen first and copied once, so the bar never flickers.
    QImage picture(client.size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    // The picture has physical pixels but is drawn in widget coordinates; the ratio must be set
    // before the painter opens, or the bar comes out at the wrong size on scaled screens.
    picture.setDevicePixelRatio(devicePixelRatio());
    // The parent's background shows through the transparent corners of the frame pictures.
    picture.fill(parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                : colours.color(QPalette::Window));
    QPainter p(&picture);

    // 1. The frame.
    if (Has_All(frame_)) {
        const QImage &start = frame_[START], &middle = frame_[MIDDLE], &end = frame_[END];
        if (across) {
            const int top = (client.height() - start.height()) / 2;
            p.drawImage(0, top, start);
            p.drawImage(client.width() - end.width(), top, end);
            p.drawImage(QRect(start.width(), top, std::max(0, client.width() - start.width() - end.width()),
                              start.height()),
                        middle);
        } else {
            const int left = (client.width() - start.width()) / 2;
            // Upright, the start picture sits at the bottom and the end picture at the top,
            // matching the direction in which Fill_Rect grows.
            p.drawImage(left, client.height() - start.height(), start);
            p.drawImage((client.width() - end.width()) / 2, 0, end);
            p.drawImage(QRect(left, end.height(), start.width(),
                              std::max(0, client.height() - start.height() - end.height())),
                        middle);
        }
    } else {
        p.fillRect(client.adjusted(1, 1, -1, -1), colours.color(QPalette::Button));
        p.setPen(colours.color(QPalette::Dark));
        p.drawLine(client.topLeft(), client.topRight());
        p.drawLine(client.topLeft(), client.bottomLeft());
        p.setPen(colours.color(QPalette::Light));
        p.drawLine(client.bottomLeft(), client.bottomRight());
        p.drawLine(client.topRight(), client.bottomRight());
    }

    // 2, 3. The bar over the share of the range reached.
    const QRect bar = Fill_Rect();
    if (!bar.isEmpty()) {
        if (!Has_All(fill_)) {
            p.fillRect(bar, colours.color(QPalette::Highlight));
        } else {
            const QImage &start = fill_[START], &middle = fill_[MIDDLE], &end = fill_[END];
            if (across) {
                // Gives back the scaled room from Fill_Rect, which is never negative. The
                // rectangle is as high as the taller end picture, and each picture is centred in
                // it by its own height.
                const int stretched = bar.width() - start.width() - end.width();
                auto top = [&](const QImage& i) { return bar.top() + (bar.height() - i.height()) / 2; };
                p.drawImage(bar.left(), top(start), start);
                p.drawImage(QRect(bar.left() + start.width(), top(middle), stretched, middle.height()),
                            middle);
                p.drawImage(bar.left() + start.width() + stretched, top(end), end);
            } else {
                const int stretched = bar.height() - start.height() - end.height();
                auto left = [&](const QImage& i) { return bar.left() + (bar.width() - i.width()) / 2; };
                p.drawImage(left(start), bar.bottom() - start.height() + 1, start);
                p.drawImage(QRect(left(middle), bar.bottom() - start.height() + 1 - stretched, middle.width(),
                                  stretched),
                            middle);
                p.drawImage(left(end), bar.top(), end);
            }
        }
    }

    // 4. The text, in the bar colour and, where it lies over the bar, in the colour of text on it.
    const QString text = Bar_Text();
    if (!text.isEmpty()) {
        p.setFont(font_);
        p.setPen(colours.color(QPalette::Highlight));
        p.drawText(client, Qt::AlignCenter | Qt::TextSingleLine, text);
        if (!bar.isEmpty()) {
            // The second pass draws the same text at the same place, so a letter that the fill's
            // edge crosses changes colour in the middle.
            p.setClipRect(bar);
            p.setPen(colours.color(QPalette::HighlightedText));
            p.drawText(client, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
    }
    p.end();

    // 5. Onto the screen.
    QPainter screen(this);
    screen.drawImage(0, 0, picture);
}
