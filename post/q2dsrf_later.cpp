/*
 * Holds one set of installed readers and forwards each call to its member, doing nothing while
 * that member is empty.
 */
#include "post/q2dsrf_later.h"

#include "platform/hook_registry.h"

#include <utility>

namespace {

Q2DSRF_Later_Readers Q2DSRF_Later;

// Reports whether all four readers are set, and empties the whole set on reset.
const Hook_Registration Q2DSRF_Set_Later_Readers_Registration(
    "Q2DSRF_Set_Later_Readers",
    [] {
        return Hooks_Set(Q2DSRF_Later.Flow_Lines, Q2DSRF_Later.Contact_Flags, Q2DSRF_Later.History,
                         Q2DSRF_Later.Tracking_Update);
    },
    [] { Q2DSRF_Later = {}; });

} // namespace

// Hands back the previous set, so a caller can install its own for a while and restore the old
// one.
Q2DSRF_Later_Readers Q2DSRF_Set_Later_Readers(Q2DSRF_Later_Readers readers) {
    return std::exchange(Q2DSRF_Later, std::move(readers));
}

void Q2DSRF_Read_Flow_Lines(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    if (Q2DSRF_Later.Flow_Lines) Q2DSRF_Later.Flow_Lines(unit, a, b);
}

void Q2DSRF_Contact_Flag_Passes() {
    if (Q2DSRF_Later.Contact_Flags) Q2DSRF_Later.Contact_Flags();
}

void Q2DSRF_Read_History(Q2DSRF_Unit& unit, std::int32_t code) {
    // Both ends of the range count as history codes.
    if (code >= 115 && code <= 123 && Q2DSRF_Later.History) Q2DSRF_Later.History(unit, code);
}

void Tracking_Update_Step_2D() {
    if (Q2DSRF_Later.Tracking_Update) Q2DSRF_Later.Tracking_Update();
}
