#include "model/shell/progress_captions.h"

#include "model/shell/program_texts.h"

#include <string_view>

namespace {

// English, simplified Chinese, traditional Chinese, Japanese, Korean.
const char* const CAPTIONS[][5] = {
    // The quadrilateral mesher and the remeshing of a 2-D die.
    {"Internal Mesh Generation using Looping Method...", "使用循环法生成内部网格...", "使用循環法產生內部網格...",
     "ルーピング法による内部メッシュ生成中...", "루핑 방법으로 내부 메시 생성 중..."},
    {"Optimal Mesh Smoothing...", "网格优化平滑...", "網格最佳化平滑...", "メッシュの最適スムージング中...",
     "메시 최적 평활화 중..."},
    {"Boundary Node Optimization...", "边界节点优化...", "邊界節點最佳化...", "境界節点の最適化中...",
     "경계 절점 최적화 중..."},
    // The positioner's dropping of one model onto another, forward and back.
    {"Positioner: Forward Dropping...", "定位：正向落下...", "定位：正向落下...", "位置合わせ：順方向の移動中...",
     "포지셔너: 정방향 이동 중..."},
    {"Positioner: Backward Dropping...", "定位：反向落下...", "定位：反向落下...", "位置合わせ：逆方向の移動中...",
     "포지셔너: 역방향 이동 중..."},
    {"Additional Check: Forward Dropping...", "附加检查：正向落下...", "附加檢查：正向落下...",
     "追加チェック：順方向の移動中...", "추가 검사: 정방향 이동 중..."},
    {"Additional Check: Backward Dropping...", "附加检查：反向落下...", "附加檢查：反向落下...",
     "追加チェック：逆方向の移動中...", "추가 검사: 역방향 이동 중..."},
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

} // namespace

std::string Progress_Caption_Text(const std::string& caption, std::int32_t language) {
    for (const auto& head : HEADS) {
        const std::string_view english = head[0];
        if (caption.compare(0, english.size(), english) == 0)
            return std::string(Language_Text(head, language)) + caption.substr(english.size());
    }
    return std::string(Language_Text_Of(CAPTIONS, caption, language));
}
