// A save cut short in the tournament folder, told to the director and
// settled: how many files it left, which new and which still as before, the
// question whether to put back the files it was replacing, and finishing
// it otherwise; and the command that puts them back.
#pragma once

#include <string>

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Before a command reads or writes the tournament folder: when the last
// save there was cut short, says how many files it left and which are new
// and which as before (the first five of each, then "e altri N"). When the
// files it was replacing were kept, asks "Rimettere i file di prima?": Yes
// puts them back (putBackPreviousFiles), No finishes the save when all its
// new files are there; otherwise a save that can be finished is finished.
// Each interruption is told once.
void settleInterruptedSave(Tournament& t, Dialogs& ui);

// The report of an interrupted save in folder, as the windows and the
// command line say it; empty when the last save there ended.
std::string interruptedSaveReport(const std::string& folder);

// Returns true when the last save in folder was cut short and the files it
// was replacing are kept: they can be put back.
bool previousFilesKept(const std::string& folder);

// Puts back, through the safe replacement, the files the interrupted save
// in the tournament folder was replacing, with a line in Correzioni.txt.
// False, after the message, when there is nothing to put back, another
// program holds the folder, or the files cannot be written.
bool putBackPreviousFiles(Tournament& t, Dialogs& ui);

}  // namespace tavolario
