// The documents folder the tournaments go in, found as the desktop names it.
#include <gtest/gtest.h>

#include "desktop/user_folders.h"

namespace tavolario::desktop {
namespace {

TEST(DocumentsFolder, IsTheOneTheDesktopNamesElseTheHomesOwn) {
    struct Case {
        const char* what;
        const char* userDirs;
        const char* variable;
        bool italianFolder;  // "~/Documenti" exists
        const char* expected;
    };
    // The first case shows a user-dirs.dirs setting winning over the environment's "/altrove",
    // with "$HOME" replaced by the home "/home/anna/" less its trailing slash. The second drops
    // the trailing slash and the CR. A setting that names only the home falls back to "Documents"
    // under it. Without any setting, an existing "Documenti" folder is taken before "Documents".
    const Case cases[] = {
        {"user-dirs.dirs, $HOME put in",
         "# comment\nXDG_DESKTOP_DIR=\"$HOME/Scrivania\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n",
         "/altrove", false, "/home/anna/Documenti"},
        {"user-dirs.dirs, a full path", "XDG_DOCUMENTS_DIR=\"/dati/Carte/\"\r\n", "", false, "/dati/Carte"},
        {"the environment", "", "/dati/Documenti", false, "/dati/Documenti"},
        {"the home itself says none", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "", false, "/home/anna/Documents"},
        {"no setting, an Italian folder", "", "", true, "/home/anna/Documenti"},
        {"no setting at all", "", "", false, "/home/anna/Documents"},
    };
    for (const Case& c : cases) {
        const bool italian = c.italianFolder;
        // The existence check answers true only for "/home/anna/Documenti", and only in the case
        // that sets italianFolder.
        const DesktopFolders desktop{
            "/home/anna/", c.userDirs, c.variable,
            [italian](const std::string& folder) { return italian && folder == "/home/anna/Documenti"; }};
        EXPECT_EQ(documentsFolderFrom(desktop), c.expected) << c.what;
    }
    // With an empty home the result is empty even though the environment names "/dati", and here
    // the test passes a null existence check.
    EXPECT_EQ(documentsFolderFrom({"", "", "/dati", nullptr}), "");
}

}  // namespace
}  // namespace tavolario::desktop
