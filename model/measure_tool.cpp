#include "model/measure_tool.h"

Measure_Record Measure;
