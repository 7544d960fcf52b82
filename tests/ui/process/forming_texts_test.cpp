#include "model/process/process_texts.h"
#include "ui/process/forming_texts.h"

#include <gtest/gtest.h>

// Every row of the area tables has its three languages, and no English text has two translations.
TEST(Forming_Texts, Tables_Are_Whole) {
    EXPECT_EQ(Translation_Table_Faults({FORMING_TEXTS_PROCESS, FORMING_TEXTS_CONDITIONS,
                                        FORMING_TEXTS_LIBRARIES, FORMING_TEXTS_TOOLS}),
              "");
}

// The process records' own table is whole, and a text it shares with the forming tables (the process
// dialog shows both) reads the same in both.
TEST(Forming_Texts, Process_Table_Agrees_With_The_Forming_Tables) {
    EXPECT_EQ(Translation_Table_Faults({PROCESS_TEXTS}), "");
    EXPECT_EQ(Translation_Table_Faults({FORMING_TEXTS_PROCESS, PROCESS_TEXTS}), "");
}
