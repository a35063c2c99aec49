// Pictures of every window on a demo evening, for the manual and the README.
#pragma once

namespace tavolario::ui {

// Generates a demo tournament in a scratch folder and saves a PNG of each
// window into folder; returns the exit status.
int saveScreenshots(const char* folder);

}  // namespace tavolario::ui
