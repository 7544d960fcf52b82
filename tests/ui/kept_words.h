// The English words a window shows as its own texts, for the translation checks of the windows that
// keep their texts in English in some languages (tests/shots.h, Expect_Drawn_Translated's `kept`).
#pragma once

#include "tests/shots.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

#include <functional>

namespace kept_words {

enum Own_Texts : unsigned { TEXTS = 1, TIPS = 2 };

// `top`'s and its children's texts (labels, buttons, group titles, tab titles, list entries, headings
// and cells of its lists) when `which` holds TEXTS, and their tips when it holds TIPS.
inline QStringList Own_Texts(const QWidget& top, unsigned which) {
    QStringList words;
    QList<const QWidget*> widgets;
    for (const QWidget* w : top.findChildren<QWidget*>()) widgets << w;
    widgets.prepend(&top);
    auto add = [&](const QString& text) {
        if (!text.isEmpty()) words << text;
    };
    // The cells under `parent`, and the rows under each of them (a tree's branches).
    std::function<void(const QAbstractItemModel*, const QModelIndex&)> add_rows =
        [&](const QAbstractItemModel* m, const QModelIndex& parent) {
            for (int r = 0; r < m->rowCount(parent); ++r)
                for (int c = 0; c < m->columnCount(parent); ++c) {
                    const QModelIndex cell = m->index(r, c, parent);
                    add(cell.data().toString());
                    if (c == 0) add_rows(m, cell);
                }
        };
    auto add_model = [&](const QAbstractItemModel* m) {
        if (!m) return;
        for (int c = 0; c < m->columnCount(); ++c) add(m->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < m->rowCount(); ++r) add(m->headerData(r, Qt::Vertical).toString());
        add_rows(m, QModelIndex());
    };
    if (which & TEXTS) add(top.windowTitle());
    for (const QWidget* w : widgets) {
        if (which & TIPS) add(w->toolTip());
        if (!(which & TEXTS)) continue;
        if (auto* l = qobject_cast<const QLabel*>(w)) add(l->text());
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) add(b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w)) add(g->title());
        if (auto* t = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
        if (auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(c->itemText(i));
        if (auto* v = qobject_cast<const QAbstractItemView*>(w)) add_model(v->model());
    }
    words.removeDuplicates();
    return words;
}

// The English words of Own_Texts(top, which).
inline QStringList Own_English_Words(const QWidget& top, unsigned which) {
    QStringList words;
    for (const QString& text : Own_Texts(top, which)) words += shots::English_Words(shots::Shown_Text(text));
    words.removeDuplicates();
    return words;
}

// The texts of `top` that hold a Chinese or Japanese character: none where its own texts and tips read
// in English or Korean.
inline QStringList Chinese_Or_Japanese_Texts(const QWidget& top) {
    QStringList found;
    for (const QString& text : Own_Texts(top, TEXTS | TIPS))
        for (const QChar c : text)
            if ((c.unicode() >= 0x2E80 && c.unicode() <= 0x30FF) ||
                (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) ||
                (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF)) {
                found << text;
                break;
            }
    return found;
}

// The words `top` keeps in English in `language` when its own texts read in English in every language
// but Korean and its tips in English in every language.
inline QStringList English_But_Korean_Words(const QWidget& top, std::int32_t language) {
    return Own_English_Words(top, language == LANGUAGE_KOREAN ? TIPS : TEXTS | TIPS);
}

} // namespace kept_words
