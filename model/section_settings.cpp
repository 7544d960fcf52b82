#include "model/section_settings.h"

#include <type_traits>

static_assert(std::is_trivially_copyable_v<Section_Settings>, "the settings are copied as plain data");

Section_Settings Section_Settings_Saved;

void Section_Settings_Copy(const Section_Settings& from, Section_Settings& to) { to = from; }
