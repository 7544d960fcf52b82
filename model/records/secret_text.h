// A fixed-length text that holds a credential. It behaves as Fixed_Text, but every copy overwrites
// all of its bytes when it is destroyed, and Secret_Wipe empties it by overwriting every byte first,
// so that a password does not linger in memory after a reset or at exit. Credentials never go to the
// log: nothing that takes a Secret_Text writes it there.
#pragma once

#include "base/typed_array.h"

#include <cstddef>
#include <string.h>

template <std::size_t L> struct Secret_Text : Fixed_Text<L> {
    Secret_Text() = default;
    explicit Secret_Text(std::string_view text) : Fixed_Text<L>(text) {}
    Secret_Text(const Secret_Text&) = default;
    Secret_Text& operator=(const Secret_Text&) = default;
    ~Secret_Text() { explicit_bzero(this->C, L); }
};

// Overwrites every byte of the text (in a way the compiler may not drop), then leaves the empty
// text: NUL followed by blanks.
template <std::size_t L> void Secret_Wipe(Secret_Text<L>& text) {
    explicit_bzero(text.C, L);
    text.Clear();
}
