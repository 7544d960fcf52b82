// What a person looks for in the picture of a window, checked on the widgets themselves: every text the
// window shows is drawn with glyphs of an installed font (never the empty box of a missing character),
// no control cuts its text off, and each control with a text has something painted where it stands.
// Save_Shot keeps the picture for a person to look at in the folder QUELM_SCREENSHOTS names
// (scripts/screenshots sets it); without it nothing is written.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStringList>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include "gl/frame_draw.h"
#include "model/post_view/variable_titles.h"
#include "model/shell/shell_settings.h"
#include "ui/common/group_box_style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace shots {

// The five languages of the program's texts, with the tag their pictures carry.
struct Language {
    std::int32_t Index;
    const char* Tag;
};
constexpr Language LANGUAGES[] = {{LANGUAGE_ENGLISH, "en"},
                                  {LANGUAGE_CHINESE_SIMPLIFIED, "zh"},
                                  {LANGUAGE_CHINESE_TRADITIONAL, "tw"},
                                  {LANGUAGE_JAPANESE, "ja"},
                                  {LANGUAGE_KOREAN, "ko"}};

// The Latin font and the taller Japanese one (what the program gets under a Japanese locale), each
// with its interface language, for the tests of what has to stand whole in either.
struct Font_Language {
    const char* Font;
    std::int32_t Language;
    const char* Tag;
};
constexpr Font_Language FONT_LANGUAGES[] = {{"DejaVu Sans", LANGUAGE_ENGLISH, "en"},
                                            {"Noto Sans CJK JP", LANGUAGE_JAPANESE, "ja"}};

// Gives the application the font family of `c` (the rest of `base` kept) and the interface language
// `c` names; false when that family is not the one installed under its name.
inline bool Use_Font_Language(const Font_Language& c, const QFont& base) {
    QFont font = base;
    font.setFamily(c.Font);
    QApplication::setFont(font);
    Language_Index = c.Language;
    return QFontInfo(QApplication::font()).family() == c.Font;
}

// True when the font, with its fallbacks, draws the character with a glyph of its own. The character
// is laid out as the widgets lay out text, so the toolkit's font fallback counts.
inline bool Font_Shows(const QFont& font, char32_t c) {
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) return false;
    for (const QGlyphRun& run : runs) {
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false; // the "missing glyph" box
        if (!run.rawFont().supportsCharacter(static_cast<uint>(c))) return false;
    }
    return true;
}

// The characters of `text` that `font` cannot show, as "U+XXXX" each; empty when all show.
inline std::string Missing_Glyphs(const QFont& font, const QString& text) {
    std::string missing;
    for (char32_t c : text.toUcs4()) {
        if (c < 0x21 || c == 0x7F) continue; // blanks, tabs and line ends draw nothing
        if (Font_Shows(font, c)) continue;
        missing += " U+" + QString::number(static_cast<uint>(c), 16).toUpper().toStdString();
    }
    return missing;
}

