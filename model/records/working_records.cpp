#include "model/records/working_records.h"

Material PRJ_Material_Work;
Material WSP_Material_Work;
Friction PRJ_Friction_Work;
Friction WSP_Friction_Work;
Press PRJ_Press_Work;
Press WSP_Press_Work;
HeatWPCS PRJ_HeatWPCS_Work;
HeatWPCS WSP_HeatWPCS_Work;
HeatDIES PRJ_HeatDIES_Work;
HeatDIES WSP_HeatDIES_Work;
TypeDIES PRJ_TypeDIES_Work;
TypeDIES WSP_TypeDIES_Work;
