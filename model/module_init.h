// The module initialisers: each resets its module record as far as the mode asks and writes its label
// and the mode to the program log, in every mode. Init_Modules resets the whole data layer in one fixed
// order.
//
// Modes: 0 full reset (start and end of the program: every array released, every default restored,
// the job and online settings read again); 1 project closed (the project, workspace, pre- and
// post-processing, result, mesh, library and job data emptied; the online login, the advanced-analysis
// settings, the tool settings, the frame and document-area window records and the fonts survive); 2
// another case opened (as 1, but the job monitor untouched and only the online settings read again).
// Any other mode resets nothing.
#pragma once

void Init_Modules(int mode);

void Init_Module_MDI(int mode);
void Init_Module_PRJ(int mode);
void Init_Module_WSP(int mode);
void Init_Module_PRE(int mode);
void Init_Module_PST(int mode);
void Init_Module_JOB(int mode);
void Init_Module_VEQ(int mode);
void Init_Module_ISO(int mode);
void Init_Module_MODL(int mode);
void Init_Module_STL(int mode);
void Init_Module_BDF(int mode);
void Init_Module_SRF(int mode);
void Init_Module_LIB(int mode);
void Init_Module_E2D(int mode);
void Init_Module_E3D(int mode);
void Init_Module_Tool(int mode);
void Init_Module_CUT(int mode);
