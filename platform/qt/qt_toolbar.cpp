#include "platform/qt/qt_toolbar.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolTip>

namespace {

// How often the bar compares its record's change counter with the one it drew.
constexpr int WATCH_INTERVAL_MS = 50;

const char* const BUTTON_ID_PROPERTY = "quelm_button_id";

bool State_Enabled(std::int32_t state) {
    return (state & BUTTON_ENABLED) != 0 && (state & BUTTON_INDETERMINATE) == 0;
}

} // namespace

Qt_Toolbar::Qt_Toolbar(Toolbar_Handle toolbar, const QString& title, QWidget* parent)
    : QToolBar(title, parent), toolbar_(toolbar) {
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    watch_.setInterval(WATCH_INTERVAL_MS);
    connect(&watch_, &QTimer::timeout, this, &Qt_Toolbar::Sync);
    watch_.start();
    Sync();
}

void Qt_Toolbar::Set_Pictures(Picture_Source pictures) {
    pictures_ = std::move(pictures);
    // The buttons were drawn without pictures: draw them again.
    if (Toolbar_Exists(toolbar_)) Rebuild();
    drawn_changes_ = ~std::uint64_t{0};
    Sync();
}

void Qt_Toolbar::Set_Tips(Tip_Source tips) { tips_ = std::move(tips); }

void Qt_Toolbar::Set_Click(Click_Sink click) { click_ = std::move(click); }

QAction* Qt_Toolbar::Action_Of(std::int32_t id) const {
    for (QAction* a : actions_)
        if (!a->isSeparator() && a->property(BUTTON_ID_PROPERTY).toInt() == id) return a;
    return nullptr;
}

QString Qt_Toolbar::Tip_Of(std::int32_t id) const { return tips_ ? tips_(id) : QString(); }

void Qt_Toolbar::Sync() {
    if (!Toolbar_Exists(toolbar_)) {
        if (!actions_.empty()) {
            clear();
            actions_.clear();
        }
        return;
    }
    const std::uint64_t changes = Toolbar_Changes(toolbar_);
    if (changes == drawn_changes_) return;
    const int count = Toolbar_Button_Count(toolbar_);
    bool same_layout = static_cast<int>(actions_.size()) == count;
    for (int i = 0; same_layout && i < count; ++i) {
        const Toolbar_Button* b = Toolbar_Button_At(toolbar_, i);
        QAction* a = actions_[static_cast<std::size_t>(i)];
        same_layout = (b->Style == BUTTON_STYLE_SEPARATOR) == a->isSeparator() &&
                      a->property(BUTTON_ID_PROPERTY).toInt() == b->Id;
    }
    if (!same_layout) Rebuild();
    Apply_States();
    drawn_changes_ = changes;
}

void Qt_Toolbar::Rebuild() {
    clear();
    actions_.clear();
    const int count = Toolbar_Button_Count(toolbar_);
    for (int i = 0; i < count; ++i) {
        const Toolbar_Button b = *Toolbar_Button_At(toolbar_, i);
        QAction* a = nullptr;
        if (b.Style == BUTTON_STYLE_SEPARATOR) {
            a = addSeparator();
        } else {
            a = addAction(pictures_ ? pictures_(b.Picture) : QIcon(), Tip_Of(b.Id));
            const std::int32_t id = b.Id;
            connect(a, &QAction::triggered, this, [this, id] {
                if (click_) click_(id);
            });
            if (QWidget* w = widgetForAction(a)) w->installEventFilter(this);
        }
        a->setProperty(BUTTON_ID_PROPERTY, b.Id);
        actions_.push_back(a);
    }
}

void Qt_Toolbar::Apply_States() {
    const int count = std::min<int>(Toolbar_Button_Count(toolbar_), static_cast<int>(actions_.size()));
    for (int i = 0; i < count; ++i) {
        const Toolbar_Button* b = Toolbar_Button_At(toolbar_, i);
        QAction* a = actions_[static_cast<std::size_t>(i)];
        a->setVisible((b->State & BUTTON_HIDDEN) == 0);
        if (a->isSeparator()) continue;
        a->setEnabled(State_Enabled(b->State));
        const bool check = b->Style == BUTTON_STYLE_CHECK || (b->State & BUTTON_CHECKED) != 0;
        a->setCheckable(check);
        if (check) a->setChecked((b->State & BUTTON_CHECKED) != 0);
    }
}

bool Qt_Toolbar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* w = qobject_cast<QWidget*>(watched);
        for (QAction* a : actions_) {
            if (a->isSeparator() || widgetForAction(a) != w) continue;
            const QString text = Tip_Of(a->property(BUTTON_ID_PROPERTY).toInt());
            auto* help = static_cast<QHelpEvent*>(event);
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), text, w);
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}
