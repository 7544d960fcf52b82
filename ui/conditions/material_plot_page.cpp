#include "ui/conditions/material_plot_page.h"
#include "ui/common/pixel_format.h"

#include "gl/gl_state.h"
#include "gl/view_render.h"
#include "model/process/forming_commit.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/glyph_source.h"
#include "platform/qt/qt_glyphs.h"
#include "ui/process/forming_page_common.h"

#include <QLabel>
#include <QListWidget>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QResizeEvent>

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace {

Window_Key Key_Of(const QObject* object) { return reinterpret_cast<Window_Key>(object); }

// The labels over the two lists, by Language_Index (1 and unknown languages show the English texts).
struct Plot_Labels {
    const char* temperature;
    const char* strain;
    const char* strain_rate;
};
constexpr Plot_Labels LABELS[6] = {
    {" Temp. (°C)", " Strain (  )", " Strain rate (/s)"},
    {" Temp. (°C)", " Strain (  )", " Strain rate (/s)"},
    {" 温度 (°C)", " 应变 (  )", " 应变速率 (/s)"},
    {" 溫度 (°C)", " 應變 (  )", " 應變速率 (/s)"},
    {" 温度 (°C)", " ひずみ (  )", " ひずみ速度 (/s)"},
    {" 온도 (°C)", " 변형률 (  )", " 변형률속도 (/s)"},
};

const Plot_Labels& Material_Plot_Page_Labels() {
    return Language_Index_Known(Language_Index) ? LABELS[Language_Index] : LABELS[LANGUAGE_ENGLISH];
}

int Blocks(std::int32_t n) { return std::clamp<std::int32_t>(n, 0, MATERIAL_FLOW_ROWS_MAX); }

// Element k (from 1) of the flow table; 0 outside it.
double Table(const Material& m, int k) {
    return k >= 1 && k <= MATERIAL_FLOW_TABLE_SIZE ? m.FlowTable[k - 1] : 0.0;
}

// What the two lists of a model show: the temperature of each temperature block and the strain (or
// strain rate) of each strain block. A table model's temperature blocks are its rows taken ME at a
// time (one at a time when ME is 0).
struct Plot_Rows {
    bool lists = false;   // the temperature label and list are shown
    bool strains = false; // the strain label and list too
    bool rate = false;    // the second list holds strain rates
    std::vector<double> temperature, strain;
};

Plot_Rows Rows_Of(const Material& m) {
    Plot_Rows r;
    const int code = m.PlasticityModel;
    const int mt = Blocks(m.MT), me = Blocks(m.ME);
    if (code == 5 || code == 9) {
        r.lists = r.strains = true;
        for (int i = 1; i <= mt; ++i) r.temperature.push_back(Table(m, 10 + i));
        for (int j = 1; j <= me; ++j) r.strain.push_back(Table(m, 30 + j));
    } else if (code == 6 || code == 7 || code == 13 || code == 16) {
        r.lists = true;
        r.strains = code != 7;
        r.rate = code == 13;
        const int width = code == 6 ? 6 : 4;
        const int column = code == 7 ? 1 : 2; // of the temperature
        const int rows = std::clamp(m.nRow, 0, MATERIAL_FLOW_TABLE_SIZE / width);
        const int block = std::max(m.ME, 1);
        const int blocks = std::min((rows + block - 1) / block, MATERIAL_FLOW_ROWS_MAX);
        for (int k = 1; k <= blocks; ++k) r.temperature.push_back(Table(m, (k - 1) * block * width + column));
        if (r.strains)
            for (int j = 1; j <= me; ++j) r.strain.push_back(Table(m, (j - 1) * width + 1));
    }
    return r;
}

void Fill_List(QListWidget* list, const std::vector<double>& values, Qt::Alignment alignment) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (double v : values) {
        auto* item = new QListWidgetItem(QString::fromStdString(Forming_Real_Text(v, 4)), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setTextAlignment(alignment | Qt::AlignVCenter);
    }
}

} // namespace

Material_Plot_Graph::Material_Plot_Graph(int kind, QWidget* parent) : QOpenGLWidget(parent), kind_(kind) {
    // Without a drawing surface of the program's format the graph is never shown, so it makes no
    // context; the check has said why.
    if (!Pixel_Format_Set()) hide();
    if (!Glyph_Source_Installed()) Qt_Glyphs_Install();
}

Material_Plot_Graph::~Material_Plot_Graph() {
    if (const std::int32_t id = Record()) MDI_Delete(MDI.MDI_Table, id, id);
}

std::int32_t Material_Plot_Graph::Record() const {
    for (std::int32_t id = 1; id <= MDI.MDI_Table.Count(); ++id)
        if (MDI.MDI_Table(id).hWnd == Key_Of(this)) return id;
    return 0;
}

void Material_Plot_Graph::Fit_Record() {
    const std::int32_t id = Record();
    if (id == 0) return;
    Window_View& v = MDI.MDI_Table(id);
    const int w = static_cast<int>(width() * devicePixelRatioF());
    const int h = static_cast<int>(height() * devicePixelRatioF());
    const std::int32_t area[4] = {0, 0, w, h};
    std::copy(area, area + 4, v.Client_Area);
    std::copy(area, area + 4, v.Viewport);
}

