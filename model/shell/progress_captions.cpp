#include "model/shell/progress_captions.h"

#include "model/shell/program_texts.h"

#include <string_view>

namespace {

// English, simplified Chinese, traditional Chinese, Japanese, Korean.
const char* const CAPTIONS[][5] = {
    // The quadrilateral mesher and the remeshing of a 2-D die.
    {"Internal Mesh Generation using Looping Method...", "使用循环法生成内部网格...",
     "使用循環法產生內部網格...", "ルーピング法による内部メッシュ生成中...",
     "루핑 방법으로 내부 메시 생성 중..."},
    {"Optimal Mesh Smoothing...", "网格优化平滑...", "網格最佳化平滑...", "メッシュの最適スムージング中...",
     "메시 최적 평활화 중..."},
    {"Boundary Node Optimization...", "边界节点优化...", "邊界節點最佳化...", "境界節点の最適化中...",
     "경계 절점 최적화 중..."},
    // The positioner's dropping of one model onto another, forward and back.
    {"Positioner: Forward Dropping...", "定位：正向落下...", "定位：正向落下...",
     "位置合わせ：順方向の移動中...", "포지셔너: 정방향 이동 중..."},
    {"Positioner: Backward Dropping...", "定位：反向落下...", "定位：反向落下...",
     "位置合わせ：逆方向の移動中...", "포지셔너: 역방향 이동 중..."},
    {"Additional Check: Forward Dropping...", "附加检查：正向落下...", "附加檢查：正向落下...",
     "追加チェック：順方向の移動中...", "추가 검사: 정방향 이동 중..."},
    {"Additional Check: Backward Dropping...", "附加检查：反向落下...", "附加檢查：反向落下...",
     "追加チェック：逆方向の移動中...", "추가 검사: 역방향 이동 중..."},
    // The models of the workspace: units, range and volume; the DXF drawing's entities written.
    {"Workspace Unit Converting...", "工作区单位转换...", "工作區單位轉換...", "作業領域の単位変換中...",
     "작업 영역 단위 변환 중..."},
    {"MODL Range...", "MODL 范围...", "MODL 範圍...", "MODL 範囲...", "MODL 범위..."},
    {"MODL Volume...", "MODL 体积...", "MODL 體積...", "MODL 体積...", "MODL 부피..."},
    {"Entities, Writting...", "正在写入实体...", "正在寫入實體...", "エンティティ書き込み中...",
     "엔티티 쓰는 중..."},
    // The DXF import and the 2-D result.
    {"DXF Profiles...", "DXF 轮廓...", "DXF 輪廓...", "DXF 輪郭...", "DXF 윤곽..."},
    {"Result Step...", "结果步...", "結果步...", "結果ステップ...", "결과 스텝..."},
    {"Result Body...", "结果物体...", "結果物體...", "結果の物体...", "결과 물체..."},
};

// Captions that begin with a fixed head and go on with a format's name and a count: the head is
// translated, the rest stands ("Saving File: JPG... 003/010").
const char* const HEADS[][5] = {
    {"Saving File: ", "正在保存文件：", "正在儲存檔案：", "ファイル保存中：", "파일 저장 중: "},
};

// The steps of the commands' paths, with the words of the menus and dialogs they name.
const char* const PATH_STEPS[][5] = {
    {"File", "文件", "文檔", "ファイル", "파일"},
    {"Open", "打开", "打開", "開く", "열기"},
    {"Save as", "另存为", "另存為", "別名で保存", "다른 이름으로 저장"},
    {"Export", "导出", "導出", "エクスポート", "내보내기"},
    {"Image", "图像", "圖像", "画像", "이미지"},
    {"Movie", "动画", "動畫", "動画", "동영상"},
    {"Insert", "输入", "输入", "挿入", "삽입"},
    {"Model", "模型", "模型", "モデル", "모델"},
    {"From File", "从文件", "從檔案", "ファイルから", "파일에서"},
    {"Help", "帮助", "帮助", "コンテンツ", "도움말"},
    {"About", "关于", "關於", "バージョン情報", "정보"},
    {"From Library", "从库", "從庫", "ライブラリから", "라이브러리에서"},
    {"To Library", "保存到库", "保存到庫", "ライブラリに保存", "라이브러리에 저장"},
    {"Material", "工件", "工件", "材料", "재료"},
    {"Elastic", "弹性", "彈性", "弾性", "탄성"},
    {"Plastic", "塑性", "塑性", "塑性", "소성"},
    {"Heat", "热", "熱", "熱", "열"},
    {"Plot", "绘图", "繪圖", "表示", "그래프"},
    {"Press", "压力机", "壓力機", "プレス", "프레스"},
};

constexpr std::string_view PATH_MARK = " >> ";

} // namespace

std::string Status_Path_Text(const std::string& text, std::int32_t language) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = text.find(PATH_MARK, at);
        const std::string_view step =
            std::string_view(text).substr(at, end == std::string::npos ? std::string::npos : end - at);
        out += Language_Text_Of(PATH_STEPS, step, language);
        if (end == std::string::npos) return out;
        out += PATH_MARK;
        at = end + PATH_MARK.size();
    }
}

std::string Progress_Caption_Text(const std::string& caption, std::int32_t language) {
    for (const auto& head : HEADS) {
        const std::string_view english = head[0];
        if (caption.compare(0, english.size(), english) == 0)
            return std::string(Language_Text(head, language)) + caption.substr(english.size());
    }
    return std::string(Language_Text_Of(CAPTIONS, caption, language));
}
