#include "ui/process/forming_texts.h"

#include <gtest/gtest.h>

// Every row of the area tables has its three languages, and no English text has two translations.
TEST(Forming_Texts, Tables_Are_Whole) {
    EXPECT_EQ(Translation_Table_Faults({FORMING_TEXTS_PROCESS, FORMING_TEXTS_CONDITIONS,
                                        FORMING_TEXTS_LIBRARIES, FORMING_TEXTS_TOOLS}),
              "");
}
