// Pictures of every window on a demo evening, for the manual and the README.
#pragma once

namespace tavolario::ui {

// Generates a demo tournament in a scratch folder and saves a PNG of each
// window into folder; with evening (a played tournament folder), also the
// ranking of that evening; with inPlay (a folder whose tables are still
// playing), the evening's status and the projector. Returns the exit status.
int saveScreenshots(const char* folder, const char* evening, const char* inPlay = nullptr);

}  // namespace tavolario::ui
