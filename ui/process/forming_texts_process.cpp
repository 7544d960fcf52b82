/*
 * Defines the process area's translation table, whose single row translates Cancel.
 */
#include "ui/process/forming_texts.h"

namespace {

const Text_Translation PROCESS_TEXT_ROWS[] = {
    {"Cancel", "取消", "取消", "キャンセル"},
};

} // namespace

const Text_Translation_Table FORMING_TEXTS_PROCESS = Translation_Table(PROCESS_TEXT_ROWS);