// A control's text as it is drawn: "&&" shows one ampersand, a single one marks the mnemonic.
inline QString Shown_Text(QString text) {
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

// The widest line of `text` in `font`, in pixels.
inline int Text_Width(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The grey levels (0 black, 255 white) of the darkest and the lightest pixel in the part `area` of the
// picture.
inline std::pair<int, int> Grey_Range(const QImage& picture, const QRect& area) {
    const QRect inside = area.intersected(picture.rect());
    int darkest = 255, lightest = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    return {darkest, lightest};
}

// True when something stands out in the part `area` of the picture: its lightest and darkest pixels
// differ by a sixth of the grey scale at least, as a text against its background does.
inline bool Painted(const QImage& picture, const QRect& area) {
    const auto [darkest, lightest] = Grey_Range(picture, area);
    return lightest - darkest >= 42;
}

// A text an OpenGL view draws: its bytes, where its letters stand (above the baseline, in the view's
// pixels from the top left), whether its place lay inside the view volume, and the part of the view
// it can show in: its letters are drawn wherever the view has pixels, not only inside the viewport
// the text was placed in.
struct View_Text {
    QString Text;
    QRectF Box;
    bool Valid = false;
    QRect Shown;
};

struct Recorded_Text {
    std::string Text;
    Frame_Text_Drawn Drawn;
};
inline std::vector<Recorded_Text>& Recorded_View_Texts() {
    static std::vector<Recorded_Text> texts;
    return texts;
}
inline void Record_View_Text(const Frame_Text_Drawn& text) {
    Recorded_View_Texts().push_back({std::string(text.Text), text});
}

// The texts `view` draws in one frame, each once: the copies of a halo text around its place are the
// one text, standing in their middle.
inline std::vector<View_Text> View_Texts(QOpenGLWidget& view) {
    Recorded_View_Texts().clear();
    Frame_Set_Text_Recorder(&Record_View_Text);
    const QImage frame = view.grabFramebuffer();
    Frame_Set_Text_Recorder(nullptr);
    const double height = frame.isNull() ? view.height() * view.devicePixelRatioF() : frame.height();
    const double width = frame.isNull() ? view.width() * view.devicePixelRatioF() : frame.width();
    constexpr double HALO = 2.5;    // the widest halo offset of the screen font, and a little
    constexpr double ASCENT = 0.75; // of the font's height, the part above the baseline
    struct Cluster {
        View_Text Text;
        double X = 0, Y = 0;
        int Count = 0;
    };
    std::vector<Cluster> clusters;
    for (const Recorded_Text& r : Recorded_View_Texts()) {
        const Frame_Text_Drawn& d = r.Drawn;
        const QString text = QString::fromStdString(r.Text);
        Cluster* same = nullptr;
        for (Cluster& c : clusters)
            if (c.Text.Text == text && std::fabs(c.X / c.Count - d.X) <= HALO &&
                std::fabs(c.Y / c.Count - d.Y) <= HALO)
                same = &c;
        if (!same) {
            clusters.push_back({});
            same = &clusters.back();
            same->Text.Text = text;
            same->Text.Box = QRectF(0, 0, d.Width, ASCENT * d.Height);
            same->Text.Shown = QRect(0, 0, static_cast<int>(width), static_cast<int>(height));
        }
        same->X += d.X;
        same->Y += d.Y;
        ++same->Count;
        same->Text.Valid = same->Text.Valid || d.Valid;
    }
    std::vector<View_Text> texts;
    for (Cluster& c : clusters) {
        const double baseline = height - c.Y / c.Count;
        c.Text.Box.moveTo(c.X / c.Count, baseline - c.Text.Box.height());
        texts.push_back(c.Text);
    }
    return texts;
}

// Where a group box draws the top line of its frame (a row from its top; -1 with no title or no line
// found) and the rows its title's letters take, read from a picture of a box like it without its
// contents: same title, font, style and size.
struct Group_Rows {
    int Line = -1;
    int Ink_Top = -1, Ink_Bottom = -1;
};
inline Group_Rows Group_Box_Rows(const QGroupBox& group) {
    Group_Rows rows;
    const QString title = Shown_Text(group.title());
    if (title.trimmed().isEmpty() || group.width() < 40 || group.height() < 10) return rows;
    QGroupBox bare(group.title());
    bare.setFont(group.font());
    bare.setFlat(group.isFlat());
    bare.setAlignment(group.alignment());
    if (group.style() != QApplication::style()) bare.setStyle(group.style());
    bare.resize(group.size());
    QImage picture(bare.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    bare.render(&picture);
    // The line: the first row drawn across most of the box beside the title, in another shade than
    // the box's inside.
    const int from = std::min(picture.width() - 8, 12 + Text_Width(group.font(), title)),
              to = picture.width() - 6;
    if (to - from < 10) return rows;
    const int inside = qGray(picture.pixel(picture.width() / 2, picture.height() * 3 / 4));
    for (int y = 0; y < picture.height() / 2 && rows.Line < 0; ++y) {
        int drawn = 0;
        for (int x = from; x < to; ++x) drawn += std::abs(qGray(picture.pixel(x, y)) - inside) > 12;
        if (4 * drawn > 3 * (to - from)) rows.Line = y;
    }
    // The title's letters: dark pixels left of `from`, above the frame's lower half.
    for (int y = 0; y < picture.height() / 2; ++y)
        for (int x = 0; x < from; ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                if (rows.Ink_Top < 0) rows.Ink_Top = y;
                rows.Ink_Bottom = y;
            }
    return rows;
}

// Where the text of a one-line label stands, in its parent's coordinates.
inline QRect Label_Text_Rect(const QLabel& label, const QString& text) {
    const QFontMetrics metrics = label.fontMetrics();
    QRect room =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    int indent = label.indent();
    if (indent < 0) indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignRight)
        room.setRight(room.right() - indent);
    else if (!(align & Qt::AlignHCenter))
        room.setLeft(room.left() + indent);
    const int width = std::min(metrics.size(Qt::TextExpandTabs, text).width(), room.width());
    const int x = align & Qt::AlignRight     ? room.right() + 1 - width
                  : align & Qt::AlignHCenter ? room.left() + (room.width() - width) / 2
                                             : room.left();
    return QRect(label.mapToParent(QPoint(x, room.top())), QSize(width, room.height()));
}

// What a person would find wrong with the texts of `top` as it stands on the screen, one line each
// ("where: what"); empty when nothing is. `top` is shown first.
inline std::string Texts_Not_Drawn(QWidget& top) {
    if (!top.isVisible()) top.show();
    QCoreApplication::processEvents();
    const QImage picture = top.grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    std::string faults;
    auto fault = [&](const QWidget* w, const QString& text, const std::string& what) {
        faults += w->metaObject()->className();
        if (!w->objectName().isEmpty()) faults += " " + w->objectName().toStdString();
        faults += " \"" + text.toStdString() + "\": " + what + "\n";
    };
    auto glyphs = [&](const QWidget* w, const QString& text) {
        const std::string missing = Missing_Glyphs(w->font(), text);
        if (!missing.empty()) fault(w, text, "no glyph for" + missing);
    };
    // Where `w` stands in the picture.
    auto area = [&](const QWidget* w, const QRect& local) {
        const QRect r(w->mapTo(&top, local.topLeft()), local.size());
        return QRect((QPointF(r.topLeft()) * scale).toPoint(), (QSizeF(r.size()) * scale).toSize());
    };
    glyphs(&top, top.windowTitle());
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    for (QWidget* w : widgets) {
        // A person sees neither a hidden control nor one that others cover whole; a window of its
        // own (a submenu, a dialog) is not in this picture.
        // A note's own region is covered whole by its viewport, which shows its text.
        const auto* note_area = qobject_cast<QPlainTextEdit*>(w);
        const QWidget* seen = note_area ? note_area->viewport() : w;
        if (w != &top && (w->isWindow() || !w->isVisibleTo(&top) || seen->visibleRegion().isEmpty()))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QString text = label->text();
            if (Qt::mightBeRichText(text)) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            } else if (label->buddy()) {
                text = Shown_Text(text);
            }
            if (text.trimmed().isEmpty()) continue;
            glyphs(label, text);
            const int needed = label->fontMetrics().size(Qt::TextExpandTabs, text).width();
            if (!label->wordWrap() && needed > label->contentsRect().width())
                fault(label, text,
                      "cut off: " + std::to_string(needed) + " pixels wide in a label of " +
                          std::to_string(label->contentsRect().width()));
            if (!Painted(picture, area(label, label->contentsRect()))) fault(label, text, "nothing drawn");
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString text = Shown_Text(button->text());
            if (text.trimmed().isEmpty()) continue;
            glyphs(button, text);
            const bool box = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
            const int needed = box ? button->sizeHint().width() - 2
                                   : Text_Width(button->font(), text) +
                                         (button->icon().isNull() ? 0 : button->iconSize().width());
            if (needed > button->width()) fault(button, text, "cut off: wider than its button");
            if (!Painted(picture, area(button, button->rect()))) fault(button, text, "nothing drawn");
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            glyphs(group, group->title());
            const QString title = Shown_Text(group->title());
            // The title with the room the program's style leaves before it (2 pixels inside its rect).
            const int title_right =
                qobject_cast<const Group_Box_Title_Style*>(group->style())
                    ? Group_Box_Title_Style::Title_Rect(group->rect(), group->fontMetrics(), group->title())
                              .left() +
                          2 + Text_Width(group->font(), title)
                    : Text_Width(group->font(), title);
            if (title_right > group->width()) fault(group, group->title(), "cut off: wider than its box");
            // The frame's top line clears the title (unless it is broken behind it) and runs through
            // no control placed in the box.
            const Group_Rows rows = Group_Box_Rows(*group);
            if (rows.Line >= 0) {
                const bool broken = qobject_cast<const Group_Box_Title_Style*>(group->style()) != nullptr;
                if (!broken && rows.Ink_Bottom >= rows.Line - 1)
                    fault(group, group->title(), "the title runs into its frame");
                QList<QWidget*> inside = group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
                if (QWidget* parent = group->parentWidget())
                    for (QWidget* sibling :
                         parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                        if (sibling != group && sibling->geometry().intersects(group->geometry()))
                            inside << sibling;
                const int line = group->mapTo(&top, QPoint(0, rows.Line)).y();
                for (const QWidget* c : inside) {
                    if (c->isWindow() || !c->isVisibleTo(&top) || qobject_cast<const QGroupBox*>(c)) continue;
                    const QRect r(c->mapTo(&top, QPoint(0, 0)), c->size());
                    const QRect box(group->mapTo(&top, QPoint(0, 0)), group->size());
                    if (r.top() < line && line < r.bottom() && r.left() < box.right() - 4 &&
                        r.right() > box.left() + 4)
                        fault(group, group->title(),
                              std::string("its frame's top line runs through ") +
                                  c->metaObject()->className() +
                                  (c->objectName().isEmpty() ? "" : " " + c->objectName().toStdString()));
                }
            }
        } else if (auto* gl_view = qobject_cast<QOpenGLWidget*>(w)) {
            // A text the view draws stands whole inside the view's drawing area.
            for (const View_Text& t : View_Texts(*gl_view)) {
                glyphs(gl_view, t.Text);
                if (!t.Valid || t.Text.trimmed().isEmpty()) continue;
                const QRectF area = QRectF(t.Shown).adjusted(-0.5, -0.5, 0.5, 0.5);
                if (!area.contains(t.Box)) fault(gl_view, t.Text, "cut off at the view's edge");
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) glyphs(tabs, Shown_Text(tabs->tabText(i)));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) glyphs(combo, combo->itemText(i));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            glyphs(edit, edit->text());
        } else if (auto* note = qobject_cast<QPlainTextEdit*>(w)) {
            // A read-only note without a scroll bar has to show its whole text.
            const QString text = note->toPlainText();
            glyphs(note, text);
            if (note->isReadOnly() && note->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                !text.trimmed().isEmpty()) {
                // Counted in lines, as a person reads it: a line of a taller fallback font still fits.
                const int margin = static_cast<int>(note->document()->documentMargin());
                const QFontMetrics metrics = note->fontMetrics();
                const QRect room(0, 0, note->viewport()->width() - 2 * margin, 100000);
                const double spacing = std::max(1, metrics.lineSpacing());
                const long lines =
                    std::lround(metrics.boundingRect(room, Qt::TextWordWrap, text).height() / spacing);
                const long shown = std::lround((note->viewport()->height() - 2 * margin) / spacing);
                if (lines > shown)
                    fault(note, text,
                          "cut off: " + std::to_string(lines) + " lines in a note of " +
                              std::to_string(shown));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // A list's heading is read with its list.
            const QAbstractItemModel* model = view->model();
            if (!model || qobject_cast<QHeaderView*>(view)) continue;
            for (int c = 0; c < model->columnCount(); ++c)
                glyphs(view, model->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model->rowCount(); ++r)
                glyphs(view, model->headerData(r, Qt::Vertical).toString());
            // Every cell, and in a tree every item below another. A cell in sight shows its whole
            // text: the room it needs fits the room its column gives it (a cell that runs out of the
            // view's sight is read by scrolling).
            const QRect sight = view->viewport()->rect();
            std::function<void(const QModelIndex&)> cells = [&](const QModelIndex& parent) {
                for (int r = 0; r < model->rowCount(parent); ++r)
                    for (int c = 0; c < model->columnCount(parent); ++c) {
                        const QModelIndex cell = model->index(r, c, parent);
                        const QString text = cell.data().toString();
                        glyphs(view, text);
                        const QRect place = view->visualRect(cell);
                        if (!text.trimmed().isEmpty() && place.isValid() && place.left() >= sight.left() &&
                            place.right() <= sight.right() && place.intersects(sight)) {
                            QStyleOptionViewItem option;
                            option.initFrom(view);
                            option.widget = view;
                            option.rect = place;
                            option.font = view->font();
                            option.fontMetrics = view->fontMetrics();
                            option.decorationSize =
                                view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
                            option.showDecorationSelected = true;
                            const int needed =
                                view->itemDelegateForIndex(cell)->sizeHint(option, cell).width();
                            if (needed > place.width())
                                fault(view, text,
                                      "cut off: " + std::to_string(needed) + " pixels wide in a cell of " +
                                          std::to_string(place.width()));
                        }
                        if (c == 0) cells(cell);
                    }
            };
            cells(QModelIndex());
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            // Greyed items are drawn lighter than every item that can be chosen.
            int darkest_enabled = 0, lightest_greyed = 255;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                const QString text = Shown_Text(action->text());
                glyphs(menu, text);
                if (!menu->isVisible()) continue;
                const QRect item = area(menu, menu->actionGeometry(action));
                if (!Painted(picture, item)) fault(menu, text, "nothing drawn");
                const int darkest = Grey_Range(picture, item).first;
                if (action->isEnabled())
                    darkest_enabled = std::max(darkest_enabled, darkest);
                else
                    lightest_greyed = std::min(lightest_greyed, darkest);
            }
            if (darkest_enabled >= lightest_greyed)
                fault(menu, menu->title(), "a greyed item drawn as dark as one that can be chosen");
        }
    }
    // Texts side by side on one row are read apart: most of a blank of the font at least between them.
    struct Placed {
        const QLabel* Label;
        QString Text;
        QRect Box;
    };
    std::vector<Placed> placed;
    for (QWidget* w : widgets) {
        const auto* label = qobject_cast<QLabel*>(w);
        if (!label || label->wordWrap() || Qt::mightBeRichText(label->text()) || w == &top) continue;
        if (w->isWindow() || !w->isVisibleTo(&top) || w->visibleRegion().isEmpty()) continue;
        const QString text = label->buddy() ? Shown_Text(label->text()) : label->text();
        if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n'))) continue;
        placed.push_back({label, text, Label_Text_Rect(*label, text)});
    }
    for (const Placed& a : placed) {
        const Placed* next = nullptr;
        for (const Placed& b : placed) {
            if (&a == &b || a.Label->parentWidget() != b.Label->parentWidget()) continue;
            const int shared = std::min(a.Box.bottom(), b.Box.bottom()) - std::max(a.Box.top(), b.Box.top());
            if (shared < std::min(a.Box.height(), b.Box.height()) / 2) continue;
            if (b.Box.left() < a.Box.left() || (b.Box.left() == a.Box.left() && &b < &a)) continue;
            if (!next || b.Box.left() < next->Box.left()) next = &b;
        }
        if (!next) continue;
        const int gap = next->Box.left() - (a.Box.right() + 1);
        if (4 * gap < 3 * a.Label->fontMetrics().horizontalAdvance(QLatin1Char(' ')))
            fault(a.Label, a.Text,
                  "runs into \"" + next->Text.toStdString() + "\": " + std::to_string(gap) + " pixels apart");
    }
    return faults;
}

