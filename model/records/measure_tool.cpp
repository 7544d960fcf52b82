/*
 * Holds the program's single measuring record, which starts with no points set.
 */
#include "model/records/measure_tool.h"

Measure_Record Measure;
