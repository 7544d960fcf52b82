#include "jobs/job_view.h"

#include "platform/hook_registry.h"

#include <utility>

namespace {

struct View_Sinks {
    std::function<void(std::int32_t)> Toolbar_Update;
    std::function<void()> Monitor_Refresh;
};

View_Sinks& Sinks() {
    static View_Sinks sinks;
    return sinks;
}

const Hook_Registration JOB_Set_View_Sinks_Registration(
    "JOB_Set_View_Sinks", [] { return Hooks_Set(Sinks().Toolbar_Update, Sinks().Monitor_Refresh); },
    [] { Sinks() = {}; });

} // namespace

void JOB_Set_View_Sinks(std::function<void(std::int32_t)> toolbar_update,
                        std::function<void()> monitor_refresh) {
    Sinks().Toolbar_Update = std::move(toolbar_update);
    Sinks().Monitor_Refresh = std::move(monitor_refresh);
}

void Job_View_Toolbar_Update(std::int32_t skip) {
    if (Sinks().Toolbar_Update) Sinks().Toolbar_Update(skip);
}

void Job_View_Monitor_Refresh() {
    if (Sinks().Monitor_Refresh) Sinks().Monitor_Refresh();
}
