/*
 * Moves the user settings between the registry and the global records, with one key per area and
 * one text value per setting. Settings_Registry picks the direction and runs the areas one after
 * another, each opening its own key. On reading, a checker turns the text into the field's type or
 * refuses it, and the area's code then picks a fallback or leaves the field alone. On writing, the
 * values are set on an open key and stored when that key is closed, so a value writer has to end
 * with Close. Status starts at 1 in an area and only drops to 0, and the area functions discard
 * it.
 */
#include "model/settings/settings_registry.h"

#include "mesh/analysis_records.h"
#include "model/records/job_module.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/settings/settings_catalogue.h"
#include "model/settings/settings_values.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// ---- reading ----

// Reads one value through the area reader; take checks the text and stores it, refusing (and
// changing nothing) when it cannot be used. True when a hive gave a usable value. *queried tells
// whether either hive had the value at all, usable or not.
bool Settings_Registry_Read_Value(Registry_Area_Reader& key, std::string_view name,
                                  const Registry_Value_Check& take, bool* queried = nullptr) {
    // Set before take runs, so a text that take refuses still counts as found. That is how a
    // caller tells a malformed value from a missing one.
    bool seen = false;
    std::string text;
    Registry_Source source = key.Read(name, text, [&](std::string_view value) {
        seen = true;
        return take(value);
    });
    if (queried) *queried = seen;
    return source != Registry_Source::None;
}

// A value of n integers handed to a rule that may still refuse it.
template <class Rule> Registry_Value_Check Ints_To(int n, Rule rule) {
    // n and rule are captured by copy because the checker is used after Ints_To has returned.
    return [n, rule](std::string_view text) {
        // The numbers land in a scratch list first, so a list that fails halfway never reaches the
        // real fields.
        std::vector<std::int32_t> values(static_cast<std::size_t>(n));
        // The rule runs only after the whole list has been read, so it can index all n values
        // without checking the length.
        return Settings_Read_Ints(text, values.data(), n) && rule(values.data());
    };
}

// The checker holds a reference, so the field must live until the read is over. The same goes for
// Real_To and Word_To.
Registry_Value_Check Int_To(std::int32_t& field) {
    return [&field](std::string_view text) { return Settings_Read_Int(text, field); };
}

Registry_Value_Check Real_To(double& field) {
    return [&field](std::string_view text) { return Settings_Read_Real(text, field); };
}

// Goes with Settings_Word_Text on the writing side; a field read through Word_To has to be written
// with that function, as Pitch and Chain are.
Registry_Value_Check Word_To(std::int32_t& field) {
    return [&field](std::string_view text) { return Settings_Read_Word(text, field); };
}

// A width list: taken whole with negative widths raised to 0, else every width 0.
void Settings_Registry_Read_Widths(Registry_Area_Reader& key, std::string_view name, std::int32_t* widths,
                                   int n, int& status) {
    // The rule accepts any complete list, so only a missing or unreadable value leads to the zero
    // widths below.
    bool taken = Settings_Registry_Read_Value(key, name, Ints_To(n, [widths, n](const std::int32_t* read) {
                                                  Settings_Take_Widths(widths, n, read);
                                                  return true;
                                              }));
    if (!taken) {
        // The null list is the request for zero widths.
        Settings_Take_Widths(widths, n, nullptr);
        status = 0;
    }
}

// Three option bytes, set to 0 when no hive has a usable value.
void Read_Flags(Registry_Area_Reader& key, std::string_view name, std::uint8_t* flags, int& status) {
    if (!Settings_Registry_Read_Value(
            key, name, [flags](std::string_view text) { return Settings_Read_Bytes(text, flags, 3); })) {
        // The bytes are read straight into flags without a scratch copy, so all three are cleared
        // together and no mix of old and new options can remain.
        std::fill(flags, flags + 3, std::uint8_t{0});
        status = 0;
    }
}

// ---- writing ----

