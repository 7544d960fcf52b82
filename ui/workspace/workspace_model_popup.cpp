/*
 * Shows the menu for a model row and runs the picked command on that row. The entry table gives
 * each command a position, and the gaps between positions become separators, so building and
 * labelling must count in the same way. Whether the project is 2D is read from PRJ when the popup
 * opens and decides part of the greying. The install function also connects the core's export and
 * document-closing hooks to the callbacks it is given.
 */
#include "ui/workspace/workspace_model_popup.h"

#include "files/model_export_write.h"
#include "model/bodies/model_export.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/workspace_rows.h"
#include "model/workspace/workspace_commands.h"
#include "model/workspace/workspace_model_commands.h"
#include "ui/workspace/workspace_pane.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <utility>

namespace {

QString Workspace_Model_Popup_Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

} // namespace

void Menu_Popup_WSP_MODL_Texts(QMenu* menu, bool two_d) {
    if (!menu) return;
    const QList<QAction*> actions = menu->actions();
    for (const WSP_MODL_Popup_Entry& e : WSP_MODL_Popup_Entries()) {
        // Positions count separators too, because actions() lists them along with the items.
        if (e.Position >= actions.size()) continue;
        QAction* a = actions[e.Position];
        a->setText(Workspace_Model_Popup_Text(WSP_MODL_Popup_Text(e)));
        // Greying comes after the texts, which enable the item they replace.
        a->setEnabled(!WSP_MODL_Popup_Greyed(e, two_d));
    }
}

// The entries have to come in ascending Position. The counter follows the index of the next
// action, and labelling relies on the two being equal.
std::unique_ptr<QMenu> WSP_MODL_Popup_Build(bool two_d, QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    int position = 0;
    for (const WSP_MODL_Popup_Entry& e : WSP_MODL_Popup_Entries()) {
        // Fills a gap in the table with separators: an entry at Position 3 reached when position
        // is 2 gets one separator at index 2 and then becomes action 3.
        while (position < e.Position) {
            menu->addSeparator();
            ++position;
        }
        QAction* a = menu->addAction(QString());
        a->setData(e.Command);
        ++position;
    }
    Menu_Popup_WSP_MODL_Texts(menu.get(), two_d);
    return menu;
}

std::int32_t Show_Menu_Popup_WSP_MODL(QWidget* owner, std::int32_t& row, const QPoint& global) {
    std::int32_t command = 0;
    {
        // The menu is gone before the command runs.
        const std::unique_ptr<QMenu> menu = WSP_MODL_Popup_Build(PRJ_Type_Is_2D(PRJ.Info.Type), owner);
        // The window is brought to the front before the menu opens, so that the popup belongs to
        // the active window.
        if (owner) owner->activateWindow();
        const QAction* chosen = menu->exec(global);
        // exec returns null when the menu is dismissed. The action belongs to the menu, so its
        // number is read before the block ends and destroys both.
        command = chosen ? chosen->data().toInt() : 0;
    }
    if (command != 0) Menu_Popup_WSP_MODL_Command(row, command);
    return command;
}

void WSP_Model_Popup_Install(std::function<void()> export_dialog,
                             std::function<bool(std::int32_t doc)> close_document) {
    WSP_Set_Command(WSP_Command::Popup, WSP_Row_Family::Model, [](const WSP_Command_Call& call) {
        // A changeable copy, as the popup may move the row; the moved value is not passed back to
        // the pane.
        std::int32_t row = call.Row;
        Show_Menu_Popup_WSP_MODL(Workspace_Pane_View(), row, QPoint(call.X, call.Y));
    });
    WSP_Set_Command(WSP_Command::Properties, WSP_Row_Family::Model,
                    [](const WSP_Command_Call& call) { Open_Dialog_Model_WSP(call.Row); });
    WSP_Set_Command(WSP_Command::Rename, WSP_Row_Family::Model,
                    [](const WSP_Command_Call& call) { WSP_MODL_Edit_Label(call.Row); });
    WSP_Set_Command(WSP_Command::Delete, WSP_Row_Family::Model,
                    [](const WSP_Command_Call& call) { WSP_MODL_Delete(call.Row); });
    // The sink owns the callback through its capture, so it stays usable after this function
    // returns. WSP_MODL_Close_Documents receives the model and uses the callback for the documents
    // to be closed.
    WSP_Set_Model_Documents_Close_Sink([close = std::move(close_document)](std::int32_t model) {
        return WSP_MODL_Close_Documents(model, close);
    });
    Set_Model_Export_Dialog_Hook(std::move(export_dialog));
    Set_Model_Export_Writer(Model_Export_Write_File);
}
