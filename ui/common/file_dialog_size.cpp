#include "ui/common/file_dialog_size.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTreeView>

#include <algorithm>

namespace {

// Room beside a column's text: the cell's margins and, in the heading, the sort arrow.
constexpr int CELL_PADDING = 16;
constexpr int HEADING_PADDING = 28;
// The name column shows names of this many average characters whole.
constexpr int NAME_CHARACTERS = 32;
// Height of the dialog against its width, and the share of the free screen it may take.
constexpr double HEIGHT_PER_WIDTH = 0.62;
constexpr double SCREEN_SHARE = 0.9;

// The widest text a column shows: sizes up to "1023.99 KiB" or "999 bytes", the type of every kind of
// file the program reads or writes, dates in the user's short format.
QStringList Column_Samples(int column) {
    const QLocale locale;
    switch (column) {
    case 1:
        return {locale.formattedDataSize(1023 * 1024 + 1013), locale.formattedDataSize(1023 * 1024 * 1024),
                QStringLiteral("999 bytes")};
    case 2: {
        // The desktop's names of the kinds of file the program reads and writes; its own files are
        // plain text or "<extension> File".
        QStringList types = {QStringLiteral("q3dprj File"), QStringLiteral("q3dsrf File"),
                             QStringLiteral("Folder")};
        const QMimeDatabase kinds;
        for (const char* name :
             {"a.txt", "a.stl", "a.dxf", "a.jpg", "a.gif", "a.bmp", "a.csv", "a.html", "a.dat"})
            types
                << kinds.mimeTypeForFile(QString::fromLatin1(name), QMimeDatabase::MatchExtension).comment();
        return types;
    }
    case 3:
        return {locale.toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
                locale.toString(QDateTime(QDate(2028, 10, 30), QTime(10, 48)), QLocale::ShortFormat)};
    default:
        return {QString(NAME_CHARACTERS, QLatin1Char('n'))};
    }
}

} // namespace

void File_Dialog_Fit(QFileDialog& dialog) {
    QTreeView* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list) return; // the desktop's own dialog sizes itself
    dialog.setViewMode(QFileDialog::Detail);
    QHeaderView* header = list->header();
    const QFontMetrics cells(list->font());
    const QFontMetrics headings(header->font());
    int columns_width = 0;
    for (int column = 0; column < header->count(); ++column) {
        int width = headings.horizontalAdvance(
                        list->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                    HEADING_PADDING;
        for (const QString& sample : Column_Samples(column))
            width = std::max(width, cells.horizontalAdvance(sample) + CELL_PADDING);
        // The name column also takes a file icon.
        if (column == 0) width += list->iconSize().width() + CELL_PADDING;
        width = std::max(width, header->sectionSize(column));
        header->resizeSection(column, width);
        columns_width += width;
    }
    // The side bar shows its places' names whole ("Computer" is longer in some languages).
    if (QListView* side = dialog.findChild<QListView*>(QStringLiteral("sidebar")); side && side->model()) {
        const QFontMetrics places(side->font());
        int widest = 0;
        for (int row = 0; row < side->model()->rowCount(); ++row)
            widest =
                std::max(widest, places.horizontalAdvance(side->model()->index(row, 0).data().toString()));
        if (widest > 0)
            side->setMinimumWidth(
                std::max(side->minimumWidth(),
                         widest + side->iconSize().width() + 2 * CELL_PADDING + 2 * side->frameWidth()));
    }
    // The list takes the dialog's extra width (it stretches beside the side bar): the dialog grows by
    // what the list would lack at its own hinted width.
    const int needed = columns_width + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth();
    QSize size = dialog.sizeHint();
    size.setWidth(size.width() + std::max(0, needed - list->sizeHint().width()));
    size.setHeight(std::max(size.height(), static_cast<int>(size.width() * HEIGHT_PER_WIDTH)));
    if (const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        size = size.boundedTo(QSize(static_cast<int>(free.width() * SCREEN_SHARE),
                                    static_cast<int>(free.height() * SCREEN_SHARE)));
    }
    dialog.resize(size);
}