void Set(Registry_Key& key, std::string_view name, const std::string& text, int& status) {
    // A failed value is logged and marks the status, but the caller goes on to the next one, so
    // one failure does not cost the others.
    if (Registry_Set_Value(key, name, text)) return;
    Log_Write("RegSetValueEx(" + std::string(name) + ") /= ERROR_SUCCESS");
    status = 0;
}

// Closes the key, storing the values set; each value the hive did not take is logged.
void Close(Registry_Key& key, int& status) {
    // Filled with the names of values that could not be stored at closing. Set may have accepted
    // them earlier, so this is the second place where a write can fail.
    std::vector<std::string> unwritten;
    if (Registry_Close_Key(key, &unwritten)) return;
    status = 0;
    for (const std::string& name : unwritten) Log_Write("RegSetValueEx(" + name + ") /= ERROR_SUCCESS");
}

// The order X, Y, Width, Height is the stored format. The placement readers take the numbers by
// position, so changing it here would misread placements already stored.
std::string Settings_Registry_Rect_Text(const Window_Record& w) {
    const std::int32_t rect[4] = {w.X, w.Y, w.Width, w.Height};
    return Settings_Int_List_Text(rect, 4);
}

// ---- areas ----

// An area whose key opens in neither hive holds nothing to read: its fields keep what they have.
template <class Values> void Read_Area(std::string_view area, Values values) {
    // The reader can draw on either hive, while Write_Area stores under the current user only.
    Registry_Area_Reader reader(area);
    if (!reader.Has_Key()) return;
    int status = 0;
    values(reader, status);
}

// The values function receives the open key and must close it itself. Its status ends here, so
// failures show only in the log.
template <class Values> void Write_Area(std::string_view area, bool log_create_failure, Values values) {
    Registry_Key key;
    Registry_Disposition disposition{};
    if (!Registry_Create_Key(Registry_Hive::Current_User, area, key, disposition)) {
        if (log_create_failure) Log_Write("RegCreateKeyEx /= ERROR_SUCCESS");
        return;
    }
    int status = 0;
    values(key, status);
}

// One integer of a small area from its key, which is closed afterwards.
bool Get_Int(Registry_Key& key, std::string_view name, std::int32_t& value) {
    // The key is closed on both paths, so the caller must not use it afterwards. A missing value
    // is logged, whereas one that is present but unreadable only gives false.
    std::string text;
    bool taken = false;
    if (!Registry_Query_Value(key, name, text)) {
        Log_Write("RegQueryValueEx(" + std::string(name) + ") /= ERROR_SUCCESS");
    } else {
        taken = Settings_Read_Int(text, value);
    }
    Registry_Close_Key(key);
    return taken;
}

void Write_Int_Area(std::string_view area, std::string_view name, std::int32_t value) {
    Write_Area(area, false, [&](Registry_Key& key, int& status) {
        // Write_Area passes the status in as 0, so it is raised here before Set and Close can
        // lower it.
        status = 1;
        Set(key, name, Settings_Int_Text(value), status);
        Close(key, status);
    });
}

// Only blanks at the end go: "W  " becomes "W", but " W" keeps its leading blank and then matches
// no mode.
std::string_view Settings_Registry_Without_Trailing_Blanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

} // namespace

// ---- the store ----

void Settings_Registry(std::string_view mode) {
    // Stands before the mode test, so it also covers a mode that does nothing.
    Wait_Cursor_Scope wait;
    mode = Settings_Registry_Without_Trailing_Blanks(mode);
    int status = 0;
    if (mode == "R") {
        Settings_Registry_Read_All(status);
    } else if (mode == "W") {
        Settings_Registry_Write_All(status);
    }
}

void Settings_Registry_Read_All(int& status) {
    status = 0;
    Settings_Registry_Read_WindowPosi();
    Settings_Registry_Read_PRJ();
    Settings_Registry_Read_PST();
    Settings_Registry_Read_JOB();
    Settings_Registry_Read_VEQ();
    Settings_Registry_Read_Lang();
    Settings_Registry_Read_Tool_Positioner();
    Settings_Registry_Read_E2D();
    Settings_Registry_Read_E3D();
    // Says that the sequence ran to its end, not that every value was found; the areas have
    // already applied their own fallbacks.
    status = 1;
}

