// A workspace pane around the list view on a small project, for the tests that drive workspace rows
// through the view: the pane, its view, the row names as the view shows them, and the view's sinks
// cleared after each test.
#pragma once

#include "../qt_test_app.h"

#include "model/records/workspace_rows.h"
#include "model/workspace/workspace_commands.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/workspace/workspace_pane.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace workspace_pane_fixture {

class Pane : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
        pane = std::make_unique<QWidget>();
        new QVBoxLayout(pane.get());
        pane->resize(480, 300);
        view = Workspace_Pane_Create(pane.get());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        pane.reset();
        WSP_Clear_Commands();
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_List_Edit_Label_Sink(nullptr);
        Project::TearDown();
    }

    // Fills the view from the rows added so far and shows the pane.
    void Show() {
        view->List_Model()->Refresh();
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        const Workspace_List_Model* m = view->List_Model();
        for (int r = 0; r < m->rowCount(); ++r) out.push_back(m->index(r, 0).data().toString().toStdString());
        return out;
    }

    std::unique_ptr<QWidget> pane;
    Workspace_List_View* view = nullptr;
};

} // namespace workspace_pane_fixture
