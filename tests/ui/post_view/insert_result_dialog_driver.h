// Drives Insert, Model on a result file through the extract-workpiece dialog, for the tests of the
// 2-D and the 3-D step import.
#pragma once

#include "app/insert_model_dialog.h"
#include "model/shell/file_names.h"
#include "ui/post_view/extract_step_dialog.h"

#include <QApplication>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Runs Insert, Model (insert-model table entry 4) and lets `act` drive the extract dialog once it
// shows; false when no dialog showed.
inline bool Insert_Result_Run_Dialog(const std::function<void(Extract_Step_Dialog&)>& act) {
    bool shown = false;
    QTimer::singleShot(0, [act, &shown] {
        auto* dialog = qobject_cast<Extract_Step_Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        act(*dialog);
        // A dialog that `act` failed to close would block the test.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->done(0);
        }
    });
    File_Names.File_Kind = 4;
    Insert_Model_Dialog();
    return shown;
}

// The dialog's rows, each its cells joined by blanks ("-" for a missing cell).
inline std::vector<std::string> Insert_Result_Row_Texts(const QTableWidget& list) {
    std::vector<std::string> out;
    for (int r = 0; r < list.rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < list.columnCount(); ++c)
            row += (c ? " " : "") + (list.item(r, c) ? list.item(r, c)->text().toStdString() : "-");
        out.push_back(row);
    }
    return out;
}
