/*
 * Supplies the program's interface texts from tables with one entry per language. A text id is
 * used directly as the index of its row, and Language_Text then picks the entry, so the order of
 * the rows is part of the contract and is checked at compile time. Texts with numbered places go
 * on through Text_Fill, which puts the arguments in. The lookups that take a language leave the
 * global Language_Index alone; Program_Text with an argument and PRJ_Language_Word read it at the
 * call, so a change of language shows from the next call on.
 */
#include "model/shell/program_texts.h"

#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

#include <iterator>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean; nullptr where a language
// has no version of its own.
struct Program_Text_Row {
    // Not used by the lookup, which goes by position; it is there for Text_Rows_In_Order to
    // compare with the row's index.
    Program_Text_Id Id;
    // Entry 0 is English and entries 1 to 4 belong to the Language_Index values 2 to 5, so an
    // entry's index is one below its language.
    const char* Text[5];
};

// These are macros because the About notices join them to the text before them as adjacent string
// literals, which a constant pointer could not do. The join adds no separator; the notice itself
// ends in a blank line. Each one serves both the offline and the online notice of its language, so
// an edit changes both.
#define RESALE_EN                                                                                            \
    "This software may not be resold, rented or passed on without the written permission of TOVK."
#define RESALE_ZH_CN "未经 TOVK 书面许可，不得转售、出租或转让本软件。"
#define RESALE_ZH_TW "未經 TOVK 書面許可，不得轉售、出租或轉讓本軟體。"
#define RESALE_JA "TOVK の書面による許可なく、本ソフトウェアを転売、貸与または譲渡することはできません。"
#define RESALE_KO "TOVK의 서면 허가 없이 이 소프트웨어를 재판매, 대여 또는 양도할 수 없습니다."

