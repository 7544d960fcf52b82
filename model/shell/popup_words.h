// The item texts that many popups of the project and workspace panes share, in English, simplified and
// traditional Chinese, Japanese and Korean.
#pragma once

#include <array>
#include <string_view>

using Popup_Word = std::array<std::string_view, 5>;

// The entries stand in the order English, simplified Chinese, traditional Chinese, Japanese,
// Korean. "&" marks the mnemonic; the Asian texts have no such letter in the word and add it in
// brackets.
inline constexpr Popup_Word POPUP_WORD_RENAME = {"&Rename", "重命名(&R)", "重命名(&R)", "名前の変更(&R)",
                                                 "이름 바꾸기(&R)"};
inline constexpr Popup_Word POPUP_WORD_COPY = {"&Copy", "复制(&C)", "複製(&C)", "コピー(&C)", "복사하기(&C)"};
// The mnemonic is T, since D belongs to POPUP_WORD_TO_DIES.
inline constexpr Popup_Word POPUP_WORD_DELETE = {"Dele&te", "删除(&T)", "删除(&T)", "削除(&T)", "지우기(&T)"};
inline constexpr Popup_Word POPUP_WORD_TO_LIBRARY = {"To &Library", "保存到库(&L)", "保存到庫(&L)",
                                                     "ライブラリに保存(&L)", "라이브러리에 저장(&L)"};
// The Chinese and Japanese words mean "type", the Korean one "properties".
inline constexpr Popup_Word POPUP_WORD_PROPERTIES = {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)",
                                                     "속성(&P)"};
// "&&" shows as one "&" in a menu; only the single "&" before D sets the mnemonic.
inline constexpr Popup_Word POPUP_WORD_TO_DIES = {"To Upper && Lower &Dies", "施加到上/下模(&D)",
                                                  "施加到上/下模(&D)", "金型（すべて）に適用(&D)",
                                                  "전체금형에 복사(&D)"};
// D, U and L keep the three die items apart by keyboard.
inline constexpr Popup_Word POPUP_WORD_TO_UPPER_DIES = {"To &Upper Dies", "施加到上模(&U)", "施加到上模(&U)",
                                                        "上型に適用(&U)", "상부금형에 복사(&U)"};
inline constexpr Popup_Word POPUP_WORD_TO_LOWER_DIES = {"To &Lower Dies", "施加到下模(&L)", "施加到下模(&L)",
                                                        "下型に適用(&L)", "하부금형에 복사(&L)"};
