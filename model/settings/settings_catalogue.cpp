#include "model/settings/settings_catalogue.h"

#include "model/records/post_record.h"
#include "model/settings/settings_values.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/default_locale.h"
#include "platform/system_metrics.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace {

int Screen_Width() { return Get_System_Metric(SM_CXSCREEN); }
int Screen_Height() { return Get_System_Metric(SM_CYSCREEN); }

bool On_Screen(const std::int32_t* rect) {
    return Window_Placement_Valid(rect[0], rect[1], rect[2], rect[3], Screen_Width(), Screen_Height());
}

void Set_Placement(int window, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    Window[window].X = x;
    Window[window].Y = y;
    Window[window].Width = width;
    Window[window].Height = height;
}

} // namespace

std::string Settings_Window_Key(int window) { return "Window(" + std::to_string(window) + ")"; }

std::int32_t Settings_Language_From_Locale(int locale_id) {
    switch (locale_id & 0xFFFF) {
    case LOCALE_ID_KOREAN:
        return LANGUAGE_KOREAN;
    case LOCALE_ID_JAPANESE:
        return LANGUAGE_JAPANESE;
    case LOCALE_ID_CHINESE_PRC:
        return LANGUAGE_CHINESE_SIMPLIFIED;
    case LOCALE_ID_CHINESE_TAIWAN:
    case LOCALE_ID_CHINESE_HONG_KONG:
        return LANGUAGE_CHINESE_TRADITIONAL;
    default:
        return LANGUAGE_ENGLISH;
    }
}

std::int32_t Settings_Language_From_Value(std::int32_t value) {
    return Language_Index_Known(value) ? value : LANGUAGE_ENGLISH;
}

void Settings_Language_From_System() { Language_Index = Settings_Language_From_Locale(Default_Locale_ID()); }

bool Settings_Take_Frame_Placement(const std::int32_t* rect) {
    const std::int32_t x = rect[0], y = rect[1], width = rect[2], height = rect[3];
    if (width <= 0 || height <= 0) return false;
    // A frame left maximised reports a rectangle over the whole maximised area; it comes back
    // maximised at the default rectangle, from which the window system restores it.
    if (x <= 0 && y <= 0 && width >= Get_System_Metric(SM_CXMAXIMIZED) &&
        height >= Get_System_Metric(SM_CYMAXIMIZED)) {
        Set_Placement(WINDOW_FRAME, WINDOW_DEFAULT_PLACEMENT, WINDOW_DEFAULT_PLACEMENT,
                      WINDOW_DEFAULT_PLACEMENT, WINDOW_DEFAULT_PLACEMENT);
        Window[WINDOW_FRAME].Show = WINDOW_SHOW_MAXIMIZED;
        return true;
    }
    if (!On_Screen(rect)) return false;
    Set_Placement(WINDOW_FRAME, x, y, width, height);
    Window[WINDOW_FRAME].Show = WINDOW_SHOW_NORMAL;
    return true;
}

void Settings_Default_Frame_Placement() {
    Set_Placement(WINDOW_FRAME, WINDOW_DEFAULT_PLACEMENT, WINDOW_DEFAULT_PLACEMENT, WINDOW_DEFAULT_PLACEMENT,
                  WINDOW_DEFAULT_PLACEMENT);
    Window[WINDOW_FRAME].Show = WINDOW_SHOW_NORMAL;
}

bool Settings_Take_Pane_Placement(int window, const std::int32_t* rect) {
    if (!On_Screen(rect)) return false;
    Set_Placement(window, rect[0], rect[1], rect[2], rect[3]);
    return true;
}

void Settings_Clear_Placement(int window) { Set_Placement(window, 0, 0, 0, 0); }

std::int32_t Settings_Post_Split(int state, std::int32_t height, std::int32_t split) {
    const std::int32_t three_quarters = static_cast<std::int32_t>(3LL * height / 4);
    const std::int32_t limit = height - 32;
    if (state == 6) {
        if (split <= 0) return 0;
        return split > limit ? three_quarters : split;
    }
    if (state == WINDOW_SHOW_MAXIMIZED) {
        if (split < 0) return 0;
        return split > limit ? three_quarters : split;
    }
    if (split == 0) return three_quarters;
    if (split < 0) return 0;
    // A pane lower than the divider's margin would otherwise get a divider above its top.
    return std::max(0, std::min(split, limit));
}

