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
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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
            if (Text_Width(group->font(), Shown_Text(group->title())) > group->width())
                fault(group, group->title(), "cut off: wider than its box");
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
            const QAbstractItemModel* model = view->model();
            if (!model) continue;
            for (int c = 0; c < model->columnCount(); ++c)
                glyphs(view, model->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model->rowCount(); ++r)
                glyphs(view, model->headerData(r, Qt::Vertical).toString());
            // Every cell, and in a tree every item below another.
            std::function<void(const QModelIndex&)> cells = [&](const QModelIndex& parent) {
                for (int r = 0; r < model->rowCount(parent); ++r)
                    for (int c = 0; c < model->columnCount(parent); ++c) {
                        const QModelIndex cell = model->index(r, c, parent);
                        glyphs(view, cell.data().toString());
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
    return faults;
}

// Words of Latin letters a translated window may show as they stand: units, and the short names that
// stay the same in every language. A word of capitals alone (a format, a code, "OK") always may.
inline bool Word_Stays_In_Every_Language(const QString& word) {
    static const char* const kept[] = {"mm",  "sec", "min", "rpm", "deg",  "kgf",   "MPa",  "kN",
                                       "Pa",  "Hz",  "kW",  "kg",  "ton",  "Ton",   "psi",  "inch",
                                       "ksi", "lbf", "lb",  "ft",  "Btu",  "cal",   "kcal", "log",
                                       "exp", "sin", "cos", "hr",  "msec", "Kbyte", "byte", "kgm"};
    for (const char* k : kept)
        if (word == QLatin1String(k)) return true;
    return word == word.toUpper();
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

// The texts of `top` that a user of a translated frame reads in English, one line each ("where:
// text"); empty in English, in an unknown language, or when every text is translated. Texts the user
// typed (edit fields) and `kept` words (names of the user's own things shown) do not count.
inline std::string Untranslated_Texts(QWidget& top, const QStringList& kept = {}) {
    if (Language_Index == LANGUAGE_ENGLISH || !Language_Index_Known(Language_Index)) return {};
    if (!top.isVisible()) top.show();
    QCoreApplication::processEvents();
    std::string faults;
    auto check = [&](const QWidget* w, const QString& raw) {
        const QString text = Shown_Text(raw);
        QStringList words = English_Words(text);
        for (const QString& k : kept) words.removeAll(k);
        if (words.isEmpty()) return;
        faults += w->metaObject()->className();
        if (!w->objectName().isEmpty()) faults += " " + w->objectName().toStdString();
        faults +=
            " \"" + text.toStdString() + "\": English (" + words.join(QLatin1Char(' ')).toStdString() + ")\n";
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
            const QAbstractItemModel* model = view->model();
            if (!model) continue;
            for (int c = 0; c < model->columnCount(); ++c)
                check(view, model->headerData(c, Qt::Horizontal).toString());
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) check(menu, action->text());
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

// Shows `menu` as a popup, checks its texts as Texts_Not_Drawn does and keeps its picture as `name`;
// then closes it.
inline std::string Menu_Texts_Not_Drawn(QMenu& menu, const QString& name = QString()) {
    QCursor::setPos(0, 0); // no item under the pointer, so none is highlighted
    menu.popup(QPoint(50, 50));
    if (!QTest::qWaitForWindowExposed(&menu)) return "the popup did not show\n";
    QTest::qWait(50);
    const std::string faults = Texts_Not_Drawn(menu);
    if (!name.isEmpty()) Save_Shot(menu, name);
    menu.close();
    return faults;
}

} // namespace shots
