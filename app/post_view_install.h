// The post-processing document window as the post display refresh reaches it (Pst_Set_View_Acts,
// post/post_refresh.h), and the refresh installed as the post view's update (Set_Post_Service_Hooks).
#pragma once

void Post_View_Install();
