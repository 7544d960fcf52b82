// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/result_surface.h"

void PST_Build_T3_Edge_Faces(Model& body) {}
void PST_Build_Q4_Edge_Faces(Model& body) {}
void PST_Check_Q4_Faces(Model& body) {}
void PST_Model_Extent(Model& body) {}
void SRF_Outline(Model& body) {}
