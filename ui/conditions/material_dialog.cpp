#include "ui/conditions/material_dialog.h"

#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/dialog_columns.h"
#include "ui/common/inplace_grid.h"
#include "ui/common/screen_place.h"
#include "ui/conditions/material_elastic_page.h"
#include "ui/conditions/material_heat_page.h"
#include "ui/conditions/material_plastic_page.h"
#include "ui/conditions/material_plot_page.h"

#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

QString Material_Dialog_Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

int Material_Dialog_Cell_Width() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Material_Dialog_Row_Height() { return Menu_Height > 0 ? Menu_Height : 21; }

} // namespace

Material_Property_Dialog::Material_Property_Dialog(const Material_Dialog_Instance& instance, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      instance_(instance) {
    setObjectName(QStringLiteral("Dialog_Material"));
    setModal(true);
    if (Menu_Height < 1) Setup_Menu_Height();
    Material& work = *instance_.Work;
    const int w = Material_Dialog_Cell_Width(), h = Material_Dialog_Row_Height();

    const Material_Dialog_Words& words = Material_Dialog_Words_Of(Language_Index);
    setWindowTitle(Material_Dialog_Text(words.Caption));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Material_Page_Windows"));
    ok_ = new QPushButton(Material_Dialog_Text(words.OK), this);
    ok_->setObjectName(QStringLiteral("Material_OK"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(Material_Dialog_Text(words.Cancel), this);
    cancel_->setObjectName(QStringLiteral("Material_Cancel"));
    cancel_->setAutoDefault(false);
    ok_->setMinimumSize(w, h);
    cancel_->setMinimumSize(w + 10, h); // ten pixels wider than OK
    connect(ok_, &QPushButton::clicked, this, &Material_Property_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &Material_Property_Dialog::reject);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(5, 5, 5, 5);
    all->setSpacing(5);
    all->addWidget(tabs_, 1);
    all->addLayout(Touching_Buttons(ok_, cancel_));

    // The four pages once, in tab order; switching only hides and shows them.
    {
        const QSignalBlocker quiet(tabs_);
        elastic_ = new Material_Elastic_Page(work, instance_.Unit_System, tabs_);
        plastic_ = new Material_Plastic_Page(work, instance_.Unit_System, tabs_);
        heat_ = new Material_Heat_Page(work, tabs_);
        plot_ = new Material_Plot_Page(work, instance_.Plot_Kind, tabs_);
        QWidget* pages[MATERIAL_PAGE_COUNT] = {elastic_, plastic_, heat_, plot_};
        for (int k = 0; k < MATERIAL_PAGE_COUNT; ++k)
            tabs_->addTab(pages[k], Material_Dialog_Text(words.Tabs[static_cast<std::size_t>(k)]));
        tabs_->setCurrentIndex(MATERIAL_PAGE_FIRST);
    }
    connect(tabs_, &QTabWidget::currentChanged, this, &Material_Property_Dialog::Page_Switch);

    // The first switch runs with the Plastic page as both pages: it is read back once, which brings
    // the record to the pool's units before the user acts.
    current_ = previous_ = MATERIAL_PAGE_FIRST;
    Page_Switch(MATERIAL_PAGE_FIRST);
    // The Elastic page was filled before that conversion: it shows the converted values, or its first
    // read-back would put the values of the old unit system back.
    elastic_->Fill();
}

bool Material_Property_Dialog::Read_Back(int page) {
    switch (Material_Page_Reads_Back(page) ? page : -1) {
    case MATERIAL_PAGE_ELASTIC:
        return elastic_->Read_Back();
    case MATERIAL_PAGE_PLASTIC:
        return plastic_->Read_Back();
    case MATERIAL_PAGE_HEAT:
        heat_->Read_Back();
        return true;
    default:
        return true;
    }
}

void Material_Property_Dialog::Page_Switch(int selected) {
    previous_ = current_;
    current_ = selected;
    if (!Read_Back(previous_)) {
        // A refused box keeps its page in front, the focus on the box, until it is mended.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(previous_);
        current_ = previous_;
        return;
    }
    Set_Status_Text(std::string(Material_Page_Status(current_)));
    if (current_ == MATERIAL_PAGE_PLOT) plot_->Fill();
}

void Material_Property_Dialog::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        // 7w + 45 by 22h + 40 pixels, or what the pages need when more; the user can't resize it.
        const QSize wanted(7 * Material_Dialog_Cell_Width() + 45, 22 * Material_Dialog_Row_Height() + 40);
        setFixedSize(wanted.expandedTo(minimumSizeHint()));
        Move_To_Last_Dialog_Place(this);
        Keep_On_Screen(this);
    }
    QDialog::showEvent(event);
}

void Material_Property_Dialog::accept() {
    if (closed_) return;
    // A table cell still in edit belongs to its page's values.
    Cell_Editor_Commit();
    for (int page : {MATERIAL_PAGE_ELASTIC, MATERIAL_PAGE_PLASTIC, MATERIAL_PAGE_HEAT}) {
        if (Read_Back(page)) continue;
        // The refused box's page comes to the front; the dialog stays open.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(page);
        previous_ = current_ = page;
        return;
    }
    Close_Frame();
    done(1);
}

void Material_Property_Dialog::reject() {
    if (closed_) return;
    Close_Frame();
    done(0);
}

void Material_Property_Dialog::Close_Frame() {
    closed_ = true;
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
}

int Material_Dialog_Run(const Material_Dialog_Instance& instance, QWidget* owner) {
    if (instance.Work == nullptr) return 0;
    int result = 0;
    {
        Material_Property_Dialog dialog(instance, owner);
        result = dialog.exec() == 1 ? 1 : 0;
    }
    if (instance.Reactivate) instance.Reactivate();
    return result;
}
