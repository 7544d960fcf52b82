// The section-plane settings of the post view (PST.Cut) and the copy taken of them while the
// section-plane dialog is open. The dialog changes the live settings directly, so that the views
// follow every edit; its opener first saves them into Section_Settings_Saved, and Cancel copies the
// saved record back. (The section-plane dialog knows the record as Section_Plane and the copy as
// Section_Plane_Copy.)
//
// Beside the record the opener saves the slice word (PST.Cut_Word, also PST_Slice_Word), so that
// Cancel can switch the section display off again when it was off before. "Show Only Section Data"
// (PST.Cut_Section_Only) lies outside the record: Cancel keeps its current state.
#pragma once

#include "model/records/post_record.h"

#include <cstdint>

using Section_Settings = PST_Cut_Settings;

// The saved copy: written by the openers of the section-plane dialog, read back on its Cancel.
extern Section_Settings Section_Settings_Saved;
// The slice word as it was when the section-plane dialog was last opened.
extern std::int32_t Section_Slice_Word_Saved;

// Copies every field of `from` into `to`: the integers and the reals, bit for bit.
void Section_Settings_Copy(const Section_Settings& from, Section_Settings& to);
// The section-plane dialog's name of the copy.
inline void Section_Plane_Copy(const Section_Settings& from, Section_Settings& to) {
    Section_Settings_Copy(from, to);
}

// The opener's part before it shows the dialog: saves PST.Cut and the slice word, then switches the
// section display on (low half of the slice word 1, high half kept). True when the display was off,
// so that the caller gives the slice button its "on" picture.
bool Section_Settings_Open();

// The dialog's Cancel: PST.Cut and the slice word back as saved. When the section display was off
// then, the sections are released (CUT_Reset) and the result is false, so that the caller gives the
// slice button its "off" picture; otherwise the plane is recomputed from the saved settings and the
// bodies cut again (Section_Plane_Range), and the result is true.
bool Section_Settings_Cancel();