// To add a text, put its id before PROGRAM_TEXT_COUNT and its row at the same place here. The
// places are numbered so that a translation may reorder or repeat them: the Chinese text of
// TEXT_PICTURE_SIDE_TOO_LARGE names %2 before %1. The table is constexpr so that the check below
// can read it.
constexpr Program_Text_Row PROGRAM_TEXTS_ROWS[] = {
    {TEXT_COMMAND_NOT_AVAILABLE,
     {"%1 is not available in this version of the program.", "此版本的程序不提供 %1。",
      "此版本的程式不提供 %1。", "%1 はこのバージョンのプログラムでは使用できません。",
      "%1 기능은 이 버전의 프로그램에서 사용할 수 없습니다."}},
    {TEXT_RESULT_NOT_AVAILABLE,
     {"Reading simulation result files is not available in this version.", "此版本不能读取模拟结果文件。",
      "此版本不能讀取模擬結果檔案。", "このバージョンではシミュレーション結果ファイルを読み込めません。",
      "이 버전에서는 해석결과 파일을 읽을 수 없습니다."}},
    {TEXT_RESULT_NOT_WRITTEN,
     {"The job %1 ended with Success, but its solver wrote no result file.\r\rExpected file : %2",
      "作业 %1 以 Success 结束，但其求解器没有写出结果文件。\r\r应有的文件 : %2",
      "作業 %1 以 Success 結束，但其求解器沒有寫出結果檔案。\r\r應有的檔案 : %2",
      "ジョブ %1 は Success で終了しましたが、ソルバーは結果ファイルを書き出していません。\r\r"
      "予定のファイル : %2",
      "작업 %1이(가) Success로 끝났지만 솔버가 결과 파일을 쓰지 않았습니다.\r\r예정된 파일 : %2"}},
    {TEXT_IMPORT_NOT_AVAILABLE,
     {"Adding %1 to the workspace is not available in this version.", "此版本不能将 %1 添加到工作区。",
      "此版本不能將 %1 加入工作區。", "このバージョンでは %1 を作業領域に追加できません。",
      "이 버전에서는 %1을(를) 작업 영역에 추가할 수 없습니다."}},
    {TEXT_EXPORT_NOT_AVAILABLE,
     {"The %1 export is not available in this version; no file was written.",
      "此版本不提供 %1 导出，未写入任何文件。", "此版本不提供 %1 匯出，未寫入任何檔案。",
      "このバージョンでは %1 のエクスポートは使用できません。ファイルは書き込まれていません。",
      "이 버전에서는 %1 내보내기를 사용할 수 없습니다. 파일을 쓰지 않았습니다."}},
    {TEXT_SAVE_CHANGES_NAMED,
     {"Save changes to '%1' ?", "是否将更改保存到“%1”？", "是否將變更儲存到「%1」？",
      "'%1' への変更を保存しますか?", "'%1'에 변경 내용을 저장하시겠습니까?"}},
    {TEXT_SAVE_CHANGES,
     {"Save changes to a file?", "是否将更改保存到文件？", "是否將變更儲存到檔案？",
      "変更をファイルに保存しますか?", "변경 내용을 파일에 저장하시겠습니까?"}},
    {TEXT_WORKSPACE_MODELS_LOST,
     {"The workspace holds %1 models that are in no tree of the project. The workspace is not saved with "
      "the project: they will be gone.",
      "工作区中有 %1 个模型不在项目树中。工作区不随项目保存：这些模型将会丢失。",
      "工作區中有 %1 個模型不在專案樹中。工作區不隨專案儲存：這些模型將會遺失。",
      "作業領域に、プロジェクトツリーにないモデルが %1 "
      "個あります。作業領域はプロジェクトと一緒に保存されないため、"
      "これらのモデルは失われます。",
      "작업 영역에 프로젝트 트리에 없는 모델이 %1개 있습니다. 작업 영역은 프로젝트와 함께 저장되지 않으므로 "
      "이 "
      "모델은 사라집니다."}},
    {TEXT_ABOUT_TITLE_OFFLINE,
     {"About QUELM_2014", "关于 QUELM_2014", "關於 QUELM_2014", "QUELM_2014 について", "QUELM_2014 정보"}},
    {TEXT_ABOUT_TITLE_ONLINE,
     {"About ZOVIvovodu_SP3", "关于 ZOVIvovodu_SP3", "關於 ZOVIvovodu_SP3", "ZOVIvovodu_SP3 について",
      "ZOVIvovodu_SP3 정보"}},
    {TEXT_ABOUT_NOTICE_OFFLINE,
     {"Copyright (C) TOVK. All rights reserved.\r\n\r\nDesigned and developed by TOVK.\r\n\r\n" RESALE_EN,
      "Copyright (C) TOVK. 保留所有权利。\r\n\r\n由 TOVK 设计和开发。\r\n\r\n" RESALE_ZH_CN,
      "Copyright (C) TOVK. 保留所有權利。\r\n\r\n由 TOVK 設計與開發。\r\n\r\n" RESALE_ZH_TW,
      "Copyright (C) TOVK. All rights reserved.\r\n\r\n設計・開発: TOVK\r\n\r\n" RESALE_JA,
      "Copyright (C) TOVK. All rights reserved.\r\n\r\n설계 및 개발: TOVK\r\n\r\n" RESALE_KO}},
    {TEXT_ABOUT_NOTICE_ONLINE,
     {"Copyright (C) TOVK. All rights reserved. The online service is run by TOVK for its registered "
      "users.\r\n\r\n" RESALE_EN,
      "Copyright (C) TOVK. 保留所有权利。在线服务由 TOVK 为其注册用户提供。\r\n\r\n" RESALE_ZH_CN,
      "Copyright (C) TOVK. 保留所有權利。線上服務由 TOVK 為其註冊使用者提供。\r\n\r\n" RESALE_ZH_TW,
      "Copyright (C) TOVK. All rights reserved. オンラインサービスは TOVK "
      "が登録ユーザー向けに運営しています。"
      "\r\n\r\n" RESALE_JA,
      "Copyright (C) TOVK. All rights reserved. 온라인 서비스는 TOVK가 등록 사용자를 위해 "
      "운영합니다.\r\n\r\n" RESALE_KO}},
    // The file dialogs carry the name of the menu command that opened them.
    {TEXT_OPEN_FILES_TITLE, {"Open Files", "打开", "打開", "指定したファイルを開く", "열기"}},
    {TEXT_SAVE_AS_TITLE,
     {"Save as Files", "另存为", "另存為", "現在のファイルを別名で保存", "다른 이름으로 저장"}},
    {TEXT_PICTURE_NOT_AVAILABLE,
     {"No picture of the window can be made: drawing off screen is not available; no file was written.",
      "无法生成窗口图像：不能进行离屏绘制，未写入任何文件。",
      "無法產生視窗圖像：不能進行離屏繪製，未寫入任何檔案。",
      "ウィンドウの画像を作成できません。オフスクリーン描画は使用できません。ファイルは書き込まれていません"
      "。",
      "창의 그림을 만들 수 없습니다. 오프스크린 그리기를 사용할 수 없습니다. 파일을 쓰지 않았습니다."}},
    {TEXT_PICTURE_TOO_LARGE,
     {"A picture of %1 pixels cannot be made: it has no pixels or needs more memory than a picture may use.",
      "无法生成 %1 像素的图像：图像没有像素，或所需内存超过图像允许的内存。",
      "無法產生 %1 像素的圖像：圖像沒有像素，或所需記憶體超過圖像允許的記憶體。",
      "%1 ピクセルの画像は作成できません。画素がないか、画像に使用できるメモリを超えます。",
      "%1 픽셀 그림은 만들 수 없습니다. 픽셀이 없거나 그림에 쓸 수 있는 메모리를 넘습니다."}},
    {TEXT_PICTURE_SIDE_TOO_LARGE,
     {"A %1 picture of %2 pixels cannot be written: a %1 file holds at most %3 pixels a side; no file was "
      "written.",
      "无法写入 %2 像素的 %1 图像：%1 文件每边最多 %3 像素，未写入任何文件。",
      "無法寫入 %2 像素的 %1 圖像：%1 檔案每邊最多 %3 像素，未寫入任何檔案。",
      "%2 ピクセルの %1 画像は書き込めません。%1 ファイルの一辺は最大 %3 ピクセルです。ファイルは書き込まれて"
      "いません。",
      "%2 픽셀의 %1 그림은 쓸 수 없습니다. %1 파일은 한 변이 최대 %3 픽셀입니다. 파일을 쓰지 않았습니다."}},
    {TEXT_DISPLAY_NOT_SUPPORTED,
     {"Display properties are not supported.", "不支持当前的显示属性。", "不支援目前的顯示屬性。",
      "ディスプレイのプロパティはサポートされていません。", "디스플레이 속성이 지원되지 않습니다."}},
    {TEXT_IMAGE_NOT_SAVED,
     {"Image not saved...", "图像未保存...", "圖像未儲存...", "画像は保存されませんでした...",
      "이미지를 저장하지 않았습니다..."}},
    {TEXT_MOVIE_NO_STEP,
     {"No result step is selected; no movie was written.", "未选择结果步，未写入动画。",
      "未選擇結果步，未寫入動畫。", "結果ステップが選択されていないため、ムービーを書き込んでいません。",
      "선택된 결과 스텝이 없어 동영상을 쓰지 않았습니다."}},
    {TEXT_LIBRARY_FOLDER_EMPTY,
     {"The folder holds no library file: %1\nChoose a folder that holds library files with the folder "
      "button at the bottom left.",
      "此文件夹中没有库文件：%1\n请用左下角的文件夹按钮选择一个含有库文件的文件夹。",
      "此資料夾中沒有庫檔案：%1\n請用左下角的資料夾按鈕選擇一個含有庫檔案的資料夾。",
      "このフォルダーにはライブラリ ファイルがありません: %1\n左下のフォルダー ボタンで、ライブラリ "
      "ファイルのあるフォルダーを"
      "選んでください。",
      "이 폴더에는 라이브러리 파일이 없습니다: %1\n왼쪽 아래의 폴더 단추로 라이브러리 파일이 있는 폴더를 "
      "선택하십시오."}},
    {TEXT_PICK_TOO_MANY,
     {"The pick found more items than it can hold; nothing was picked. Pick in a smaller region.",
      "拾取到的项目超出可容纳的数量，未拾取任何项目。请在更小的区域内拾取。",
      "拾取到的項目超出可容納的數量，未拾取任何項目。請在更小的區域內拾取。",
      "選択した項目が多すぎて保持できません。何も選択されていません。より小さい範囲で選択してください。",
      "선택된 항목이 너무 많아 담을 수 없습니다. 아무것도 선택되지 않았습니다. 더 작은 영역에서 "
      "선택하십시오."}},
    {TEXT_PRINTER_NOT_OPENED,
     {"The printer %1 cannot be opened; nothing was printed.", "无法打开打印机 %1，未打印任何内容。",
      "無法開啟印表機 %1，未列印任何內容。", "プリンター %1 を開けません。何も印刷されていません。",
      "프린터 %1을(를) 열 수 없습니다. 아무것도 인쇄하지 않았습니다."}},
    {TEXT_PICTURE_FORMAT_NOT_WRITTEN,
     {"This program does not write %1 pictures; use BMP, JPG or GIF.",
      "本程序不写出 %1 图像；请使用 BMP、JPG 或 GIF。", "本程式不寫出 %1 圖像；請使用 BMP、JPG 或 GIF。",
      "このプログラムは %1 画像を書き出しません。BMP、JPG または GIF を使ってください。",
      "이 프로그램은 %1 이미지를 쓰지 않습니다. BMP, JPG 또는 GIF를 사용하십시오."}},
    {TEXT_MOVIE_FORMAT_NOT_WRITTEN,
     {"This program does not write AVI movies; use GIF for a movie.",
      "本程序不写出 AVI 动画；动画请使用 GIF。", "本程式不寫出 AVI 動畫；動畫請使用 GIF。",
      "このプログラムは AVI 動画を書き出しません。動画には GIF を使ってください。",
      "이 프로그램은 AVI 동영상을 쓰지 않습니다. 동영상에는 GIF를 사용하십시오."}},
    {TEXT_INSERT_MODEL_TITLE, {"Insert model", "输入模型", "輸入模型", "モデルの挿入", "모델 삽입"}},
    {TEXT_EXPORT_FILE_TITLE,
     {"Export %1 File...", "导出 %1 文件...", "導出 %1 文檔...", "%1 ファイルのエクスポート...",
      "%1 파일 내보내기..."}},
    {TEXT_EXPORT_MOVIE_TITLE,
     {"Exports Animated GIF File...", "导出 GIF 动画文件...", "導出 GIF 動畫文檔...",
      "アニメーション GIF ファイルのエクスポート...", "애니메이션 GIF 파일 내보내기..."}},
    {TEXT_TO_LIBRARY_TITLE,
     {"To Library: %1", "存入库: %1", "存入庫: %1", "ライブラリへ: %1", "라이브러리로: %1"}},
    {TEXT_TOO_MANY_FILES,
     {"Too many files are selected !!", "选择的文件太多 !!", "選擇的文檔太多 !!",
      "選択したファイルが多すぎます !!", "선택한 파일이 너무 많습니다 !!"}},
    {TEXT_SAVE_OFFLINE,
     {"You can not save in offline mode", "离线模式下不能保存", "離線模式下不能保存",
      "オフラインモードでは保存できません", "오프라인 모드에서는 저장할 수 없습니다"}},
    {TEXT_SAVE_OFFLINE_CLOSE,
     {"You can not save in offline mode\r\rClose the project without saving it?",
      "离线模式下不能保存\r\r不保存就关闭工程吗?", "離線模式下不能保存\r\r不保存就關閉工程嗎?",
      "オフラインモードでは保存できません\r\r保存せずにプロジェクトを閉じますか?",
      "오프라인 모드에서는 저장할 수 없습니다\r\r저장하지 않고 프로젝트를 닫겠습니까?"}},
    {TEXT_BUTTON_OK, {"OK", "确定", "確定", "OK", "확인"}},
    {TEXT_BUTTON_CANCEL, {"Cancel", "取消", "取消", "キャンセル", "취소"}},
    {TEXT_BUTTON_ABORT, {"&Abort", "中止(&A)", "中止(&A)", "中止(&A)", "중단(&A)"}},
    {TEXT_BUTTON_RETRY, {"&Retry", "重试(&R)", "重試(&R)", "再試行(&R)", "다시 시도(&R)"}},
    {TEXT_BUTTON_IGNORE, {"&Ignore", "忽略(&I)", "略過(&I)", "無視(&I)", "무시(&I)"}},
    {TEXT_BUTTON_YES, {"&Yes", "是(&Y)", "是(&Y)", "はい(&Y)", "예(&Y)"}},
    {TEXT_BUTTON_NO, {"&No", "否(&N)", "否(&N)", "いいえ(&N)", "아니요(&N)"}},
    {TEXT_COLOR_TITLE, {"Color", "颜色", "色彩", "色の設定", "색"}},
    {TEXT_DELETE_QUESTION,
     {"Are you sure you want to delete '%1' ?", "确定要删除 '%1' 吗？", "確定要刪除 '%1' 嗎？",
      "'%1' を削除してもよろしいですか？", "'%1'을(를) 삭제하시겠습니까?"}},
};

