#include "ui/process/forming_texts.h"

namespace {

const Text_Translation LIBRARIES_TEXT_ROWS[] = {
    {"Cancel", "取消", "取消", "キャンセル"},
};

} // namespace

const Text_Translation_Table FORMING_TEXTS_LIBRARIES = Translation_Table(LIBRARIES_TEXT_ROWS);
