/*
 * Looks up interface texts by their English wording in one or more tables and falls back to the
 * English when there is no translation. Translated_Text takes the first matching row, so the order
 * of tables and rows decides; Translation_Table_Faults goes through such tables for gaps and for
 * later rows that disagree with an earlier one. The lookups return pointers to the caller's or the
 * tables' text and copy nothing, so that text has to outlive the result.
 */
#include "model/shell/text_translations.h"

#include "model/shell/shell_settings.h"

#include <cstring>
#include <string>

namespace {

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Can return null or an empty text where a row has a gap, so the result is tested before use.
const char* Column(const Text_Translation& row, std::int32_t language) {
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return row.Chinese_Simplified;
    case LANGUAGE_CHINESE_TRADITIONAL:
        return row.Chinese_Traditional;
    case LANGUAGE_JAPANESE:
        return row.Japanese;
    default:
        return row.English;
    }
}

} // namespace

const char* English_Or_Korean(const char* english, const char* korean, std::int32_t language) {
    if (!english) return "";
    return language == LANGUAGE_KOREAN && korean ? korean : english;
}

const char* Translated_Text(std::initializer_list<Text_Translation_Table> tables, const char* english,
                            const char* korean, std::int32_t language) {
    if (!english) return "";
    if (language == LANGUAGE_KOREAN) return English_Or_Korean(english, korean, language);
    if (language != LANGUAGE_CHINESE_SIMPLIFIED && language != LANGUAGE_CHINESE_TRADITIONAL &&
        language != LANGUAGE_JAPANESE)
        return english;
    for (const Text_Translation_Table& table : tables)
        for (std::size_t i = 0; i < table.Count; ++i) {
            const Text_Translation& row = table.Rows[i];
            if (row.English && Same(row.English, english)) {
                // The first match ends the search even when its column is empty; later rows are
                // not tried. Returning english itself lets a caller tell by the address that there
                // was no translation.
                const char* text = Column(row, language);
                return text && *text ? text : english;
            }
        }
    return english;
}

std::string Translation_Table_Faults(std::initializer_list<Text_Translation_Table> tables) {
    std::string faults;
    const std::int32_t languages[] = {LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                      LANGUAGE_JAPANESE};
    std::size_t t = 0;
    for (const Text_Translation_Table& table : tables) {
        for (std::size_t i = 0; i < table.Count; ++i) {
            const Text_Translation& row = table.Rows[i];
            if (!row.English || !*row.English) {
                faults += "table " + std::to_string(t) + " row " + std::to_string(i) + ": no English text\n";
                continue;
            }
            for (std::int32_t language : languages) {
                const char* text = Column(row, language);
                if (!text || !*text)
                    faults += std::string("\"") + row.English + "\": no text in language " +
                              std::to_string(language) + "\n";
            }
            // A later row of the same English text with other words is never reached.
            std::size_t u = 0;
            for (const Text_Translation_Table& other : tables) {
                for (std::size_t j = 0; j < other.Count; ++j) {
                    // Skips the row itself and those before it, so each pair is compared once: row
                    // 2 of table 0 goes against rows 3 and up of table 0, then against table 1
                    // from its row 0.
                    if (u < t || (u == t && j <= i)) continue;
                    const Text_Translation& later = other.Rows[j];
                    if (!later.English || !Same(later.English, row.English)) continue;
                    for (std::int32_t language : languages) {
                        const char* a = Column(row, language);
                        const char* b = Column(later, language);
                        if (a && b && !Same(a, b)) {
                            faults += std::string("\"") + row.English + "\": two rows that differ\n";
                            // One differing language is enough, so a pair adds at most one line.
                            break;
                        }
                    }
                }
                ++u;
            }
        }
        ++t;
    }
    return faults;
}
