/*
 * Defines the single set of scratch records that its users share.
 */
#include "model/records/project_scratch.h"

PRJ_Scratch_Records PRJ_Scratch;