// Each area is stored on its own and nothing is rolled back. After a failure in one area the
// registry can hold new values beside old ones.
void Settings_Registry_Write_All(int& status) {
    status = 0;
    Settings_Registry_Write_WindowPosi();
    Settings_Registry_Write_PRJ();
    Settings_Registry_Write_PST();
    Settings_Registry_Write_JOB();
    Settings_Registry_Write_VEQ();
    Settings_Registry_Write_Lang();
    Settings_Registry_Write_Tool_Positioner();
    Settings_Registry_Write_E2D();
    Settings_Registry_Write_E3D();
    status = 1;
}

// ---- value readers ----

void Settings_Registry_Read_WindowPosi_Values(Registry_Area_Reader& key, int& status) {
    status = 1;
    // The frame is read apart from the other windows because it falls back to a default placement,
    // while a pane is cleared.
    if (!Settings_Registry_Read_Value(key, Settings_Window_Key(WINDOW_FRAME),
                                      Ints_To(4, Settings_Take_Frame_Placement))) {
        Settings_Default_Frame_Placement();
        status = 0;
    }
    // Starts after the frame, which is done above. The writer's loop covers the frame as well.
    for (int window = WINDOW_MDI_CLIENT; window < WINDOW_COUNT; ++window) {
        if (window == WINDOW_POSTPROCESSING) {
            // This window stores six numbers, the rectangle followed by the show state and the
            // split. It has separate fallbacks for a value that was refused and one that was not
            // there, hence queried.
            bool queried = false;
            if (!Settings_Registry_Read_Value(key, Settings_Window_Key(window),
                                              Ints_To(6, Settings_Take_Post_Placement), &queried)) {
                if (queried) {
                    Settings_Post_Placement_Malformed();
                } else {
                    Settings_Post_Placement_Missing();
                }
                status = 0;
            }
            // Without this the same key would be read again below as a plain rectangle of four
            // numbers.
            continue;
        }
        // The rule receives only the numbers, so the window index travels in the capture.
        auto take = [window](const std::int32_t* rect) { return Settings_Take_Pane_Placement(window, rect); };
        if (!Settings_Registry_Read_Value(key, Settings_Window_Key(window), Ints_To(4, take))) {
            Settings_Clear_Placement(window);
            status = 0;
        }
    }
    if (!Settings_Registry_Read_Value(key, "Toolbar_Show", Ints_To(4, Settings_Take_Toolbar))) {
        Settings_Clear_Toolbar();
        status = 0;
    }
}

void Settings_Registry_Read_PRJ_Values(Registry_Area_Reader& key, int& status) {
    status = 1;
    // Becomes true with the first usable value. While it stays false PRJ.Info is left untouched,
    // so an area without usable values cannot overwrite the open project's information.
    bool stored = false;
    // A value that is missing or refused keeps its field in PRJ_Info_Edit, so a partly filled area
    // changes just the fields it has.
    auto read = [&](std::string_view name, const Registry_Value_Check& take) {
        if (Settings_Registry_Read_Value(key, name, take)) {
            stored = true;
        } else {
            status = 0;
        }
    };
    // Any title text is taken, so a stored title alone is enough to set stored.
    read("Title", [](std::string_view text) {
        Settings_Set_Text(PRJ_Info_Edit.Title, text);
        return true;
    });
    read("Class", Int_To(PRJ_Info_Edit.Class));
    read("Type", [](std::string_view text) {
        std::int32_t low = 0;
        if (!Settings_Read_Int(text, low)) return false;
        // Only the low half of Type is stored and the high half restarts at 0. A Type with low
        // half 3 and high half 2 is written as 3 and comes back with halves 3 and 0.
        PRJ_Info_Edit.Type = Settings_Pack_Word(low, 0);
        return true;
    });
    read("Zaveduv", Int_To(PRJ_Info_Edit.Zaveduv));
    read("Problem", Int_To(PRJ_Info_Edit.Problem));
    read("Simulation", Int_To(PRJ_Info_Edit.Simulation));
    read("Unit", Int_To(PRJ_Info_Edit.Unit));
    read("Plastic", Int_To(PRJ_Info_Edit.Plastic));
    // The open project takes the defaults too; its analysis kind stays its own.
    if (stored) PRJ_Info_Copy(PRJ_Info_Edit, PRJ.Info);
}

