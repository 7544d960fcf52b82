// Loop compression of the looping mesher. The loop table only grows while the loops are cut (a cut
// finishes one loop and appends two); when it is about to run out of room the loop construction
// compresses it and starts its passes again. Compression closes every open loop of four nodes (one
// quadrilateral) and of six nodes (by template, unless a corner of 216 degrees or more leaves it to be
// split, as the loop construction does), drops the finished loops, packs the open ones and their
// entries to the front of the table in their old order (loop 1 from entry 1, each next loop right
// after the previous one), and reserves room in the node, quadrilateral, loop and entry lists for
// what the remaining loops will still produce. The counts before and after go to the log.
#pragma once

// Compresses the loop table of Looping. An open loop of fewer than four nodes, or of an odd number of
// nodes, cannot be closed by quadrilaterals: it writes "nList" with its count to the log and stops
// through Fatal_Stop before anything is closed or moved.
void Looping_Compress_Loops();
