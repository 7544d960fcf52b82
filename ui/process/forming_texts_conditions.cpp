/*
 * Defines the translation table of the conditions area, with Cancel its one row.
 */
#include "ui/process/forming_texts.h"

namespace {

const Text_Translation CONDITIONS_TEXT_ROWS[] = {
    {"Cancel", "取消", "取消", "キャンセル"},
};

} // namespace

const Text_Translation_Table FORMING_TEXTS_CONDITIONS = Translation_Table(CONDITIONS_TEXT_ROWS);
