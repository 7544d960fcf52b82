#include "model/conditions/condition_messages.h"

#include "model/shell/shell_settings.h"

#include <iterator>

namespace {

struct Condition_Message_Row {
    const char* English;
    const char* Korean;
    const char* Chinese_Simplified;
    const char* Chinese_Traditional;
    const char* Japanese;
};

const Condition_Message_Row CONDITION_MESSAGE_ROWS[] = {
    {"Temperature", "온도", "温度", "溫度", "温度"},
    {"Conductivity", "열전도율", "热导率", "熱導率", "熱伝導率"},
    {"Heat Capacity", "열용량", "热容", "熱容", "熱容量"},
    {"No library folder is given...!\r\rPlease choose one with Browse.",
     "라이브러리 폴더가 지정되지 않았습니다...!\r\r찾아보기로 폴더를 선택하십시오.",
     "未指定库文件夹...!\r\r请用浏览选择一个文件夹。", "未指定庫資料夾...!\r\r請用瀏覽選擇一個資料夾。",
     "ライブラリフォルダが指定されていません...!\r\r参照でフォルダを選択してください。"},
    {"The root folder cannot be a library folder...!\r\rPlease choose another with Browse.",
     "루트 폴더는 라이브러리 폴더가 될 수 없습니다...!\r\r찾아보기로 다른 폴더를 선택하십시오.",
     "根文件夹不能作为库文件夹...!\r\r请用浏览选择其他文件夹。",
     "根資料夾不能作為庫資料夾...!\r\r請用瀏覽選擇其他資料夾。",
     "ルートフォルダはライブラリフォルダにできません...!\r\r参照で別のフォルダを選択してください。"},
    {"The name or its path is too long (more than 260 characters):",
     "이름 또는 경로가 너무 깁니다 (260자 초과):", "名称或其路径太长 (超过 260 个字符):",
     "名稱或其路徑太長 (超過 260 個字元):", "名前またはパスが長すぎます (260 文字を超えています):"},
    {"more left out as well.", "개도 제외되었습니다.", "个也已略去。", "個也已略去。",
     "件も除外されました。"},
    {"Material Library Reading...", "재료물성치 라이브러리 읽는 중...", "工件特性库读取中...",
     "工件特性庫讀取中...", "材料物性値ライブラリ読み込み中..."},
    {"Press Library Reading...", "프레스 라이브러리 읽는 중...", "压力机库读取中...", "壓力機庫讀取中...",
     "プレスライブラリ読み込み中..."},
    {"Friction Library Reading...", "마찰 라이브러리 읽는 중...", "摩擦库读取中...", "摩擦庫讀取中...",
     "摩擦ライブラリ読み込み中..."},
    {"HeatWPCS Library Reading...", "소재온도 라이브러리 읽는 중...", "热 -> 工件库读取中...",
     "熱 -> 工件庫讀取中...", "熱 -> 素材ライブラリ読み込み中..."},
    {"HeatDIES Library Reading...", "금형온도 라이브러리 읽는 중...", "热 -> 模具库读取中...",
     "熱 -> 模具庫讀取中...", "熱 -> 金型ライブラリ読み込み中..."},
    {"TypeDIES Library Reading...", "금형속성 라이브러리 읽는 중...", "模具类型库读取中...",
     "模具類型庫讀取中...", "金型タイプライブラリ読み込み中..."},
    {"If you want to continue, press [YES].", "계속하려면 [예]를 누르십시오.", "如果要继续，请按 [是]。",
     "如果要繼續，請按 [是]。", "続行する場合は [はい] を押してください。"},
    {"The Spring constant (k) is nearly zero.", "스프링 상수 (k)가 거의 0입니다.", "弹簧常数 (k) 接近于零。",
     "彈簧常數 (k) 接近於零。", "ばね定数 (k) がほぼゼロです。"},
    {"Enter Preload (F)...!", "예비하중 (F)을 입력하십시오...!", "请输入预载荷 (F)...!",
     "請輸入預載荷 (F)...!", "予荷重 (F) を入力してください...!"},
    {"Enter Stroke (S)...!", "최대압축 길이 (S)를 입력하십시오...!", "请输入行程 (S)...!",
     "請輸入行程 (S)...!", "ストローク (S) を入力してください...!"},
    {"Enter Force Limit (F)...!", "최대하중 (F)을 입력하십시오...!", "请输入最大荷重 (F)...!",
     "請輸入最大荷重 (F)...!", "最大荷重 (F) を入力してください...!"},
    {"Enter max. Peneration Depth...!", "최대 침투 깊이를 입력하십시오...!", "请输入最大穿透深度...!",
     "請輸入最大穿透深度...!", "最大貫入深さを入力してください...!"},
    {"Enter max. Interfacial Stress...!", "최대 계면응력을 입력하십시오...!", "请输入最大界面应力...!",
     "請輸入最大界面應力...!", "最大界面応力を入力してください...!"},
    {"Maximum # of Items should be <= 15...!", "항목 수는 15개 이하여야 합니다...!", "项目数最多为 15...!",
     "項目數最多為 15...!", "項目数は 15 以下にしてください...!"},
    {"Maximum # of Items should be <= 20...!", "항목 수는 20개 이하여야 합니다...!", "项目数最多为 20...!",
     "項目數最多為 20...!", "項目数は 20 以下にしてください...!"},
    {"Maximum # of Items should be <= 100...!", "항목 수는 100개 이하여야 합니다...!", "项目数最多为 100...!",
     "項目數最多為 100...!", "項目数は 100 以下にしてください...!"},
    {"Maximum # of ME*MT should be <= 100...!", "ME*MT는 100 이하여야 합니다...!", "ME*MT 最多为 100...!",
     "ME*MT 最多為 100...!", "ME*MT は 100 以下にしてください...!"},
    {"Enter Velocity...!", "속도를 입력하십시오...!", "请输入速度...!", "請輸入速度...!",
     "速度を入力してください...!"},
    {"Enter Mass...!", "질량을 입력하십시오...!", "请输入质量...!", "請輸入質量...!",
     "質量を入力してください...!"},
    {"Enter Energy Efficiency...!", "에너지 효율을 입력하십시오...!", "请输入能量效率...!",
     "請輸入能量效率...!", "エネルギー効率を入力してください...!"},
    {"Enter Formability Limit...!", "성형 한계를 입력하십시오...!", "请输入成型极限...!",
     "請輸入成型極限...!", "成形限界を入力してください...!"},
    {"Enter Time Interval between Each Blows...!", "타격 사이의 시간을 입력하십시오...!",
     "请输入各次打击之间的时间间隔...!", "請輸入各次打擊之間的時間間隔...!",
     "各打撃間の時間間隔を入力してください...!"},
    {"Enter SPM (Strokes Per Minute)...!", "SPM (분당 행정수)을 입력하십시오...!",
     "请输入 SPM (每分钟行程数)...!", "請輸入 SPM (每分鐘行程數)...!",
     "SPM (毎分ストローク数) を入力してください...!"},
    {"Enter Crank Diameter (D=2R)...!", "크랭크 직경 (D=2R)을 입력하십시오...!", "请输入曲柄直径 (D=2R)...!",
     "請輸入曲柄直徑 (D=2R)...!", "クランク直径 (D=2R) を入力してください...!"},
    {"Enter Rod Length (L)...!", "로드 길이 (L)를 입력하십시오...!", "请输入连杆长度 (L)...!",
     "請輸入連桿長度 (L)...!", "ロッド長さ (L) を入力してください...!"},
    {"Enter Mininum Allowable Velocity Factor...!", "최소 허용 속도 계수를 입력하십시오...!",
     "请输入最小允许速度系数...!", "請輸入最小允許速度係數...!", "最小許容速度係数を入力してください...!"},
    {"Enter value for Coulomb friction\r", "쿨롱 마찰 값을 입력하십시오\r", "请输入库仑摩擦值\r",
     "請輸入庫侖摩擦值\r", "クーロン摩擦の値を入力してください\r"},
    {"Invalid value for Coulomb friction\r\r0 < Coulomb friction < 0.5",
     "쿨롱 마찰 값이 잘못되었습니다\r\r0 < 쿨롱 마찰 < 0.5", "库仑摩擦值无效\r\r0 < 库仑摩擦 < 0.5",
     "庫侖摩擦值無效\r\r0 < 庫侖摩擦 < 0.5", "クーロン摩擦の値が正しくありません\r\r0 < クーロン摩擦 < 0.5"},
    {"Coulomb friction is nearly zero.", "쿨롱 마찰이 거의 0입니다.", "库仑摩擦接近于零。",
     "庫侖摩擦接近於零。", "クーロン摩擦がほぼゼロです。"},
    {"Enter value for Constant shear friction\r", "일정전단 마찰 값을 입력하십시오\r", "请输入常剪切摩擦值\r",
     "請輸入常剪切摩擦值\r", "一定せん断摩擦の値を入力してください\r"},
    {"Invalid value for Constant shear friction\r\r0 < Constant shear friction < 1.0",
     "일정전단 마찰 값이 잘못되었습니다\r\r0 < 일정전단 마찰 < 1.0",
     "常剪切摩擦值无效\r\r0 < 常剪切摩擦 < 1.0", "常剪切摩擦值無效\r\r0 < 常剪切摩擦 < 1.0",
     "一定せん断摩擦の値が正しくありません\r\r0 < 一定せん断摩擦 < 1.0"},
    {"Constant shear friction is nearly zero.", "일정전단 마찰이 거의 0입니다.", "常剪切摩擦接近于零。",
     "常剪切摩擦接近於零。", "一定せん断摩擦がほぼゼロです。"},
    {"Enter value for touch limit\r", "접촉한계 값을 입력하십시오\r", "请输入接触极限值\r",
     "請輸入接觸極限值\r", "接触限界の値を入力してください\r"},
    {"Touch limit is too small...!", "접촉한계가 너무 작습니다...!", "接触极限太小...!", "接觸極限太小...!",
     "接触限界が小さすぎます...!"},
    {"Touch limit", "접촉한계", "接触极限", "接觸極限", "接触限界"},
    {"Enter Dwelling Time before Forging...!", "성형이전 체류시간을 입력하십시오...!",
     "请输入成型前停留时间...!", "請輸入成型前停留時間...!", "成形前の保持時間を入力してください...!"},
    {"The Dwelling Time before Forging is too small...!", "성형이전 체류시간이 너무 작습니다...!",
     "成型前停留时间太小...!", "成型前停留時間太小...!", "成形前の保持時間が短すぎます...!"},
    {"Enter Dwelling Time after Forging...!", "성형이후 체류시간을 입력하십시오...!",
     "请输入成型后停留时间...!", "請輸入成型後停留時間...!", "成形後の保持時間を入力してください...!"},
    {"The Dwelling Time after Forging is too small...!", "성형이후 체류시간이 너무 작습니다...!",
     "成型后停留时间太小...!", "成型後停留時間太小...!", "成形後の保持時間が短すぎます...!"},
    {"Enter Transfer Time after Dwelling...!", "체류이후 이송시간을 입력하십시오...!",
     "请输入停留后传送时间...!", "請輸入停留後傳送時間...!", "保持後の搬送時間を入力してください...!"},
    {"The Transfer Time after Dwelling is too small...!", "체류이후 이송시간이 너무 작습니다...!",
     "停留后传送时间太小...!", "停留後傳送時間太小...!", "保持後の搬送時間が短すぎます...!"},
    {"Enter Ambient Temperature for Zaveduv...!", "성형의 주변온도를 입력하십시오...!",
     "请输入成型的环境温度...!", "請輸入成型的環境溫度...!", "成形の雰囲気温度を入力してください...!"},
    {"Enter Heat Transfer Coefficient to Ambient for Zaveduv...!",
     "성형의 전도 / 대류 열전달 계수를 입력하십시오...!", "请输入成型的传导 / 对流换热系数...!",
     "請輸入成型的傳導 / 對流換熱係數...!", "成形の伝導 / 対流熱伝達係数を入力してください...!"},
    {"Enter Heat Radiation Coefficient to Ambient for Zaveduv...!",
     "성형의 복사 열전달 계수를 입력하십시오...!", "请输入成型的辐射换热系数...!",
     "請輸入成型的輻射換熱係數...!", "成形の輻射熱伝達係数を入力してください...!"},
    {"Enter Ambient Temperature for Dwelling & Transfer...!", "체류 / 이송의 주변온도를 입력하십시오...!",
     "请输入停留 / 传送的环境温度...!", "請輸入停留 / 傳送的環境溫度...!",
     "保持 / 搬送の雰囲気温度を入力してください...!"},
    {"Enter Heat Transfer Coefficient to Ambient Dwelling & Transfer...!",
     "체류 / 이송의 전도 / 대류 열전달 계수를 입력하십시오...!", "请输入停留 / 传送的传导 / 对流换热系数...!",
     "請輸入停留 / 傳送的傳導 / 對流換熱係數...!",
     "保持 / 搬送の伝導 / 対流熱伝達係数を入力してください...!"},
    {"Enter Heat Radiation Coefficient to Ambient for Dwelling & Transfer...!",
     "체류 / 이송의 복사 열전달 계수를 입력하십시오...!", "请输入停留 / 传送的辐射换热系数...!",
     "請輸入停留 / 傳送的輻射換熱係數...!", "保持 / 搬送の輻射熱伝達係数を入力してください...!"},
    {"All Items are Turned Off...!\r\rPlease Check A Dwelling/Transfer Time",
     "모든 항목이 꺼져 있습니다...!\r\r체류 / 이송 시간을 하나 이상 선택하십시오",
     "所有项目均已关闭...!\r\r请至少选中一个停留 / 传送时间",
     "所有項目均已關閉...!\r\r請至少選取一個停留 / 傳送時間",
     "すべての項目がオフです...!\r\r保持 / 搬送時間を一つ以上選択してください"},
    {"Enter Initial Temperature...!", "초기온도를 입력하십시오...!", "请输入初始温度...!",
     "請輸入初始溫度...!", "初期温度を入力してください...!"},
    {"Enter Heat Transfer Coefficient to Workpiece...!", "소재에 대한 열전도 계수를 입력하십시오...!",
     "请输入对工件的热传导系数...!", "請輸入對工件的熱傳導係數...!",
     "素材への熱伝達係数を入力してください...!"},
};

const char* Condition_Message_Column(const Condition_Message_Row& row, std::int32_t language) {
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return row.Chinese_Simplified;
    case LANGUAGE_CHINESE_TRADITIONAL:
        return row.Chinese_Traditional;
    case LANGUAGE_JAPANESE:
        return row.Japanese;
    case LANGUAGE_KOREAN:
        return row.Korean;
    default:
        return row.English;
    }
}

} // namespace

std::string Condition_Message(std::string_view english, std::int32_t language) {
    for (const Condition_Message_Row& row : CONDITION_MESSAGE_ROWS)
        if (english == row.English) {
            const char* text = Condition_Message_Column(row, language);
            return text && *text ? text : std::string(english);
        }
    return std::string(english);
}

std::string Condition_Message_Faults() {
    std::string faults;
    const std::int32_t languages[] = {LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                      LANGUAGE_JAPANESE, LANGUAGE_KOREAN};
    for (std::size_t i = 0; i < std::size(CONDITION_MESSAGE_ROWS); ++i) {
        const Condition_Message_Row& row = CONDITION_MESSAGE_ROWS[i];
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(row.English) == CONDITION_MESSAGE_ROWS[j].English)
                faults += std::string("\"") + row.English + "\": twice\n";
        for (std::int32_t language : languages) {
            const char* text = Condition_Message_Column(row, language);
            if (!text || !*text)
                faults += std::string("\"") + row.English + "\": no text in language " +
                          std::to_string(language) + "\n";
        }
    }
    return faults;
}
