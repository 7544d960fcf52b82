// The item texts that many popups of the project and workspace panes share, in English, simplified and
// traditional Chinese, Japanese and Korean.
#pragma once

#include <array>
#include <string_view>

using Popup_Word = std::array<std::string_view, 5>;

inline constexpr Popup_Word POPUP_WORD_RENAME = {"&Rename", "重命名(&R)", "重命名(&R)", "名前の変更(&R)",
                                                 "이름 바꾸기(&R)"};
inline constexpr Popup_Word POPUP_WORD_COPY = {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사하기(&C)"};
inline constexpr Popup_Word POPUP_WORD_DELETE = {"Dele&te", "删除(&T)", "删除(&T)", "削除(&T)", "지우기(&T)"};
inline constexpr Popup_Word POPUP_WORD_TO_LIBRARY = {"To &Library", "保存到库(&L)", "保存到庫(&L)",
                                                     "ライブラリに保存(&L)", "라이브러리에 저장(&L)"};
inline constexpr Popup_Word POPUP_WORD_PROPERTIES = {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)",
                                                     "속성(&P)"};