// A forgotten row fails the size test; a swapped or doubled row fails the order test, as its Id
// differs from its index. Without this, one row left out would make every later id show its
// neighbour's text.
static_assert(std::size(PROGRAM_TEXTS_ROWS) == PROGRAM_TEXT_COUNT && Text_Rows_In_Order(PROGRAM_TEXTS_ROWS),
              "one row per text, in the order of the ids");

} // namespace

std::string_view Program_Text(Program_Text_Id id, std::int32_t language) {
    // The enum has int as its underlying type, so a converted number can be negative or too large.
    // PROGRAM_TEXT_COUNT itself is no text and gives an empty view too.
    if (id < 0 || id >= PROGRAM_TEXT_COUNT) return {};
    return Language_Text(PROGRAM_TEXTS_ROWS[id].Text, language);
}

// Pairs each button identifier with its text id by name, so neither numbering has to follow the
// other. The labels keep their "&" mnemonics; OK and Cancel have none.
std::string_view Message_Box_Button_Text(int button, std::int32_t language) {
    switch (button) {
    case IDOK:
        return Program_Text(TEXT_BUTTON_OK, language);
    case IDCANCEL:
        return Program_Text(TEXT_BUTTON_CANCEL, language);
    case IDABORT:
        return Program_Text(TEXT_BUTTON_ABORT, language);
    case IDRETRY:
        return Program_Text(TEXT_BUTTON_RETRY, language);
    case IDIGNORE:
        return Program_Text(TEXT_BUTTON_IGNORE, language);
    case IDYES:
        return Program_Text(TEXT_BUTTON_YES, language);
    case IDNO:
        return Program_Text(TEXT_BUTTON_NO, language);
    default:
        return {};
    }
}

