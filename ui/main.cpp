// tavolario [FOLDER]: the windows. Start-up creates the tournament and the
// windows once, in their order, and runs the event loop until the main
// window closes; FOLDER, when given, is the tournament folder.
// With --screenshots DIR [EVENING [IN-PLAY [QUESTIONS]]] it sets up a demo
// tournament instead and saves a picture of every window into DIR (the
// ranking of the played folder EVENING too, the status and projector of the
// folder IN-PLAY, and the questions about the folder QUESTIONS, held on
// another machine and left by a save cut short), without a person and
// without a display.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>
#include <clocale>
#include <cstring>
#include <exception>
#include <memory>

#include "core/commands/folder_lock.h"
#include "core/commands/setup_commands.h"
#include "core/state/conversion.h"
#include "desktop/user_folders.h"
#include "ui/message_boxes.h"
#include "ui/program_windows.h"
#include "ui/screenshots.h"
#include "ui/window_dialogs.h"

namespace {

// An error that reaches the event loop is shown as the program shows every
// error, and the program goes on.
class TavolarioApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            QMessageBox::critical(nullptr, tavolario::kApplicationTitle,
                                  QString::fromStdString(tavolario::errorBoxText(error.what())));
        }
        return false;
    }
};

// The projector's options, kept from one evening to the next in the
// user's settings (the page's file belongs to one evening, and is not).
void loadProjectorOptions(tavolario::LiveOptions& live) {
    const QSettings settings;
    live.rowsPerPage = settings.value("proiezione/righe", live.rowsPerPage).toInt();
    live.secondsPerPage = settings.value("proiezione/secondi", live.secondsPerPage).toInt();
    live.screen = settings.value("proiezione/schermo", live.screen).toInt();
    live.clubName =
        settings.value("proiezione/circolo", QString::fromStdString(live.clubName)).toString().toStdString();
}

void saveProjectorOptions(const tavolario::LiveOptions& live) {
    QSettings settings;
    settings.setValue("proiezione/righe", live.rowsPerPage);
    settings.setValue("proiezione/secondi", live.secondsPerPage);
    settings.setValue("proiezione/schermo", live.screen);
    settings.setValue("proiezione/circolo", QString::fromStdString(live.clubName));
}

// The club's database chosen in "Opzioni", kept like the projector's
// options; none kept: the default beside the tournament folders.
void loadClubDatabase(tavolario::Tournament& t) {
    t.clubDatabase = QSettings().value("campionato/database", "").toString().toStdString();
}

void saveClubDatabase(const tavolario::Tournament& t) {
    QSettings().setValue("campionato/database", QString::fromStdString(t.clubDatabase));
}

}  // namespace

int main(int argc, char** argv) {
    const bool screenshots = argc >= 3 && argc <= 6 && std::strcmp(argv[1], "--screenshots") == 0;
    if (screenshots) qputenv("QT_QPA_PLATFORM", "offscreen");
    TavolarioApplication app(argc, argv);
    // The toolkit takes the system's locale; the numbers the program writes
    // keep the decimal point its files and views expect ("%5.2f", then a comma
    // where a view shows one).
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(tavolario::kApplicationTitle);
    // The toolkit's own dialogs speak Italian where its translations are installed.
    QTranslator toolkit;
    if (toolkit.load(QLocale(QLocale::Italian), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkit);
    if (screenshots)
        return tavolario::ui::saveScreenshots(argv[2], argc >= 4 ? argv[3] : nullptr,
                                              argc >= 5 ? argv[4] : nullptr, argc == 6 ? argv[5] : nullptr);

    QApplication::setOrganizationName(tavolario::kApplicationTitle);
    auto t = std::make_unique<tavolario::Tournament>();
    tavolario::startProgram(*t, QDir::currentPath().toStdString(), tavolario::desktop::documentsFolder());
    // The windows keep their tournament folder while it is theirs; a folder
    // given on the command line (a desktop file, a file manager) is the first.
    t->claim.keep = true;
    loadProjectorOptions(t->live);
    loadClubDatabase(*t);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2 && !arguments[1].startsWith("-"))
        tavolario::setTournamentFolder(*t, QDir(arguments[1]).absolutePath().toStdString());
    tavolario::ui::MessageBoxes boxes;
    tavolario::ui::QtWindowDialogs dialogs;
    tavolario::ui::ProgramWindows windows(*t, boxes, dialogs);
    dialogs.setParent(&windows.main);
    windows.main.show();
    const int status = QApplication::exec();
    saveProjectorOptions(t->live);
    saveClubDatabase(*t);
    tavolario::releaseFolder(*t);
    return status;
}
