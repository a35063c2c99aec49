// The command line's stand-in for the message boxes: every message becomes
// one line "CAPTION: text" on standard error, and questions get a fixed answer.
#pragma once

#include <iostream>
#include <optional>
#include <string>

#include "core/state/dialogs.h"

namespace tavolario::cli {

class ConsoleDialogs : public Dialogs {
  public:
    explicit ConsoleDialogs(bool answer = false) : answer_(answer) {}
    // The answer the next questions get.
    void answer(bool yes) { answer_ = yes; }
    // Whether the files of an earlier evening may be moved aside: only when
    // the director said so (--yes), never as the fixed answer.
    void allowMovingAside(bool yes) { moveAside_ = yes; }
    // Whether the folder may be taken from a program on another machine:
    // only when the director said so (--take-over).
    void allowTakingOver(bool yes) { takeOver_ = yes; }
    void message(const std::string& text, const std::string& caption) override {
        std::cerr << caption << ": " << text << "\n";
    }
    bool ask(const std::string& text, const std::string& caption) override {
        std::cerr << caption << ": " << text << "\n";
        return answer_;
    }
    bool confirm(QuestionKind kind, const std::string& text, const std::string& caption) override {
        if (kind == QuestionKind::TakeOverFolder) {
            std::cerr << caption << ": " << text << "\n";
            if (!takeOver_)
                std::cerr << "ERRORE: La cartella non è stata presa: la riga di comando la prende solo con "
                             "--take-over.\n";
            return takeOver_;
        }
        if (kind != QuestionKind::MoveAside) return ask(text, caption);
        std::cerr << caption << ": " << text << "\n";
        if (!moveAside_)
            std::cerr
                << "ERRORE: Nessun file è stato spostato né salvato: la riga di comando non risponde Sì "
                   "al posto del direttore. Per spostarli, ripetere il comando con --yes.\n";
        return moveAside_;
    }
    // Never answered here: the files stay as they are, and the director
    // puts the earlier ones back with restore.
    std::optional<bool> askToPutBack(const std::string& text, const std::string& caption) override {
        std::cerr
            << caption << ": " << text << "\n"
            << "NOTA: La riga di comando non sceglie al posto del direttore: i files restano come sono. "
               "Per rimettere quelli di prima: tavolario-cli restore --folder CARTELLA; un nuovo "
               "salvataggio invece completa quello interrotto.\n";
        return std::nullopt;
    }
    void progress(int) override {}

  private:
    bool answer_;
    bool moveAside_ = false;
    bool takeOver_ = false;
};

}  // namespace tavolario::cli
