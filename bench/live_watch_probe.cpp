// tavolario-live-probe FOLDER [--per-table]: follows FOLDER as the windows'
// status view and projector do, with their LiveWatch (the same settle time
// and looks), and prints one line for every reading it puts in place: the
// results read and whether the evening changed. scripts/measure-live.py
// --windows times these lines against the writes that cause them.
#include <QCoreApplication>
#include <QDir>
#include <iostream>
#include <memory>
#include <string>

#include "core/commands/live_commands.h"
#include "core/commands/setup_commands.h"
#include "ui/live_watch.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--per-table")) {
        std::cerr << "uso: tavolario-live-probe CARTELLA [--per-table]\n";
        return 2;
    }
    auto t = std::make_unique<tavolario::Tournament>();
    tavolario::startProgram(*t, QDir::currentPath().toStdString());
    tavolario::setTournamentFolder(*t, QDir(argv[1]).absolutePath().toStdString());
    tavolario::setFileMode(*t, argc == 3);
    tavolario::ui::LiveWatch watch(*t);
    QObject::connect(&watch, &tavolario::ui::LiveWatch::updated, [](const tavolario::LiveUpdate& update) {
        std::cout << "lettura: " << update.status.results << " di " << update.status.expected
                  << (update.changed ? ", nuova" : ", uguale") << std::endl;
    });
    watch.readNow();
    watch.start();
    return QCoreApplication::exec();
}
