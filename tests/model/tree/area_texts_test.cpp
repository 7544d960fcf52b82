#include "model/bodies/bodies_texts.h"
#include "model/dxf/dxf_texts.h"
#include "model/tree/tree_texts.h"
#include "model/workspace/workspace_texts.h"

#include <gtest/gtest.h>

// Every row of the drawing, body, tree and workspace tables has its three languages, and no English
// text has two translations across them.
TEST(Area_Texts, TablesAreWhole) {
    EXPECT_EQ(Translation_Table_Faults({DXF_TEXTS, BODIES_TEXTS, TREE_TEXTS, WORKSPACE_TEXTS}), "");
}