void Settings_Registry_Read_PST_Values(Registry_Area_Reader& key, int& status) {
    // Unlike the project fields, these do not keep their values: a missing entry sets its widths
    // or options to 0.
    status = 1;
    Settings_Registry_Read_Widths(key, "Play_widSubItem", PST.Play.Widths, 4, status);
    Read_Flags(key, "Grid_Advanced", PST.Flow2D.Grid_Advanced, status);
    Read_Flags(key, "Flow_Advanced", PST.Flow3D.Flow_Advanced, status);
}

void Settings_Registry_Read_JOB_Values(Registry_Area_Reader& key, int& status) {
    status = 1;
    // The column count is part of the stored format, so reader and writer must use the same
    // constant.
    Settings_Registry_Read_Widths(key, "Monitor_widSubItem", JOB.Column_Widths, JOB_COLUMN_COUNT, status);
}

void Settings_Registry_Read_VEQ_Values(Registry_Area_Reader& key, int& status) {
    status = 1;
    // The job area has a value of the same name; the two stay apart because each area has its own
    // key.
    Settings_Registry_Read_Widths(key, "Monitor_widSubItem", VEQ_Module.widSubItem, VEQ_COLUMN_COUNT, status);
    bool taken = Settings_Registry_Read_Value(key, "Download_Path", [](std::string_view text) {
        Settings_Set_Text(VEQ_Module.Download_Path, text);
        return true;
    });
    if (!taken) {
        // A path left from before is dropped when none is stored, in contrast to the online
        // settings below.
        VEQ_Module.Download_Path.Clear();
        status = 0;
    }
    for (const Settings_Online_Key& online : Settings_Online_Keys()) {
        // The result is ignored on purpose of the rule here: a missing or refused online setting
        // keeps its value and does not lower the status.
        Settings_Registry_Read_Value(key, online.Key, [&online](std::string_view text) {
            return online.Take(VEQ_Module.Settings, text);
        });
    }
}

void Settings_Registry_Read_Tool_Positioner_Values(Registry_Area_Reader& key, int& status) {
    status = 1;
    // A reference, so each accepted value goes straight into the live tool state, and a missing
    // one leaves its field as it was.
    Tool_Positioner& p = Tool.Positioner_State;
    auto read = [&](std::string_view name, const Registry_Value_Check& take) {
        if (!Settings_Registry_Read_Value(key, name, take)) status = 0;
    };
    read("Tolerance", Real_To(p.Tolerance));
    read("Pitch", Word_To(p.Pitch));
    read("PitchTrans", Real_To(p.PitchTrans));
    read("PitchRotate", Real_To(p.PitchRotate));
    read("Chain", Word_To(p.Chain));
    read("Advanced", Int_To(p.Advanced));
}

// ---- value writers ----

void Settings_Registry_Write_WindowPosi_Values(Registry_Key& key, int& status) {
    status = 1;
    for (int window = 0; window < WINDOW_COUNT; ++window) {
        std::string text = Settings_Registry_Rect_Text(Window[window]);
        if (window == WINDOW_POSTPROCESSING) {
            // Appends the two extra numbers the reader expects. With show state 1 and split 300,
            // ",1,300" follows the rectangle.
            text +=
                "," + Settings_Int_Text(PST.Layout.Show_State) + "," + Settings_Int_Text(PST.Layout.Split);
        }
        Set(key, Settings_Window_Key(window), text, status);
    }
    Set(key, "Toolbar_Show", Settings_Int_List_Text(Pane_Layout.Toolbar_Show, 4), status);
    // Must come after the last Set, since closing is what stores the values.
    Close(key, status);
}

