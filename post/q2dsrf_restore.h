// The read-back of the shown 2-D result. The reader state of the post view (Q2DSRF_Reader) holds the
// tables of one file and one step; after anything that may have read another file or step through
// it, or that ran while the file could change (a step import), this brings it back to the shown
// result's current step, or empties the post data when the shown file is gone.
#pragma once

// For a shown 2-D result (PST.Kind low half 2 or -2; nothing for another): a missing or unopenable
// file, or one whose directory cannot be read, empties the post data of the step and its stages; a
// current step outside the step list reads nothing; otherwise the tables of the current step are read
// again, and when that fails the body, step-list, iso and section counts become 0 so that nothing of
// another step or file is shown under the shown one's name. The file is closed afterwards.
void Q2DSRF_Restore_Shown_Result();
