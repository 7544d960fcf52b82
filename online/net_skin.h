// The look the network library's progress dialogs share: a dialog base on light grey whose keys
// cannot close it, and a progress bar drawn from small pictures with its percentage written across
// it. The pictures are the library's own artwork, made here in code.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QProgressBar>
#include <QRect>
#include <QString>

// The library's skin pictures by number: 1007 frame middle (3 x 14), 1008 frame start (11 x 14),
// 1009 frame end (11 x 14), 1010 fill of the total bar (2 x 12), 1012 fill of the file bar (1 x 11).
// A null picture for any other number.
QImage VEQ_Skin_Bitmap(int number);

// The base of the progress dialogs. Enter and Escape do nothing, and a close request before the job
// has ended is refused: only End_Job closes the dialog, since the worker still reports to it until
// then. `grey` paints the light grey background under transparent labels (224, 224, 224); without
// it the dialog keeps the system's colours.
class CExDialog : public QDialog {
    Q_OBJECT
public:
    // The grey under the dialog's controls.
    static QColor Background() { return QColor(224, 224, 224); }

    CExDialog(QWidget* parent, bool grey);

    // The job is over: from now on the dialog may close.
    void Allow_Close() { closable_ = true; }
    bool Closable() const { return closable_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // Every control of the dialog sends its keys through the dialog's filter first.
    void Hold_Keys();
    // A size or position in dialog units (a quarter of the font's average character width, an eighth
    // of its height) in pixels.
    QRect Dialog_Units(int x, int y, int w, int h) const;

private:
    bool closable_ = false;
};

// A progress bar drawn from a frame and a fill of three pictures each (start, middle, end), with its
// percentage (or a format filled with its position) across it; the part of the text over the fill
// changes colour. A slot left empty draws its part plainly: a sunken frame, a solid bar.
class CImageProgressCtrl : public QProgressBar {
    Q_OBJECT
public:
    enum Slot { START = 0, MIDDLE = 1, END = 2 };
    enum Text_Mode { TEXT_NONE = 0, TEXT_PERCENT = 1, TEXT_FORMAT = 2 };

    explicit CImageProgressCtrl(QWidget* parent = nullptr);

    void SetTextMode(int mode);
    void SetFrameBitmap(int slot, int number);
    void SetFillBitmap(int slot, int number);
    void SetTextFormat(const QString& format);
    void SetTextFont(int size, const QString& face);

    // The position, kept within the range (the bar keeps no position outside it).
    void Set_Position(long long position);
    // The share of the range the position has reached: 0 for an empty range.
    double Fraction() const;
    // The same in whole percent, truncated.
    int Percent() const;
    // The text the bar shows across it.
    QString Bar_Text() const;
    // Where the fill is drawn in the control, empty when nothing of it is.
    QRect Fill_Rect() const;

    // The skin of the library's dialogs: percentage text, the frame pictures 1008, 1007 and 1009,
    // and `fill` in all three fill slots.
    void Skin(int fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_[3], fill_[3];
    int text_mode_ = TEXT_PERCENT;
    QString format_ = QStringLiteral("%%d");
    QString face_ = QStringLiteral("MS Sans Serif");
    int size_ = 8;
    QFont font_;

    void Make_Font();
    bool Has_All(const QImage (&pictures)[3]) const;
};
