// The progress bars of the job lists (the local job monitor and the online pane): a cell filled from
// its left edge to the percentage with a vertical gradient from the bar's colour to black, grey to
// black after it, all green at 100 %, the percentage written in white in the middle. The cell's last
// line stays free, as a grid line.
#pragma once

class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

// `percent` below 0 counts as 0; `text` is the percentage as the list writes it.
void Progress_Bar_Paint(QPainter* painter, const QRect& cell, int percent, const QColor& bar,
                        const QFont& font, const QString& text);