void Material_Plot_Graph::initializeGL() {
    // The record comes with the context; a context made again (the graph moved to another window)
    // keeps it.
    std::int32_t id = Record();
    if (id == 0) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        id = MDI.nMDI;
        Window_View& v = MDI.MDI_Table(id);
        v.Kind = kind_;
        v.hWnd = Key_Of(this);
    }
    MDI.MDI_Table(id).hGLRC = Key_Of(context());
    Fit_Record();
    GL_Set_Default_State(id, 0);
}

void Material_Plot_Graph::resizeGL(int, int) { Fit_Record(); }

void Material_Plot_Graph::paintGL() {
    const std::int32_t id = Record();
    if (id == 0) {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    Fit_Record();
    View_Render(id);
}

Material_Plot_Page::Material_Plot_Page(Material& record, int kind, QWidget* parent)
    : QWidget(parent), record_(record), kind_(kind) {
    graph_ = new Material_Plot_Graph(kind, this);
    temperature_label_ = new QLabel(Forming_Text("  Temperature [C]", "  온도 [C]"), this);
    strain_label_ = new QLabel(Forming_Text("  Strain/Strain Rate [  ]", "  변형률/변형률속도 [  ]"), this);
    temperature_list_ = new QListWidget(this);
    strain_list_ = new QListWidget(this);
    for (QListWidget* list : {temperature_list_, strain_list_}) {
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setSortingEnabled(false);
        connect(list, &QListWidget::itemChanged, this, [this, list] { Rows_Checked(list); });
    }
    const QWidget* controls[5] = {graph_, temperature_label_, strain_label_, temperature_list_, strain_list_};
    for (int k = 0; k < 5; ++k) record_.PlotHandles[k] = Key_Of(controls[k]);
    // The fill shows what the record's model needs.
    for (QWidget* w : {static_cast<QWidget*>(temperature_label_), static_cast<QWidget*>(strain_label_),
                       static_cast<QWidget*>(temperature_list_), static_cast<QWidget*>(strain_list_)})
        w->hide();
    Lay_Out();
}

Material_Plot_Page::~Material_Plot_Page() {
    const QWidget* controls[5] = {graph_, temperature_label_, strain_label_, temperature_list_, strain_list_};
    for (int k = 0; k < 5; ++k)
        if (record_.PlotHandles[k] == Key_Of(controls[k])) record_.PlotHandles[k] = 0;
}

void Material_Plot_Page::Fill() {
    setUpdatesEnabled(false);
    const Plot_Rows rows = Rows_Of(record_);
    if (rows.lists) {
        const Plot_Labels& labels = Material_Plot_Page_Labels();
        temperature_label_->setText(QString::fromUtf8(labels.temperature));
        strain_label_->setText(QString::fromUtf8(rows.rate ? labels.strain_rate : labels.strain));
        const Qt::Alignment alignment = kind_ == MDI_KIND_GRAPH_FIRST ? Qt::AlignLeft : Qt::AlignRight;
        Fill_List(temperature_list_, rows.temperature, alignment);
        Fill_List(strain_list_, rows.strain, alignment);
    }
    temperature_label_->setVisible(rows.lists);
    temperature_list_->setVisible(rows.lists);
    strain_label_->setVisible(rows.strains);
    strain_list_->setVisible(rows.strains);
    // Every block of the record is drawn after a fill.
    std::fill_n(record_.CurveOnMT, Blocks(record_.MT), 1);
    std::fill_n(record_.CurveOnME, Blocks(record_.ME), 1);
    setUpdatesEnabled(true);
    graph_->update();
}

void Material_Plot_Page::Rows_Checked(QListWidget* list) {
    const bool temperatures = list == temperature_list_;
    std::int32_t* flags = temperatures ? record_.CurveOnMT : record_.CurveOnME;
    std::fill_n(flags, Blocks(temperatures ? record_.MT : record_.ME), 0);
    const int n = std::min(list->count(), MATERIAL_FLOW_ROWS_MAX);
    for (int r = 0; r < n; ++r)
        if (list->item(r)->checkState() == Qt::Checked) flags[r] = 1;
    graph_->update();
}

void Material_Plot_Page::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Lay_Out();
}

void Material_Plot_Page::Lay_Out() {
    const int w = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
    const int h = Menu_Height > 0 ? Menu_Height : 21;
    const int width = this->width(), height = this->height();
    const int lh = std::max((height - 2 * h - 5) / 2, 0);
    const int x = width - w;
    graph_->setGeometry(0, 0, std::max(x - 3, 1), std::max(height, 1));
    temperature_label_->setGeometry(x, 0, w, h);
    temperature_list_->setGeometry(x, h, w, lh);
    strain_label_->setGeometry(x, h + lh + 5, w, h);
    strain_list_->setGeometry(x, lh + 2 * h + 5, w, lh);
}