void Settings_Registry_Write_PRJ_Values(Registry_Key& key, int& status) {
    status = 1;
    // Written from the accepted record, while the reader fills PRJ_Info_Edit.
    const PRJ_Info& info = PRJ_Info_Accepted;
    // With the flag at 0 nothing is set, so the defaults stored earlier stay as they are.
    if (info.Save_As_Default != 0) {
        Set(key, "Title", std::string(info.Title.View()), status);
        Set(key, "Class", Settings_Int_Text(info.Class), status);
        Set(key, "Type", Settings_Half_Text(Settings_Low_Half(info.Type)), status);
        Set(key, "Zaveduv", Settings_Int_Text(info.Zaveduv), status);
        Set(key, "Problem", Settings_Int_Text(info.Problem), status);
        Set(key, "Simulation", Settings_Int_Text(info.Simulation), status);
        Set(key, "Unit", Settings_Int_Text(info.Unit), status);
        Set(key, "Plastic", Settings_Int_Text(info.Plastic), status);
    }
    // Outside the condition, because the key is open whether or not values were set.
    Close(key, status);
}

void Settings_Registry_Write_PST_Values(Registry_Key& key, int& status) {
    status = 1;
    // The counts 4 and 3 must match those in the reader, which asks for exactly that many entries.
    Set(key, "Play_widSubItem", Settings_Int_List_Text(PST.Play.Widths, 4), status);
    Set(key, "Grid_Advanced", Settings_Byte_List_Text(PST.Flow2D.Grid_Advanced, 3), status);
    Set(key, "Flow_Advanced", Settings_Byte_List_Text(PST.Flow3D.Flow_Advanced, 3), status);
    Close(key, status);
}

void Settings_Registry_Write_JOB_Values(Registry_Key& key, int& status) {
    status = 1;
    Set(key, "Monitor_widSubItem", Settings_Int_List_Text(JOB.Column_Widths, JOB_COLUMN_COUNT), status);
    Close(key, status);
}

void Settings_Registry_Write_VEQ_Values(Registry_Key& key, int& status) {
    status = 1;
    Set(key, "Monitor_widSubItem", Settings_Int_List_Text(VEQ_Module.widSubItem, VEQ_COLUMN_COUNT), status);
    Set(key, "Download_Path", std::string(VEQ_Module.Download_Path.View()), status);
    // Walks the same catalogue as the reader, so an entry added there is handled in both
    // directions.
    for (const Settings_Online_Key& online : Settings_Online_Keys())
        Set(key, online.Key, online.Text(VEQ_Module.Settings), status);
    Close(key, status);
}

void Settings_Registry_Write_Tool_Positioner_Values(Registry_Key& key, int& status) {
    status = 1;
    const Tool_Positioner& p = Tool.Positioner_State;
    // The kind of each text has to mirror the reader: real for Tolerance and the two PitchTrans
    // and PitchRotate values, word for Pitch and Chain, integer for Advanced.
    Set(key, "Tolerance", Settings_Registry_Real_Text(p.Tolerance), status);
    Set(key, "Pitch", Settings_Word_Text(p.Pitch), status);
    Set(key, "PitchTrans", Settings_Registry_Real_Text(p.PitchTrans), status);
    Set(key, "PitchRotate", Settings_Registry_Real_Text(p.PitchRotate), status);
    Set(key, "Chain", Settings_Word_Text(p.Chain), status);
    Set(key, "Advanced", Settings_Int_Text(p.Advanced), status);
    Close(key, status);
}

// ---- access by area ----

void Settings_Registry_Read_WindowPosi() {
    Read_Area(SETTINGS_AREA_WINDOWPOSI, Settings_Registry_Read_WindowPosi_Values);
}
void Settings_Registry_Read_PRJ() { Read_Area(SETTINGS_AREA_PRJ, Settings_Registry_Read_PRJ_Values); }
void Settings_Registry_Read_PST() { Read_Area(SETTINGS_AREA_PST, Settings_Registry_Read_PST_Values); }
void Settings_Registry_Read_JOB() { Read_Area(SETTINGS_AREA_JOB, Settings_Registry_Read_JOB_Values); }
void Settings_Registry_Read_VEQ() { Read_Area(SETTINGS_AREA_VEQ, Settings_Registry_Read_VEQ_Values); }
void Settings_Registry_Read_Tool_Positioner() {
    Read_Area(SETTINGS_AREA_TOOL_POSITIONER, Settings_Registry_Read_Tool_Positioner_Values);
}

