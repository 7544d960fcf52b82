#include "export/table_writers.h"

// Least form until the history tables land: nothing is written.
void Write_History_Table(Table_Sink&, Table_Form, std::int32_t) {}