bool Settings_Take_Post_Placement(const std::int32_t* values) {
    if (!On_Screen(values)) return false;
    Set_Placement(WINDOW_POSTPROCESSING, values[0], values[1], values[2], values[3]);
    const int state = static_cast<std::int8_t>(static_cast<std::uint8_t>(values[4] & 0xFF));
    const int stored = (state == 6 || state == WINDOW_SHOW_MAXIMIZED) ? state : WINDOW_SHOW_NORMAL;
    PST.Layout.Show_State = static_cast<std::uint8_t>(stored);
    PST.Layout.Split = Settings_Post_Split(stored, values[3], values[5]);
    return true;
}

void Settings_Post_Placement_Missing() { Settings_Clear_Placement(WINDOW_POSTPROCESSING); }

void Settings_Post_Placement_Malformed() {
    Settings_Clear_Placement(WINDOW_POSTPROCESSING);
    PST.Layout.Show_State = WINDOW_SHOW_NORMAL;
    PST.Layout.Split = 0;
}

bool Settings_Take_Toolbar(const std::int32_t* rect) {
    const std::int64_t width = std::int64_t{rect[2]} - rect[0], height = std::int64_t{rect[3]} - rect[1];
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return false;
    if (!Window_Placement_Valid(rect[0], rect[1], static_cast<std::int32_t>(width),
                                static_cast<std::int32_t>(height), Screen_Width(), Screen_Height()))
        return false;
    std::copy(rect, rect + 4, Pane_Layout.Toolbar_Show);
    return true;
}

void Settings_Clear_Toolbar() { std::fill(Pane_Layout.Toolbar_Show, Pane_Layout.Toolbar_Show + 4, 0); }

void Settings_Take_Widths(std::int32_t* widths, int n, const std::int32_t* read) {
    for (int k = 0; k < n; ++k) widths[k] = read ? std::max<std::int32_t>(read[k], 0) : 0;
}

bool Settings_Take_Dialog_Position(const std::int32_t* left_top) {
    if (!Window_Placement_Valid(left_top[0], left_top[1], 1, 1, Screen_Width(), Screen_Height()))
        return false;
    const std::int64_t width = std::int64_t{Dialog_Placement.Rect[2]} - Dialog_Placement.Rect[0];
    const std::int64_t height = std::int64_t{Dialog_Placement.Rect[3]} - Dialog_Placement.Rect[1];
    Dialog_Placement.Rect[0] = left_top[0];
    Dialog_Placement.Rect[1] = left_top[1];
    Dialog_Placement.Rect[2] =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(left_top[0] + width, INT32_MIN, INT32_MAX));
    Dialog_Placement.Rect[3] =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(left_top[1] + height, INT32_MIN, INT32_MAX));
    return true;
}

bool Settings_Take_Dialog_Size(const std::int32_t* width_height) {
    if (!Window_Size_Valid(width_height[0], width_height[1], Screen_Width(), Screen_Height())) return false;
    Dialog_Placement.W = width_height[0];
    Menu_Height = width_height[1];
    return true;
}

std::string_view Settings_Process_Section(const PRJ_Info& info) {
    return info.Simulation <= 2 ? SETTINGS_AREA_PROCESS_2D : SETTINGS_AREA_PROCESS_3D;
}

bool Settings_Process_Hot(const PRJ_Info& info) { return info.Zaveduv > 1; }

Settings_Process_Error_Keys Settings_Process_Keys(bool hot) {
    if (hot) return {"Velocity_Pressure_Error_Hot", "FE_Error_Hot", "Contact_R1_Hot", "Contact_R2_Hot"};
    return {"Velocity_Pressure_Error_Cold", "FE_Error_Cold", "Contact_R1_Cold", "Contact_R2_Cold"};
}

void Settings_Set_Text(char* field, std::size_t length, std::string_view text) {
    if (length == 0) return;
    text = text.substr(0, text.find('\0'));
    std::size_t n = std::min(text.size(), length - 1);
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
    if (n + 1 < length) std::memset(field + n + 1, ' ', length - n - 1);
}

