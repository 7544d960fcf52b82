// The flow-curve plot page: the curves of one material in a graph, with the lists of its temperature
// and strain blocks whose curves are drawn.
//
// The graph is a document window of its own kind (20, 21 or 22) in MDI_Table: once its OpenGL
// context exists the page appends a record (the four words after the kind 0, the graph as its
// window, client area and viewport the graph's size in device pixels) and paints it through
// View_Render, which draws the record that the kind selects (gl/graph_draw.h). The page finds its
// record by the graph's key and removes it when it goes.
//
// The two lists have a check box per row: checking and unchecking set the record's CurveOnMT and
// CurveOnME flags and redraw the graph. Their texts are aligned left in the library browser (kind
// 20) and right in the property dialogs. The controls keep the layout of the page's size rule: the
// graph on the left over the whole height, the labels and lists in a column of the dialogs' cell
// width W (Dialog_Placement.W) on the right, each label one row (Menu_Height) high.
#pragma once

#include "model/records/library_records.h"

#include <QOpenGLWidget>
#include <QWidget>

#include <cstdint>

class QLabel;
class QListWidget;
class QListWidgetItem;
class Material_Plot_Page;

// The graph control of a plot page.
class Material_Plot_Graph : public QOpenGLWidget {
public:
    Material_Plot_Graph(int kind, QWidget* parent);
    ~Material_Plot_Graph() override;
    // The graph's record number in MDI_Table, 0 while it has none.
    std::int32_t Record() const;

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void Fit_Record();
    int kind_;
};

class Material_Plot_Page : public QWidget {
    Q_OBJECT
public:
    // `kind` is the window kind of its graph: 20 the library browser's (LIB.Material), 21 the project
    // material dialog's (PRJ_Material_Work), 22 the workspace material dialog's (WSP_Material_Work).
    Material_Plot_Page(Material& record, int kind, QWidget* parent = nullptr);
    ~Material_Plot_Page() override;
    // Shows the record's blocks in the lists, selects them all and redraws the graph.
    void Fill();

    // The controls, in the order of the record's PlotHandles.
    Material_Plot_Graph* Graph() const { return graph_; }
    QLabel* Temperature_Label() const { return temperature_label_; }
    QLabel* Strain_Label() const { return strain_label_; }
    QListWidget* Temperature_List() const { return temperature_list_; }
    QListWidget* Strain_List() const { return strain_list_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Lay_Out();
    // A row's check box changed: the list's flags follow its checked rows.
    void Rows_Checked(QListWidget* list);

    Material& record_;
    int kind_;
    Material_Plot_Graph* graph_ = nullptr;
    QLabel* temperature_label_ = nullptr;
    QLabel* strain_label_ = nullptr;
    QListWidget* temperature_list_ = nullptr;
    QListWidget* strain_list_ = nullptr;
};