// The names are full translations, not built from parts: the Chinese, Japanese and Korean tables
// have no word for "coupled" but call it heat transfer of workpiece and dies, against workpiece
// alone for type 2.
std::string_view Analysis_Kind_Name(std::int32_t analysis_type, bool two_d, std::int32_t language) {
    // By analysis type 1 flow, 2 heat transfer, 3 coupled: 2-D, then 3-D, each in the five languages.
    static const char* const NAMES[3][2][5] = {
        {{"2D Flow", "2D 流动", "2D 流動", "2D 流動", "2D 유동"},
         {"3D Flow", "3D 流动", "3D 流動", "3D 流動", "3D 유동"}},
        {{"2D Heat Transfer", "2D 传热(工件)", "2D 傳熱(工件)", "2D 伝熱(素材)", "2D 열전달(소재)"},
         {"3D Heat Transfer", "3D 传热(工件)", "3D 傳熱(工件)", "3D 伝熱(素材)", "3D 열전달(소재)"}},
        {{"2D Coupled", "2D 传热(工件+模具)", "2D 傳熱(工件+模具)", "2D 伝熱(素材+金型)",
          "2D 열전달(소재+금형)"},
         {"3D Coupled", "3D 传热(工件+模具)", "3D 傳熱(工件+模具)", "3D 伝熱(素材+金型)",
          "3D 열전달(소재+금형)"}},
    };
    // Type 3 becomes index 2, and 0, 7 or a negative value becomes index 0, flow. With two_d
    // false, type 3 thus gives "3D Coupled".
    const int type = analysis_type >= 1 && analysis_type <= 3 ? analysis_type - 1 : 0;
    return Language_Text(NAMES[type][two_d ? 0 : 1], language);
}

