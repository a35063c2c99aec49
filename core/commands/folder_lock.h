// One program per tournament folder: the windows and the command line hold
// the folder's lock while it is theirs; a second copy, here or on another
// machine, is told who holds it and may look but not save.
#pragma once

#include "core/records/tournament.h"
#include "core/state/dialogs.h"

namespace tavolario {

// Takes the tournament folder for this program when it is free, or when
// its holder has ended (with a note); otherwise names the holder, once per
// folder. A holder on another machine may be taken over after the question
// "La cartella è in uso da NOME su MACCHINA dalle HH:MM (ultimo segnale
// HH:MM:SS). Prenderla comunque? ...", never without it. True when the folder is free for
// this program. A program that does not keep its folder (a command-line
// command that only reads) takes no lock, and only looks whether another
// program holds it.
bool claimFolder(Tournament& t, Dialogs& ui);

// Before a save into the tournament folder: true unless another running
// program holds it, in which case the message names the holder (and, for
// one on another machine, the question offers to take the folder). A
// program whose lock was taken from it is told so and saves nothing.
bool mayWriteFolder(Tournament& t, Dialogs& ui);

// Refreshes the folder's lock while this program holds it: the sign of
// life that another machine's question shows. The windows call it every
// few seconds; every command that claims the folder does it too.
void keepFolderAlive(Tournament& t);

// Gives the folder back: removes the lock file when it is still this program's.
void releaseFolder(Tournament& t);

// Holds the tournament folder for the length of one command-line command
// that writes its files, and gives it back at the end; a program that keeps
// its folder anyway (a session) keeps it.
class FolderHold {
  public:
    explicit FolderHold(Tournament& t) : t_(t), kept_(t.claim.keep) { t.claim.keep = true; }
    ~FolderHold() {
        if (kept_) return;
        releaseFolder(t_);
        t_.claim.keep = false;
    }
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

  private:
    Tournament& t_;
    bool kept_;
};

}  // namespace tavolario