// Words of capitals that are codes, not English: file formats and the solver's file kinds, keys,
// units, coordinate names, the isometric view, a material's grade, the abbreviations the program's
// tables keep in every language (FEA, DOF, VPN, ASCII, RAW) and the names of the program, its online
// service and its maker. Any other word of capitals ("EFFECTIVE STRAIN", "MAX", "LOAD vs. STROKE")
// is English.
inline bool Capitals_Are_A_Code(const QString& word) {
    static const char* const codes[] = {
        "STL", "DXF", "BDF", "CSV",  "TXT",   "DAT",   "HTML", "HTM",  "BMP",   "JPG",   "JPEG",
        "GIF", "AVI", "PNG", "PDF",  "IGES",  "IGS",   "TIF",  "TIFF", "WMF",   "EMF",   "SRF",
        "SIF", "SCF", "ESC", "CTRL", "SHIFT", "ALT",   "SPM",  "RPM",  "PHI",   "THETA", "SCM",
        "FEA", "DOF", "CAD", "ISO",  "TOVK",  "QUELM", "VEQ",  "VPN",  "ASCII", "RAW"};
    for (const char* c : codes)
        if (word == QLatin1String(c)) return true;
    return false;
}

// Words of Latin letters a translated window may show as they stand: units, the short names that
// stay the same in every language, the names of people (the von Mises stress) and codes.
inline bool Word_Stays_In_Every_Language(const QString& word) {
    if (word == QLatin1String("von") || word == QLatin1String("Mises")) return true;
    static const char* const kept[] = {"mm", "sec",  "min",   "rpm",  "deg",   "kgf", "MPa",  "kN",  "Pa",
                                       "Hz", "kW",   "kg",    "ton",  "Ton",   "psi", "inch", "ksi", "lbf",
                                       "lb", "ft",   "Btu",   "cal",  "kcal",  "log", "exp",  "sin", "cos",
                                       "hr", "msec", "Kbyte", "byte", "bytes", "KiB", "MiB",  "GiB", "kgm"};
    for (const char* k : kept)
        if (word == QLatin1String(k)) return true;
    return Capitals_Are_A_Code(word);
}