// Replaces only the day word and leaves the digits and leading blanks alone. In simplified Chinese
// "    3 days 04:05:06" becomes "    3 天 04:05:06"; a text without a day word, such as "04:05:06",
// comes back unchanged.
std::string Run_Time_Text(std::string_view text, std::int32_t language) {
    // The blanks belong to the words: they keep " day " from matching inside " days ", and each
    // translation brings its own so that the spacing survives the replacement.
    static const char* const DAYS[5] = {" days ", " 天 ", " 天 ", " 日 ", " 일 "};
    static const char* const DAY[5] = {" day ", " 天 ", " 天 ", " 日 ", " 일 "};
    std::string out(text);
    // Goes over pointers to the two arrays, as arrays themselves cannot be copied into the list.
    for (const auto* word : {&DAYS, &DAY}) {
        const std::string_view english = (*word)[0];
        const std::size_t at = out.find(english);
        if (at == std::string::npos) continue;
        // The length comes from the English word, since the translation may have another number of
        // bytes. For "    3 days 04:05:06" this replaces 6 characters at position 5.
        out.replace(at, english.size(), Language_Text(*word, language));
        // A run time has one day word, so the search ends at the first that is found.
        break;
    }
    return out;
}

// The type of the second argument selects the overload: a number is a language and gives a view, a
// text is an argument and gives a string of its own. A call with the id alone lands here, and a
// "%1" in the text then becomes empty. Only one argument is passed on, so a "%2" stays visible;
// texts with more places need Text_Fill with the full list.
std::string Program_Text(Program_Text_Id id, std::string_view argument) {
    return Text_Fill(Program_Text(id, Language_Index), {argument});
}

