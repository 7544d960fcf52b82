/*
 * Brackets the section-plane dialog: opening stores the live record and the slice word, and
 * cancelling writes both back, then either releases the sections or cuts the bodies again.
 */
#include "model/post_view/section_settings.h"

#include "model/post_view/section_plane_range.h"
#include "model/records/cutting_planes.h"

#include <type_traits>

static_assert(std::is_trivially_copyable_v<Section_Settings>, "the settings are copied as plain data");

Section_Settings Section_Settings_Saved;
std::int32_t Section_Slice_Word_Saved = 0;

void Section_Settings_Copy(const Section_Settings& from, Section_Settings& to) { to = from; }

bool Section_Settings_Open() {
    Section_Plane_Copy(PST.Cut, Section_Settings_Saved);
    Section_Slice_Word_Saved = PST.Cut_Word;
    // Read before the next line sets the low half to 1; read after it, this would be false every
    // time.
    const bool was_off = Model_Word_Low(PST.Cut_Word) == 0;
    PST.Cut_Word = Model_Word(1, Model_Word_High(PST.Cut_Word));
    return was_off;
}

bool Section_Settings_Cancel() {
    Section_Plane_Copy(Section_Settings_Saved, PST.Cut);
    PST.Cut_Word = Section_Slice_Word_Saved;
    if (Model_Word_Low(PST.Cut_Word) == 0) {
        CUT_Reset(CUT);
        return false;
    }
    Section_Plane_Range();
    return true;
}
