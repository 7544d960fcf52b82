// Makes every file replace fail at one step while the object lives: how the tests show that a failed
// save keeps the old file, for every user. (A read-only folder does not stop the superuser, under
// whom the continuous integration runs.)
#pragma once

#include "platform/safe_file.h"

#include <cerrno>

class Failing_Replace {
public:
    // Open fails as a folder without write access does; a later step as a full or failing disk.
    explicit Failing_Replace(Replace_Step step, int error = 0) {
        Replace_Fail_At(step, error != 0 ? error : step == Replace_Step::Open ? EACCES : ENOSPC);
    }
    ~Failing_Replace() { Replace_Fail_At(Replace_Step::None, 0); }
    Failing_Replace(const Failing_Replace&) = delete;
    Failing_Replace& operator=(const Failing_Replace&) = delete;
};
