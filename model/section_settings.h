// The section-plane settings of the post view (PST.Cut) and the copy taken of them while the
// section-plane dialog is open. The dialog changes the live settings directly, so that the views
// follow every edit; its opener first saves them into Section_Settings_Saved, and Cancel copies the
// saved record back. (The section-plane dialog knows the record as Section_Plane and the copy as
// Section_Plane_Copy.)
#pragma once

#include "model/post_record.h"

using Section_Settings = PST_Cut_Settings;

// The saved copy: written by the openers of the section-plane dialog, read back on its Cancel.
extern Section_Settings Section_Settings_Saved;

// Copies every field of `from` into `to`: the integers and the reals, bit for bit.
void Section_Settings_Copy(const Section_Settings& from, Section_Settings& to);
