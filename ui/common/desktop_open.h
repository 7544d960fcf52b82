// Opens a file or folder in the program the desktop has set for it (a web browser for a page, a file
// manager for a folder) through xdg-open, started by its absolute path without a shell. The opener
// runs on its own; when it cannot be started or ends with a failure (no program set for the kind of
// file, the program not found) `failed` is called once, on the user-interface thread, so the caller
// can tell the user in a box what did not open and what to do instead of leaving the failure on
// standard error.
#pragma once

#include <functional>
#include <string>

void Desktop_Open(const std::string& path, std::function<void()> failed);
