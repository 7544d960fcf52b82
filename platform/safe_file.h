// Files written whole or not at all: the text goes to a temporary file in the same folder, which is
// checked and then renamed over the old file. On any failure the old file stays as it was.
#pragma once

#include <string>
#include <string_view>

// Returns false (and leaves no temporary behind) when the file could not be written completely.
bool Write_File_Replacing(const std::string& path, std::string_view text);
