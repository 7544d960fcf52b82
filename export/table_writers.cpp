#include "export/table_writers.h"
