#include "model/project/post_toolbar_column.h"

void Pst_Toolbar_Buttons(Toolbar_Show_Table& buttons) { buttons.fill(Toolbar_Show_Button{}); }

void Pst_Toolbar_Status_Texts(std::int32_t, std::string&, std::int32_t& handled) { handled = 0; }

void Pst_Toolbar_Status_Texts_Lang(std::int32_t, std::string&, std::int32_t& handled) { handled = 0; }

void Pst_View_Popup(std::int32_t, std::int32_t& handled) { handled = 0; }

void Pst_Open_Tracking(std::int32_t, std::int32_t& handled) { handled = 0; }

void Pst_Enable_Controls(std::int32_t) {}
