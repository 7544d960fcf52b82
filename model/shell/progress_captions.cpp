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
    // The STL import's stages and the Bulk Data import.
    {"STL File Aanlyzing...", "STL 文件分析中...", "STL 檔案分析中...", "STL ファイル解析中...",
     "STL 파일 분석 중..."},
    {"STL File Reading...", "STL 文件读取中...", "STL 檔案讀取中...", "STL ファイル読み込み中...",
     "STL 파일 읽는 중..."},
    {"STL Topology Info. Assigning...", "STL 拓扑信息分配中...", "STL 拓撲資訊分配中...",
     "STL トポロジー情報の割り当て中...", "STL 위상 정보 할당 중..."},
    {"STL CCW Sorting...", "STL 逆时针排序中...", "STL 逆時針排序中...", "STL 反時計回りの並べ替え中...",
     "STL 반시계 방향 정렬 중..."},
    {"STL Outline Info. Extracting...", "STL 轮廓线信息提取中...", "STL 輪廓線資訊擷取中...",
     "STL 外形線情報の抽出中...", "STL 외각선 정보 추출 중..."},
    {"STL Range Calculating...", "STL 范围计算中...", "STL 範圍計算中...", "STL 範囲計算中...",
     "STL 범위 계산 중..."},
    {"STL Volume Calculating...", "STL 体积计算中...", "STL 體積計算中...", "STL 体積計算中...",
     "STL 부피 계산 중..."},
    {"BDF File Reading...", "BDF 文件读取中...", "BDF 檔案讀取中...", "BDF ファイル読み込み中...",
     "BDF 파일 읽는 중..."},
    // The table exports: the bodies' geometry and the history curves written.
    {"Workpiece geometry, Writting...", "工件几何写入中...", "工件幾何寫入中...", "素材形状の書き込み中...",
     "소재 형상 쓰는 중..."},
    {"Upper die geometry, Writting...", "上模几何写入中...", "上模幾何寫入中...", "上型形状の書き込み中...",
     "상부금형 형상 쓰는 중..."},
    {"Lower die geometry, Writting...", "下模几何写入中...", "下模幾何寫入中...", "下型形状の書き込み中...",
     "하부금형 형상 쓰는 중..."},
    {"Model geometry, Writting...", "模型几何写入中...", "模型幾何寫入中...", "モデル形状の書き込み中...",
     "모델 형상 쓰는 중..."},
    {"Load, Writting...", "载荷写入中...", "載荷寫入中...", "荷重の書き込み中...", "하중 쓰는 중..."},
    {"Work, Writting...", "功写入中...", "功寫入中...", "仕事の書き込み中...", "일 쓰는 중..."},
    {"Volume Change, Writting...", "体积变化写入中...", "體積變化寫入中...", "体積変化の書き込み中...",
     "부피변화 쓰는 중..."},
    {"Node / Element, Writting...", "节点 / 单元写入中...", "節點 / 單元寫入中...",
     "節点 / 要素の書き込み中...", "절점 / 요소 쓰는 중..."},
    {"Time Step, Writting...", "时间步长写入中...", "時間步長寫入中...", "時間増分の書き込み中...",
     "시간증분 쓰는 중..."},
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
    // The first pages of the die type and the rotation axis dialogs.
    {"TypeDIES", "模具类型", "模具類型", "金型タイプ", "금형속성"},
    {"Axis", "轴", "軸", "軸", "축"},
};

// Captions made of a file kind's word and an ending ("Q3DSIF Reading...", "BAT Writting..."): the
// ending is translated, the kind's word stands.
const char* const TAILS[][5] = {
    {" Reading...", " 读取中...", " 讀取中...", " 読み込み中...", " 읽는 중..."},
    {" Writting...", " 写入中...", " 寫入中...", " 書き込み中...", " 쓰는 중..."},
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
    for (const auto& row : CAPTIONS)
        if (caption == row[0]) return std::string(Language_Text(row, language));
    for (const auto& tail : TAILS) {
        const std::string_view english = tail[0];
        if (caption.size() > english.size() &&
            caption.compare(caption.size() - english.size(), english.size(), english) == 0)
            return caption.substr(0, caption.size() - english.size()) +
                   std::string(Language_Text(tail, language));
    }
    return caption;
}
