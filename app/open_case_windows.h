// The windows' side of opening a case that arrives from outside the file dialogs (the online pane's
// downloaded case, files/open_case_files.h): closing the documents and panes of the open case,
// the project pane made again, the frame caption, the job state, the result read into
// post-processing and the panes shown for it. Start-up installs it once the frame exists and removes
// it before the frame goes.
#pragma once

void Open_Case_Windows_Install();
void Open_Case_Windows_Remove();