void Settings_Registry_Write_WindowPosi() {
    // The one area that logs when its key cannot be created; the others skip the write silently.
    Write_Area(SETTINGS_AREA_WINDOWPOSI, true, Settings_Registry_Write_WindowPosi_Values);
}
void Settings_Registry_Write_PRJ() {
    Write_Area(SETTINGS_AREA_PRJ, false, Settings_Registry_Write_PRJ_Values);
}
void Settings_Registry_Write_PST() {
    Write_Area(SETTINGS_AREA_PST, false, Settings_Registry_Write_PST_Values);
}
void Settings_Registry_Write_JOB() {
    Write_Area(SETTINGS_AREA_JOB, false, Settings_Registry_Write_JOB_Values);
}
void Settings_Registry_Write_VEQ() {
    Write_Area(SETTINGS_AREA_VEQ, false, Settings_Registry_Write_VEQ_Values);
}
void Settings_Registry_Write_Tool_Positioner() {
    Write_Area(SETTINGS_AREA_TOOL_POSITIONER, false, Settings_Registry_Write_Tool_Positioner_Values);
}

void Settings_Registry_Read_E3D() {
    Registry_Area_Reader reader(SETTINGS_AREA_E3D);
    // The result is not needed: without a usable value E3D.Advanced simply keeps what it has. E2D
    // below works the same way.
    Settings_Registry_Read_Value(reader, "Advanced", Int_To(E3D.Advanced));
}

void Settings_Registry_Read_E2D() {
    Registry_Area_Reader reader(SETTINGS_AREA_E2D);
    Settings_Registry_Read_Value(reader, "Advanced", Int_To(E2D.Advanced));
}

void Settings_Registry_Read_Lang() {
    // Read_Area is not used because it would return early when no key exists, and the system
    // language would then never be chosen.
    Registry_Area_Reader reader(SETTINGS_AREA_LANG);
    std::int32_t value = 0;
    if (Settings_Registry_Read_Value(reader, "Lang_ID", Int_To(value))) {
        // The stored number passes through a conversion instead of going directly into
        // Language_Index.
        Language_Index = Settings_Language_From_Value(value);
    } else {
        Settings_Language_From_System();
    }
}

void Settings_Registry_Write_E3D() { Write_Int_Area(SETTINGS_AREA_E3D, "Advanced", E3D.Advanced); }
void Settings_Registry_Write_E2D() { Write_Int_Area(SETTINGS_AREA_E2D, "Advanced", E2D.Advanced); }
void Settings_Registry_Write_Lang() { Write_Int_Area(SETTINGS_AREA_LANG, "Lang_ID", Language_Index); }

void Settings_Registry_Get_E3D_Advanced(Registry_Key& key, int& status) {
    // Works on a key the caller has already opened, and Get_Int closes it. On failure E3D.Advanced
    // is not reset here.
    status = Get_Int(key, "Advanced", E3D.Advanced) ? 1 : 0;
}

void Settings_Registry_Get_E2D_Advanced(Registry_Key& key, int& status) {
    status = Get_Int(key, "Advanced", E2D.Advanced) ? 1 : 0;
}

void Settings_Registry_Get_Lang_ID(Registry_Key& key, int& status) {
    std::int32_t value = 0;
    status = Get_Int(key, "Lang_ID", value) ? 1 : 0;
    // Falls back to English, whereas Settings_Registry_Read_Lang asks the system. Language_Index
    // is therefore assigned on every call, even when status is 0.
    Language_Index = status == 1 ? Settings_Language_From_Value(value) : LANGUAGE_ENGLISH;
}
