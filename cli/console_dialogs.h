// The command line's stand-in for the message boxes: every message becomes
// one line "CAPTION: text" on standard error, and questions get a fixed answer.
#pragma once

#include <iostream>
#include <string>

#include "core/state/dialogs.h"

namespace tavolario::cli {

class ConsoleDialogs : public Dialogs {
  public:
    explicit ConsoleDialogs(bool answer = false) : answer_(answer) {}
    // The answer the next questions get.
    void answer(bool yes) { answer_ = yes; }
    void message(const std::string& text, const std::string& caption) override {
        std::cerr << caption << ": " << text << "\n";
    }
    bool ask(const std::string& text, const std::string& caption) override {
        std::cerr << caption << ": " << text << "\n";
        return answer_;
    }
    void progress(int) override {}

  private:
    bool answer_;
};

}  // namespace tavolario::cli
