// A QToolBar that mirrors one toolbar record (platform/toolbar_buttons.h): one action per button,
// carrying the button's identifier, greyed, checked and hidden as the record's state word says. The
// bar redraws itself whenever the record's change counter moves, so the program's toolbar code only
// ever touches the record. Tooltips are asked for at every tooltip request, so a change of language
// shows in the next tooltip without relabelling.
#pragma once

#include "platform/toolbar_buttons.h"

#include <QIcon>
#include <QString>
#include <QTimer>
#include <QToolBar>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;

class Qt_Toolbar : public QToolBar {
    Q_OBJECT
public:
    // The picture of a picture index; the tooltip of a button identifier (empty: no tooltip); what a
    // click does with a button identifier.
    using Picture_Source = std::function<QIcon(std::int32_t picture)>;
    using Tip_Source = std::function<QString(std::int32_t id)>;
    using Click_Sink = std::function<void(std::int32_t id)>;

    Qt_Toolbar(Toolbar_Handle toolbar, const QString& title, QWidget* parent = nullptr);

    void Set_Pictures(Picture_Source pictures);
    void Set_Tips(Tip_Source tips);
    void Set_Click(Click_Sink click);

    // Redraws the bar from its record when the record changed since the last redraw.
    void Sync();

    Toolbar_Handle Handle() const { return toolbar_; }
    // The action of the first button with this identifier, nullptr when there is none.
    QAction* Action_Of(std::int32_t id) const;
    // The tooltip a request on that button would show now.
    QString Tip_Of(std::int32_t id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rebuild();
    void Apply_States();

    Toolbar_Handle toolbar_;
    Picture_Source pictures_;
    Tip_Source tips_;
    Click_Sink click_;
    std::uint64_t drawn_changes_ = ~std::uint64_t{0};
    std::vector<QAction*> actions_; // one per record entry, separators included
    QTimer watch_;
};
