#include "post/history_read.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"

#include <cmath>

PST_History_Freshness PST_Time_Step_Freshness() {
    const PST_Time_Step_History& record = PST.Time_Step_History;
    const std::int32_t steps = PST.Step.nStep;
    if (record.File_Time != PST.File_Time) return PST_History_Freshness::Read;
    if (steps < 1) return PST_History_Freshness::Reset;
    if (PST.nTime_Step_Curves == 1 && record.nRow == steps) return PST_History_Freshness::Keep;
    return PST_History_Freshness::Read;
}

void PST_Fill_Time_Step_History(const double* values, std::int32_t m) {
    PST_Time_Step_History& record = PST.Time_Step_History;
    PST_Grow_Time_Step_History(record, m);
    double previous = 0.0;
    for (std::int32_t k = 1; k <= m; ++k) {
        const double x = std::fabs(values[k - 1]);
        record.X(k) = x;
        record.DT(k) = x - previous;
        previous = x;
    }
    record.nRow = m;
    PST.nTime_Step_Curves = 1;
    record.File_Time = PST.File_Time;
}
