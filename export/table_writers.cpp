#include "export/table_writers.h"

// Least forms until the table writers land: nothing is written.
void Write_PRJ_Geometry(Table_Sink&, bool, Table_Form, std::int32_t) {}
void Write_WSP_Geometry(Table_Sink&, bool, Table_Form, std::int32_t) {}
void Write_PRE_Geometry(Table_Sink&, bool, Table_Form, std::int32_t) {}
void Write_PST_Variable(Table_Sink&, bool, Table_Form) {}
void Write_History_Table(Table_Sink&, Table_Form, std::int32_t) {}
void Write_Window_Table(Table_Sink&, bool, Table_Form, std::int32_t) {}
