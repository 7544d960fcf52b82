#include "model/working_records.h"

Press WSP_Work_Press;
HeatDIES WSP_Work_HeatDIES;
Press PRJ_Work_Press;
HeatWPCS PRJ_Work_HeatWPCS;
