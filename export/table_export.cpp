#include "export/table_export.h"

#include "export/table_writers.h"

#include <string>

namespace {

// One table export: the frame's entry with the table writers of `form` as its writer.
Export_Frame_Entry Table_Export_Entry(const char* name, Table_Form form, const char* extension,
                                      const char* caption, bool two_d) {
    Export_Frame_Entry entry{name, extension, caption, two_d, false, nullptr};
    entry.Curve_Once = true; // a shown history curve is one table
    // The kind word of a refusal: the extension's letters ("CSV"), as the caption names the file.
    std::string word;
    for (const char* c = extension + 1; *c; ++c) word += static_cast<char>(*c - 'a' + 'A');
    entry.Write = [form, caption, word](const std::string& file, std::int32_t window_id, bool single) {
        // A table may stay empty (a window of another kind, field code 5); a shown curve that holds
        // nothing the frame has refused before.
        return Export_Write_Table_File(file, single ? caption : nullptr, word, [&](Table_Sink& sink) {
            Write_Window_Table(sink, single, form, window_id);
            return Export_Held{};
        });
    };
    return entry;
}

bool Table_Export_Run(const char* name, Table_Form form, const char* extension, const char* caption,
                      bool two_d, const std::string& path, char mode, std::int32_t window_id) {
    return Export_Frame_Run(Table_Export_Entry(name, form, extension, caption, two_d), path, mode, window_id);
}

} // namespace

bool File_QUELM3D_TXT(const std::string& path, char mode, std::int32_t window_id) {
    return Table_Export_Run("File_QUELM3D_TXT", Table_Form::Tecplot_3D, ".txt", "Saving File: TXT...", false,
                            path, mode, window_id);
}
bool File_QUELM3D_DAT(const std::string& path, char mode, std::int32_t window_id) {
    return Table_Export_Run("File_QUELM3D_DAT", Table_Form::Tecplot_3D, ".dat", "Saving File: DAT...", false,
                            path, mode, window_id);
}
bool File_QUELM3D_CSV(const std::string& path, char mode, std::int32_t window_id) {
    return Table_Export_Run("File_QUELM3D_CSV", Table_Form::CSV_3D, ".csv", "Saving File: CSV...", false,
                            path, mode, window_id);
}
bool File_QUELM2D_TXT(const std::string& path, char mode, std::int32_t window_id) {
    return Table_Export_Run("File_QUELM2D_TXT", Table_Form::Tecplot_2D, ".txt", "Saving File: TXT...", true,
                            path, mode, window_id);
}
bool File_QUELM2D_DAT(const std::string& path, char mode, std::int32_t window_id) {
    return Table_Export_Run("File_QUELM2D_DAT", Table_Form::Tecplot_2D, ".dat", "Saving File: DAT...", true,
                            path, mode, window_id);
}
bool File_QUELM2D_CSV(const std::string& path, char mode, std::int32_t window_id) {
    return Table_Export_Run("File_QUELM2D_CSV", Table_Form::CSV_2D, ".csv", "Saving File: CSV...", true, path,
                            mode, window_id);
}
