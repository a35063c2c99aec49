// tavolario-cli: the command-line front end that runs every step of a
// tournament on the same core as the windows, one command per run or a
// whole evening as a session.
#include <string>
#include <vector>

#include "command_line.h"

#if defined(_WIN32)
#include <windows.h>
// windows.h first: shellapi.h builds on it.
#include <shellapi.h>

namespace {

std::string utf8(const wchar_t* wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string text(static_cast<size_t>(size - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    return text;
}

// The words as typed, in UTF-8: the narrow arguments would come in the ANSI
// code page, where "Martedì" or "Łódź" are other bytes or lost.
std::vector<std::string> commandWords() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> words;
    for (int k = 1; wide != nullptr && k < count; ++k)
        words.push_back(utf8(wide[k]));
    if (wide != nullptr) ::LocalFree(wide);
    return words;
}

}  // namespace
#endif

int main(int argc, char** argv) {
#if defined(_WIN32)
    (void)argc;
    (void)argv;
    ::SetConsoleOutputCP(CP_UTF8);  // the program prints UTF-8
    std::vector<std::string> words = commandWords();
#else
    std::vector<std::string> words(argv + 1, argv + argc);
#endif
    tavolario::cli::Program program;
    return tavolario::cli::runWords(std::move(words), program, false);
}