// The English words of `text`: runs of three Latin letters or more that are not kept in every
// language; a path or a file name (a text with a slash, or a dot between letters) is the user's own.
inline QStringList English_Words(const QString& text) {
    QStringList words;
    if (text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'))) return words;
    QString word;
    auto end_word = [&] {
        if (word.size() >= 3 && !Word_Stays_In_Every_Language(word)) words << word;
        word.clear();
    };
    for (int i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text[i] : QChar();
        if (c.unicode() < 0x80 && c.isLetter()) {
            word += c;
        } else {
            if (c == QLatin1Char('.') && i > 0 && text[i - 1].unicode() < 0x80 &&
                text[i - 1].isLetterOrNumber() && i + 1 < text.size() && text[i + 1].unicode() < 0x80 &&
                text[i + 1].isLetter())
                return {}; // a file name
            end_word();
        }
    }
    return words;
}

// Texts the program's own tables give in English in a translated language too, as it shows them (the
// mnemonic marks and a menu item's key taken off): these are the program's words in that frame.
struct Kept_English {
    const char* Text;
    std::int32_t Languages[4]; // the translated languages that keep it; 0 ends the list early
};
constexpr std::int32_t KEPT_ZH = LANGUAGE_CHINESE_SIMPLIFIED, KEPT_TW = LANGUAGE_CHINESE_TRADITIONAL,
                       KEPT_JA = LANGUAGE_JAPANESE, KEPT_KO = LANGUAGE_KOREAN;
constexpr Kept_English KEPT_ENGLISH[] = {
    // The menus' items.
    {"TOVK &Website", {KEPT_ZH, KEPT_TW, KEPT_KO}},
    {"Axis &Range", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Center Line", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Co&arsener", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Metal &Flow Lines", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Spring &Back Analysis", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Die Structural Analysis", {KEPT_JA}},
    {"Pr&e Window", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Local Remeshing", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&Wireframe", {KEPT_JA}},
    // The document menu's items it never relabels: the same in every language.
    {"&Simulation Result", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}}, // of Import...
    {"&DXF (AutoCAD)", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&STL (STero Lithography)", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&TXT (Text File)", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&DAT (Tecplot)", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"CSV (&Excel)", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Project &Explorer", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&Workspace Window", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&Post Processing", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&Job Manager", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    // The post view's toolbar tips.
    {"Contour: Continuous Fill", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Contour: Banded Fill", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Contour: Line", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"ISO-Surface", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    // The contour button's choices, the same English texts in every language.
    {"Continuous Fill", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Banded Fill", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"ISO &Line", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"ISO &Surface", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Local Min/Max", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Customize...", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Mother Ring: On", {KEPT_ZH, KEPT_TW}},
    {"Mother Ring: Off", {KEPT_ZH, KEPT_TW}},
    // The post pane's porous group: its own texts in Korean only.
    {"Porous", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Relative density", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Volumetric strain rate", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Volumetric strain", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Crack possibility", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    // The job monitor's tab, and its toolbar's labels, drawn in English in every language.
    {"Job Monitor", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Stop", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Pause", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Resume", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Remove", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Move Up", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Move Down", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Setup", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    // The 2-D to 3-D conversion dialog, whose controls read in English but in Korean.
    {"Convert 2D to 3D...", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"2D File Information", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"3D File Information", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Segments && Angle", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Run", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    // The project tree's process entry, and the process-control dialog's caption, page tree and
    // buttons (English but in Korean).
    {"Process Control", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Step", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Set Default", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"I Default", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"R Default", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Advanced", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Remeshing", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Solver", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Cancel", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    // The workspace list's column titles: Korean ones, English in the other languages.
    {"Name", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Note", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Type", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    // Dialogs whose own controls read in English in Chinese and Japanese.
    {"TypeDIES...", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Range", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Vertexes", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Facets", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Corners", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Area", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Volume", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Close", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&AutoShape", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&AutoEdit", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Auto&Layer", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Auto&Grid", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Load", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Press Library", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Press", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"TypeDIES Library", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"HeatWPCS Library", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Zaveduv", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Dwelling / Transfer", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Firction Library", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    // The friction dialog and the heat dialogs' frames and die page.
    {"Friction / Touch Limit...", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Friction Model", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Coulomb Friction", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Constant Shear Friction", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Frictional Coefficient", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Friction Factor", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Touch Limit", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Automatic Generation", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"User Defined", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Workpiece Temperature", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Die Temperature", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Initial Temperature", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Heat Transfer Coefficient to Workpiece", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Ambient Temperature", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Heat Transfer Coefficient to Ambient", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Heat Radiation Coefficient to Ambient", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Analysis", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Advanced", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Advanced...", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Dwelling Time before Forging", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Dwelling Time after Forging", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Transfer Time after Dwelling", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    // The 3-D flow line page; its width and pattern groups in Korean too.
    {"Customize Flow Line...", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Circular Cylinder", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Cube", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Sphere", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Horizontal", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Vertical", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Rotational", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Basic", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Line Width", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&Automatic", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&User Defined...", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Pattern", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&Line", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Line && &Knot", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"&Banded", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    // The point-tracking dialog.
    {"Define Tracking Points", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Pick in Post Window", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Show", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Moving", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Fixed", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Lines", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Graph", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Tracking", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Reset", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"+Multiple", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    // The die-type page and the binder spring dialog; the binder's limits in Korean too.
    {"with Spring", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"with Back Pressing Force vs. Time", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"with Back Pressing Force vs. Distance", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"with Force Limit", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Sliding", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Sticking", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Binder vs. Time", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Binder vs. Distance", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Spring Constant (k)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Preload (F)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Stroke (S)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Force Limit (F)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Drive with No-separation Constraint...", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Drive with No-slip Constraint...", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Time (s)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Distance (mm)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Force (kgf)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Force (N)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Add", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Delete", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"&Insert", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Damping Coefficient (C)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Deformation Exponent (n)", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Automatic", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"User Defined...", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"max. Peneration Depth", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"max. Interfacial Stress", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"max. Peneration Depth && Interfacial Stress", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Friction Library", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Friction & Touch Limit", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    // The library folder browser's title: the same in every language.
    {"Select Folder", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    // The material library's tree root and status text: the same in every language.
    {"Material Library", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Material Library >> Plot", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Friction &&&& Touch Limit", {KEPT_ZH, KEPT_TW, KEPT_JA}}, // the browser's tab shows both ampersands
    {"HeatDIES Library", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Condition", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"TypeDIES", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"DXF Import...", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Open Segments/Arcs:", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    {"Customize Deformation Scale Factor...", {KEPT_ZH, KEPT_TW, KEPT_JA}},
    // The damage models, named after their authors in every language.
    {"Cockroft & Latham Normalized", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Cockroft & Latham", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"McClintock", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Brozzo, Deluca & Rendina", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Oyane, Okimoto & Shima", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
    {"Rice & Tracey", {KEPT_ZH, KEPT_TW, KEPT_JA, KEPT_KO}},
};

// Words the program's tables keep in English inside texts of a translated language: the state after a
// post toolbar tip's name ("重复: Off", "変形: Off").
constexpr Kept_English KEPT_ENGLISH_WORDS[] = {
    {"Off", {KEPT_ZH, KEPT_TW, KEPT_JA}},
};

inline bool Word_Kept_In_Language(const QString& word, std::int32_t language) {
    for (const Kept_English& k : KEPT_ENGLISH_WORDS) {
        if (word != QLatin1String(k.Text)) continue;
        for (std::int32_t l : k.Languages)
            if (l == language && l != LANGUAGE_ENGLISH) return true;
    }
    return false;
}

// Lines the program keeps in English in every language: those of the malformed-file message
// ("severe : STL file is illegal", "file : <path>", "Check on 12 row").
inline bool Line_Kept_In_Every_Language(const QString& line) {
    static const QRegularExpression kept(
        QStringLiteral("^(severe : .+ (file|Library) is illegal|file : .*|Check on \\d+ row)$"));
    return kept.match(line.trimmed()).hasMatch();
}

// The lines of a post-processing view's heading, which read in English in every language: the
// variable's title (the titles' table, or a flow line's or surface's), "TIME: ", "UNIT:  " and
// "DEFORMATION SCALE FACTOR:  " with their values.
inline bool Heading_Line_Kept(const QString& text) {
    static const QRegularExpression values(
        QStringLiteral("^(TIME: \\S+|UNIT:  .*|DEFORMATION SCALE FACTOR:  \\S+|FLOW (LINE|SURFACE): .+)$"));
    if (values.match(text).hasMatch()) return true;
    for (int code = 1; code <= 130; ++code)
        if (const PST_Variable_Title_Row* row = PST_Variable_Title_Of(code))
            if (row->Title && text == QString::fromUtf8(row->Title)) return true;
    return text == QLatin1String("NODAL DISPLACEMENT");
}

inline bool Kept_In_Language(const QString& text, std::int32_t language) {
    if (Line_Kept_In_Every_Language(text)) return true;
    for (const Kept_English& k : KEPT_ENGLISH) {
        if (text.trimmed() != Shown_Text(QString::fromUtf8(k.Text))) continue;
        for (std::int32_t l : k.Languages)
            if (l == language && l != LANGUAGE_ENGLISH) return true;
    }
    return false;
}

// The texts of `top` that a user of a translated frame reads in English, one line each ("where:
// text"); empty in English, in an unknown language, or when every text is translated. Texts the user
// typed (edit fields), `kept` words (names of the user's own things shown) and the texts the
// program's tables keep in English in that language (KEPT_ENGLISH) do not count. Read are the
// window's title, the titles of the document windows inside it, every control's text and tip, every
// cell and heading of a list or tree, the status bar's message, every item of its menu bar and
// popups with their submenus, and the texts its OpenGL views draw.
inline std::string Untranslated_Texts(QWidget& top, const QStringList& kept = {}) {
    if (Language_Index == LANGUAGE_ENGLISH || !Language_Index_Known(Language_Index)) return {};
    if (!top.isVisible()) top.show();
    QCoreApplication::processEvents();
    std::string faults;
    auto check = [&](const QWidget* w, const QString& raw) {
        const QString text = Shown_Text(raw);
        // A text the tables keep may stand on a line of its own (a tip's first line).
        QStringList words;
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]"))))
            if (!Kept_In_Language(line, Language_Index)) words += English_Words(line);
        for (const QString& k : kept) words.removeAll(k);
        words.removeIf([](const QString& w) { return Word_Kept_In_Language(w, Language_Index); });
        if (words.isEmpty()) return;
        faults += w->metaObject()->className();
        if (!w->objectName().isEmpty()) faults += " " + w->objectName().toStdString();
        faults +=
            " \"" + text.toStdString() + "\": English (" + words.join(QLatin1Char(' ')).toStdString() + ")\n";
    };
    // A menu's items and those of its submenus; an item's key ("Ctrl+N" after the tab) is a key's name.
    std::function<void(const QWidget*, const QList<QAction*>&)> items = [&](const QWidget* w,
                                                                            const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            check(w, action->text().section(QLatin1Char('\t'), 0, 0));
            if (QMenu* sub = action->menu()) items(sub, sub->actions());
        }
    };
    // A message box's title is the program's caption, a name in every language.
    if (!qobject_cast<QMessageBox*>(&top)) check(&top, top.windowTitle());
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    for (QWidget* w : widgets) {
        if (w != &top && (w->isWindow() || !w->isVisibleTo(&top))) continue;
        check(w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QString text = label->text();
            if (Qt::mightBeRichText(text)) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
            check(label, text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            check(button, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            check(group, group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) check(tabs, tabs->tabText(i));
        } else if (auto* note = qobject_cast<QPlainTextEdit*>(w)) {
            if (note->isReadOnly()) check(note, note->toPlainText());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->isEditable()) continue;
            for (int i = 0; i < combo->count(); ++i) check(combo, combo->itemText(i));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // A list's heading is read with its list.
            const QAbstractItemModel* model = view->model();
            if (!model || qobject_cast<QHeaderView*>(view)) continue;
            for (int c = 0; c < model->columnCount(); ++c)
                check(view, model->headerData(c, Qt::Horizontal).toString());
            // Every cell that holds no text the user typed, and in a tree every item below another.
            std::function<void(const QModelIndex&)> cells = [&](const QModelIndex& parent) {
                for (int r = 0; r < model->rowCount(parent); ++r)
                    for (int c = 0; c < model->columnCount(parent); ++c) {
                        const QModelIndex cell = model->index(r, c, parent);
                        if (!(model->flags(cell) & Qt::ItemIsEditable)) check(view, cell.data().toString());
                        if (c == 0) cells(cell);
                    }
            };
            cells(QModelIndex());
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            items(menu, menu->actions());
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            items(bar, bar->actions());
        } else if (auto* status = qobject_cast<QStatusBar*>(w)) {
            check(status, status->currentMessage());
        } else if (auto* document = qobject_cast<QMdiSubWindow*>(w)) {
            check(document, document->windowTitle());
        } else if (auto* gl_view = qobject_cast<QOpenGLWidget*>(w)) {
            for (const View_Text& t : View_Texts(*gl_view))
                if (t.Valid && !Heading_Line_Kept(t.Text)) check(gl_view, t.Text);
        }
    }
    return faults;
}

// Keeps `picture` as `name` in the folder QUELM_SCREENSHOTS names; nothing without it.
inline void Save_Picture(const QPixmap& picture, const QString& name) {
    const QByteArray out = qgetenv("QUELM_SCREENSHOTS");
    if (out.isEmpty()) return;
    const QDir folder(QString::fromLocal8Bit(out));
    QDir().mkpath(folder.path());
    const QString file = folder.filePath(name.endsWith(QLatin1String(".png")) ? name : name + ".png");
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

// Keeps the picture of `w` as `name` in the folder QUELM_SCREENSHOTS names; nothing without it.
inline void Save_Shot(QWidget& w, const QString& name) {
    if (qEnvironmentVariableIsEmpty("QUELM_SCREENSHOTS")) return;
    QCoreApplication::processEvents();
    Save_Picture(w.grab(), name);
}

// Checks the texts of `w` as Texts_Not_Drawn does, and that a translated frame shows no English text
// in it (Untranslated_Texts; `kept` the names of the user's own things it shows); keeps its picture
// as `name`.
inline void Expect_Drawn_Translated(QWidget& w, const QString& name, const QStringList& kept = {}) {
    EXPECT_EQ(Untranslated_Texts(w, kept), "") << name.toStdString();
    EXPECT_EQ(Texts_Not_Drawn(w), "") << name.toStdString();
    Save_Shot(w, name);
}
inline void Expect_Drawn_Translated(QWidget& w, const std::string& name, const QStringList& kept = {}) {
    Expect_Drawn_Translated(w, QString::fromStdString(name), kept);
}
inline void Expect_Drawn_Translated(QWidget& w, const char* name, const QStringList& kept = {}) {
    Expect_Drawn_Translated(w, QString::fromUtf8(name), kept);
}

// The same for a window that shows no names of the user's own things.
inline void Expect_Drawn(QWidget& w, const QString& name) { Expect_Drawn_Translated(w, name); }
inline void Expect_Drawn(QWidget& w, const std::string& name) {
    Expect_Drawn_Translated(w, QString::fromStdString(name));
}
inline void Expect_Drawn(QWidget& w, const char* name) {
    Expect_Drawn_Translated(w, QString::fromUtf8(name));
}

// Shows `menu` as a popup, checks its texts as Texts_Not_Drawn and Untranslated_Texts do (`kept` the
// names of the user's own things it shows) and keeps its picture as `name`; then closes it.
inline std::string Menu_Texts_Not_Drawn(QMenu& menu, const QString& name = QString(),
                                        const QStringList& kept = {}) {
    QCursor::setPos(0, 0); // no item under the pointer, so none is highlighted
    menu.popup(QPoint(50, 50));
    if (!QTest::qWaitForWindowExposed(&menu)) return "the popup did not show\n";
    QTest::qWait(50);
    const std::string faults = Untranslated_Texts(menu, kept) + Texts_Not_Drawn(menu);
    if (!name.isEmpty()) Save_Shot(menu, name);
    menu.close();
    return faults;
}

} // namespace shots
