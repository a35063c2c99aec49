// Pictures of every window on a demo evening, for the manual and the README.
#pragma once

namespace tavolario::ui {

// Generates a demo tournament in a scratch folder and saves a PNG of each
// window into folder; with evening (a played tournament folder), also the
// ranking of that evening; with inPlay (a folder whose tables are still
// playing), the evening's status and the projector; with questions (a
// folder held on another machine, where a save was cut short), the question
// that offers to take it and the one that offers to put the files back.
// Returns the exit status.
int saveScreenshots(const char* folder, const char* evening, const char* inPlay = nullptr,
                    const char* questions = nullptr);

}  // namespace tavolario::ui
