// The HTML simulation report of the open project (File, Export, HTML): one page that names the
// simulation, gives for each of nine history series of the result its smallest and largest value
// beside a JPG picture of its graph, and states the simulation mode and units; then the page is
// handed to the user's browser.
//
// Beside the page "<folder>/<name>.htm" the pictures go into "<folder>/<name>.files" (created when
// missing), which the page refers to relatively ("./<name>.files/noel_numb.jpg"), so page and folder
// can be moved together. The nine pictures of an earlier report of that name are removed first, so
// the page never shows a picture of another run. Each picture is made right before the section that
// summarises its series (export/html_report_pictures.h, export/html_report_sections.h).
//
// The page is built in memory and replaces the old one whole (platform/safe_file.h). What keeps it
// from being written is told and opens nothing: a page that cannot be opened (nothing is created),
// a picture folder that cannot be created, an old picture that cannot be removed, a page that cannot
// be written (the old page stays). A picture that cannot be drawn or written is told once; the page
// is still written, without the pictures after it. A project without a result file, or with no
// document window open, gets a page without pictures and nothing is shown. While the report runs the
// progress shows "Saving File: HTML..." and the shared picture size reads 700 x 450; afterwards it,
// the shown variable and the history curves of the post view are as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The entries of the export dialog: mode 'W' writes the report of the page at `path`, drawing the
// pictures from document window `window_id` (0 for none), with the wait cursor shown; any other mode
// does nothing. True only when the page and all nine pictures were written. The 2-D entry reads its
// series with the 2-D readers and always shows the 2-D texts.
bool Save_Html_Report(const std::string& path, char mode, std::int32_t window_id);
bool Save_Html_Report_2D(const std::string& path, char mode, std::int32_t window_id);

bool Write_Html_Report(const std::string& path, std::int32_t window_id);
bool Write_Html_Report_2D(const std::string& path, std::int32_t window_id);

// How a written page is shown: the program opens it in the user's browser. Called with the page's
// path only once the page is written; nothing is opened without it.
void Set_Html_Report_Open_Hook(std::function<void(const std::string& path)> hook);
