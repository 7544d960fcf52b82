// The online pane's case list page: the case list (state image, file, a progress bar, run time, size,
// analysis; one row per case of VEQ_Module) above the four details of the selected case (CaseID,
// Message, Size, Start / End). The cells are those of the contents tables (VEQ_Lists,
// online/core/case_list_contents.h); the page mirrors them whenever Show_Lists is called and draws the
// selection (VEQ_Module.iCase) and the bars itself. A left click selects, a right click opens the
// case popup, and a column border the user drags becomes the columns' weights (widSubItem), which
// the settings keep. Texts from the service are shown as plain text.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QTableView;

// The roles of a case list cell beyond the display text.
constexpr int VEQ_PERCENT_ROLE = Qt::UserRole + 1; // int, column 3: the case's percentage
constexpr int VEQ_STATE_ROLE = Qt::UserRole + 2;   // int, column 3: the case's state code

// The colours of the cells, from the palette when the page is made.
struct VEQ_List_Colours {
    QColor Text = Qt::black;
    QColor Window = Qt::white;
    QColor Selected_Text = Qt::white;
    QColor Selected_Back = QColor(0, 120, 215);
    QColor Face = QColor(240, 240, 240);
};

// The message of the details drawn in this colour unless it is a healthy state's.
constexpr QRgb VEQ_MESSAGE_ALERT = qRgb(210, 30, 30);

class VEQ_Case_List_Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Takes the rows of VEQ_Lists and the cases' bars and selection; only rows that differ are drawn
    // again.
    void Show_Lists();
    void Set_Colours(const VEQ_List_Colours& colours) { colours_ = colours; }

private:
    struct Row {
        std::array<std::string, 7> Text;
        std::int32_t Image = -1;
        std::int32_t Percent = -1; // -1: no bar (a row beyond the cases)
        std::int32_t State = 0;
        bool Selected = false;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows_;
    VEQ_List_Colours colours_;
};

class VEQ_Details_Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void Show_Lists();
    void Set_Colours(const VEQ_List_Colours& colours) { colours_ = colours; }

private:
    std::array<std::string, 4> values_;
    bool alert_ = false; // the message is drawn in the alert colour
    VEQ_List_Colours colours_;
};

class VEQ_Case_List_Page : public QWidget {
public:
    explicit VEQ_Case_List_Page(QWidget* parent = nullptr);

    QTableView* Case_List() const { return cases_; }
    QTableView* Details() const { return details_; }
    VEQ_Case_List_Model* Case_Model() const { return case_model_; }
    VEQ_Details_Model* Details_Model() const { return details_model_; }

    // Mirrors VEQ_Lists and the selection.
    void Show_Lists();
    // Places both lists and gives the case list's columns their widths from the weights.
    void Layout_Lists();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Column_Resized(int section);
    // Height of the details at the bottom of the page for rows of `row` pixels.
    int Details_Height(int row) const;

    QTableView* cases_ = nullptr;
    QTableView* details_ = nullptr;
    VEQ_Case_List_Model* case_model_ = nullptr;
    VEQ_Details_Model* details_model_ = nullptr;
};
