// The element type of one step of a 2-D result file, read from the step's mesh block without reading
// its mesh: the answer behind Check_QUELM2D_Q2DSRF_NELTYPE (model/post_view/result_element_type.h),
// which the program installs at start.
//
// The file is read through a reader state of its own (its own directory and record table), so the
// directory, record table and header blocks of the result the post view shows stay loaded. Step s is
// the s-th step of the file (directory entry s + 1, as the step list of the post view numbers them;
// entry 1 is the initial state and has no step).
#pragma once

#include <cstdint>
#include <string_view>

// 1 when the step's mesh block (record-table word 501) has element type word (word 5) 1, the type the
// body import builds; 0 for any other type or no answer. A file that cannot be read (missing, not a
// result, a step outside its directory, a record table or mesh block past its end) answers 0 and logs
// "Check_QUELM2D_Q2DSRF_NELTYPE <path>"; a directory without a step answers 0 without a log line.
std::int32_t Q2DSRF_Step_Element_Type(std::string_view path, std::int32_t step);