// A place is "%" and one character, so "%10" is argument 1 followed by "0". There is no escape for
// "%": in "%%1" the first "%" is copied and "%1" is still filled. A "%" at the end, or one whose
// number has no argument, is copied as it stands.
std::string Text_Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    // Room for the pattern only; the string grows by itself when the arguments are longer than
    // their places.
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // '1' gives index 0. At the last character there is nothing to read ahead, and the 0 set
        // instead is not used, because the next test asks for a following character again.
        const std::size_t k = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        // The test against '1' turns away "%0" and signs below the digits, whose difference would
        // wrap to a huge index; the test against the size turns away numbers without an argument.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && k < arguments.size()) {
            out += *(arguments.begin() + k);
            // Skips the digit, while the loop's own step skips the "%". The inserted argument is
            // not scanned again, as the loop reads only the pattern.
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Hands back one of the views it was given, without a copy, so the chosen text must outlive the
// result: string literals do, a temporary string does not.
std::string_view PRJ_Language_Word(std::string_view english, std::string_view chinese_simplified,
                                   std::string_view chinese_traditional, std::string_view japanese,
                                   std::string_view korean) {
    switch (Language_Index) {
    case 2:
        return chinese_simplified;
    case 3:
        return chinese_traditional;
    case 4:
        return japanese;
    case 5:
        return korean;
    // Index 1 and any unknown index end here.
    default:
        return english;
    }
}