namespace {

template <Fixed_Text<VEQ_TEXT_LENGTH> VEQ_Settings_Record::*Field>
Settings_Online_Key Online_Text(std::string_view key) {
    return {key, [](const VEQ_Settings_Record& s) { return std::string((s.*Field).View()); },
            [](VEQ_Settings_Record& s, std::string_view text) {
                text = text.substr(0, text.find('\0'));
                if (text.empty()) return false;
                Settings_Set_Text(s.*Field, text);
                return true;
            },
            false};
}

template <std::int32_t VEQ_Settings_Record::*Field, std::int32_t Min, std::int32_t Max>
Settings_Online_Key Online_Number(std::string_view key) {
    return {key, [](const VEQ_Settings_Record& s) { return Settings_Int_Text(s.*Field); },
            [](VEQ_Settings_Record& s, std::string_view text) {
                std::int32_t value = 0;
                if (!Settings_Read_Int(text, value) || value < Min || value > Max) return false;
                s.*Field = value;
                return true;
            },
            false};
}

} // namespace

const std::vector<Settings_Online_Key>& Settings_Online_Keys() {
    static const std::vector<Settings_Online_Key> keys = {
        Online_Text<&VEQ_Settings_Record::VPN_Client_Path>("VPN_Client_Path"),
        Online_Text<&VEQ_Settings_Record::VPN_Gateway>("VPN_Gateway"),
        Online_Text<&VEQ_Settings_Record::VPN_Check_Host>("VPN_Check_Host"),
        {"Internet_Check_Hosts",
         [](const VEQ_Settings_Record& s) { return Settings_Host_List_Text(s.Internet_Check_Hosts); },
         [](VEQ_Settings_Record& s, std::string_view text) {
             return Settings_Read_Host_List(text, s.Internet_Check_Hosts);
         },
         true},
        Online_Text<&VEQ_Settings_Record::VEQ_Web_Site>("VEQ_Web_Site"),
        // The connect wait from one tick to ten minutes, a probe from 0.1 s to a minute.
        Online_Number<&VEQ_Settings_Record::VPN_Connect_Wait, 300, 600000>("VPN_Connect_Wait"),
        Online_Number<&VEQ_Settings_Record::Probe_Timeout, 100, 60000>("Probe_Timeout"),
        Online_Number<&VEQ_Settings_Record::Probe_Port, 1, 65535>("Probe_Port"),
    };
    return keys;
}

std::string Settings_Host_List_Text(const std::vector<std::string>& hosts) {
    std::string text;
    for (const std::string& host : hosts) {
        if (!text.empty()) text += ',';
        text += host;
    }
    return text;
}

bool Settings_Read_Host_List(std::string_view text, std::vector<std::string>& hosts) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> read;
    std::size_t k = 0;
    while (k < text.size()) {
        const std::size_t end = std::min(text.find_first_of(", \t", k), text.size());
        const std::string_view entry = text.substr(k, end - k);
        for (char c : entry) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '"' || c == '\'') return false;
        }
        if (!entry.empty()) read.emplace_back(entry);
        k = end + 1;
    }
    if (read.empty()) return false;
    hosts = std::move(read);
    return true;
}

std::string_view Settings_Library_Key(int slot) {
    static constexpr std::string_view keys[SETTINGS_LIBRARY_FOLDERS] = {
        "Library_Material", "Library_Friction", "Library_Press",
        "Library_HeatWPCS", "Library_HeatDIES", "Library_TypeDIES"};
    if (slot < 1 || slot > SETTINGS_LIBRARY_FOLDERS) return {};
    return keys[slot - 1];
}

bool Settings_Take_Library_Folder(int slot, std::string_view text) {
    if (slot < 1 || slot > SETTINGS_LIBRARY_FOLDERS) return false;
    if (text.empty() || text.size() > FILE_NAME_LENGTH - 1 || text.find('\0') != std::string_view::npos)
        return false;
    struct stat st {};
    if (::stat(std::string(text).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    Library_Folder[slot].Set(text);
    return true;
}
