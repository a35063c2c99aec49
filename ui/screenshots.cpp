// Screenshots of the windows, taken on the offscreen platform: the main
// window as a director sets up a "Howell std" of 4 tables, the boards-by-round
// summary of its search, the folder chooser, the manual and a message box.
#include "ui/screenshots.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "core/commands/folder_lock.h"
#include "core/commands/live_commands.h"
#include "core/commands/save_recovery.h"
#include "core/commands/season_commands.h"
#include "core/commands/setup_commands.h"
#include "core/records/tournament.h"
#include "core/state/evening_choices.h"
#include "ui/message_boxes.h"
#include "ui/program_windows.h"
#include "ui/split_score_dialog.h"
#include "ui/window_dialogs.h"

namespace tavolario::ui {
namespace {

// Answers every question Yes and keeps the messages away from the screen;
// the last one is kept, to be shown in a picture.
class QuietBoxes : public MessageBoxes {
  public:
    void message(const std::string& text, const std::string& caption) override {
        std::cout << caption << ": " << text << "\n";
        lastText = text;
        lastCaption = caption;
    }
    std::string lastText, lastCaption;
    bool ask(const std::string& text, const std::string& caption) override {
        if (beforeQuestion) beforeQuestion();
        std::cout << caption << ": " << text << "\n";
        return true;
    }
    // The typing shown in one picture is not kept for the next.
    SaveChoice askToSave(const std::string& text, const std::string& caption) override {
        std::cout << caption << ": " << text << "\n";
        return SaveChoice::Discard;
    }
};

// Keeps the last message it was given.
class LastMessage : public Dialogs {
  public:
    void message(const std::string& shown, const std::string& shownCaption) override {
        text = shown;
        caption = shownCaption;
    }
    bool ask(const std::string&, const std::string&) override { return false; }
    void progress(int) override {}
    std::string text, caption;
};

// Chooses files in the scratch folder and never prints.
class ScratchDialogs : public WindowDialogs {
  public:
    explicit ScratchDialogs(std::string folder) : folder_(std::move(folder)) {}
    std::string chooseFile(const SaveRequest& request) override {
        last_ = folder_ + request.name;
        return last_;
    }
    std::string lastSaved() const override { return last_; }
    std::string chooseFileToOpen() override { return ""; }
    PageCanvas* choosePrinter(int&, const std::string&) override { return nullptr; }
    void setInitialFolder(const std::string&) override {}
    std::optional<NewEvening> askNewEvening(const NewEvening& proposed) override {
        return NewEvening{kEvent, proposed.date};
    }
    static constexpr const char* kEvent = "Torneo del martedì";

  private:
    std::string folder_;
    std::string last_;
};

bool save(QWidget& window, const QString& folder, const char* name, bool settle = true) {
    if (settle) QApplication::processEvents();
    const QString path = QDir(folder).filePath(name);
    const bool saved = window.grab().save(path);
    std::cout << (saved ? "saved " : "NOT saved ") << path.toStdString() << "\n";
    return saved;
}

// The main window with a menu open under its title, as the director sees
// it: the menu is a window of its own, drawn onto the picture.
bool saveWithMenu(TTavolario& main, const char* menuName, const QString& folder, const char* name) {
    QApplication::processEvents();
    auto* menu = main.findChild<QMenu*>(menuName);
    menu->resize(menu->sizeHint());
    const QRect title = main.menuBar()->actionGeometry(menu->menuAction());
    const QPoint at = main.menuBar()->mapTo(&main, title.bottomLeft());
    const QPixmap window = main.grab();
    const QPixmap opened = menu->grab();
    QPixmap picture(std::max(window.width(), at.x() + opened.width()),
                    std::max(window.height(), at.y() + opened.height()));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, window);
    painter.drawPixmap(at, opened);
    painter.setPen(Qt::gray);
    painter.drawRect(QRect(at, opened.size()).adjusted(0, 0, -1, -1));
    painter.end();
    const QString path = QDir(folder).filePath(name);
    const bool saved = picture.save(path);
    std::cout << (saved ? "saved " : "NOT saved ") << path.toStdString() << "\n";
    return saved;
}

// The "Giocatori" window on a register of twelve players, two of them the
// same person, one found by typing.
bool saveSeasonRegister(ProgramWindows& windows, Dialogs& ui, const QString& folder) {
    SeasonStore* store = windows.database.store(ui);
    if (store == nullptr) return false;
    const char* const people[][3] = {
        {"Rossi", "Mario", "FIGB1021"},    {"Bianchi", "Anna", "FIGB1022"}, {"Ferrari", "Ugo", ""},
        {"Esposito", "Carla", "FIGB1388"}, {"Romano", "Dario", ""},         {"Colombo", "Elena", "FIGB2001"},
        {"Ricci", "Franco", ""},           {"Marino", "Gina", "FIGB2077"},  {"Greco", "Ida", ""},
        {"Bruno", "Luca", "FIGB3110"},     {"Gallo", "Marta", ""},          {"Conti", "Nino", "FIGB3141"},
    };
    for (const auto& person : people)
        addPlayer(*store, {0, person[0], person[1], person[2], "", true}, ui);
    addPlayer(*store, {0, "Rossi", "M.", "", "mario.rossi@esempio.it", false}, ui);
    windows.players.resize(620, 420);
    windows.main.menuItem("Giocatori1")->trigger();
    bool saved = save(windows.players, folder, "players.png");
    windows.players.searchField()->setText("ross");
    windows.players.grid()->selectAll();
    saved &= save(windows.players, folder, "players-found.png");
    // The player's form and the choice of the record that stays, pictured once up, then closed.
    const auto pictureDialog = [&saved, folder](const char* name) {
        QTimer::singleShot(0, [&saved, folder, name] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                saved &= save(*dialog, folder, name);
                dialog->close();
            }
        });
    };
    QtPlayerForms forms(&windows.players);
    pictureDialog("player-form.png");
    forms.askPlayer({1, "Rossi", "Mario", "FIGB1021", "mario.rossi@esempio.it", true}, "Modifica giocatore");
    pictureDialog("players-merge.png");
    forms.chooseKept({13, "Rossi", "M.", "", "mario.rossi@esempio.it", false},
                     {1, "Rossi", "Mario", "FIGB1021", "", true});
    windows.players.searchField()->clear();
    windows.players.close();
    return saved;
}

// The names editor with the register's names offered under the cell typed in.
bool saveNamesOffered(ProgramWindows& windows, const QString& folder) {
    TCoppie& editor = windows.pairNames;
    QTableView* grid = editor.grid();
    const QModelIndex cell = editor.model().index(3, 1);
    editor.show();
    editor.activateWindow();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QApplication::processEvents();
    QLineEdit* line = nullptr;
    for (QLineEdit* found : grid->viewport()->findChildren<QLineEdit*>())
        if (found->isVisible()) line = found;
    if (line == nullptr || line->completer() == nullptr) return false;
    line->setText("Rossi Mario - b");
    line->completer()->setCompletionPrefix(line->text());
    line->completer()->complete();
    QApplication::processEvents();
    // The list is a window of its own, drawn onto the picture under the cell.
    QAbstractItemView* list = line->completer()->popup();
    const QPixmap window = editor.grab();
    const QPixmap opened = list->grab();
    const QPoint at = line->mapTo(&editor, QPoint(0, line->height()));
    QPixmap picture(std::max(window.width(), at.x() + opened.width()),
                    std::max(window.height(), at.y() + opened.height()));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, window);
    painter.drawPixmap(at, opened);
    painter.end();
    list->hide();
    grid->closePersistentEditor(cell);
    const QString path = QDir(folder).filePath("pair-names-register.png");
    const bool saved = picture.save(path);
    std::cout << (saved ? "saved " : "NOT saved ") << path.toStdString() << "\n";
    return saved;
}

// The window as it stands on a screen of the given size, at its own size,
// with the screen's edge drawn round it: whatever does not fit is cut off.
bool saveOnScreen(QWidget& window, const QString& folder, const char* name, QSize screen) {
    QApplication::processEvents();
    const QPixmap shown = window.grab();
    QPixmap picture(screen);
    picture.fill(QColor(0x3c, 0x5a, 0x78));
    QPainter painter(&picture);
    const QPoint at(40, 40);
    painter.fillRect(QRect(at - QPoint(1, 25), QSize(shown.width() + 2, 25)), QColor(0xe0, 0xe0, 0xe0));
    painter.drawText(QRect(at - QPoint(-8, 25), QSize(shown.width(), 25)), Qt::AlignVCenter,
                     window.windowTitle());
    painter.drawPixmap(at, shown);
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(0, screen.height() - 30), QSize(screen.width() - 12, 24)),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QString("schermo %1 × %2").arg(screen.width()).arg(screen.height()));
    painter.end();
    const QString path = QDir(folder).filePath(name);
    const bool saved = picture.save(path);
    std::cout << (saved ? "saved " : "NOT saved ") << path.toStdString() << "\n";
    return saved;
}

// Keeps every question it is asked; takes the folder from another machine
// and answers No to the rest, so that the folder stays as it was.
class KeptQuestions : public Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    bool ask(const std::string& text, const std::string& caption) override {
        questions.push_back({text, caption});
        return false;
    }
    bool confirm(QuestionKind kind, const std::string& text, const std::string& caption) override {
        questions.push_back({text, caption});
        return kind == QuestionKind::TakeOverFolder;
    }
    void progress(int) override {}
    std::vector<std::pair<std::string, std::string>> questions;
};

// A Yes/No box with the core's question, as the windows show it.
bool saveQuestion(QWidget& parent, const std::pair<std::string, std::string>& question, const QString& folder,
                  const char* name) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(question.second),
                    QString::fromStdString(question.first), QMessageBox::Yes | QMessageBox::No, &parent);
    box.button(QMessageBox::Yes)->setText("Sì");
    box.show();
    return save(box, folder, name);
}

}  // namespace

int saveScreenshots(const char* folder, const char* evening, const char* inPlay, const char* questions) {
    QDir().mkpath(folder);
    QTemporaryDir scratch;
    Tournament t;
    startProgram(t, scratch.path().toStdString(), scratch.path().toStdString());
    const std::string tournamentFolder = newTournamentFolder(t, ScratchDialogs::kEvent, todayIsoDate());
    QuietBoxes boxes;
    ScratchDialogs dialogs(tournamentFolder);
    ProgramWindows windows(t, boxes, dialogs);
    TTavolario& main = windows.main;
    main.show();

    bool saved = true;
    main.menuItem("NuovoTorneo1")->trigger();
    main.findChild<QComboBox*>("ComboTav")->setEditText("4");
    main.findChild<QComboBox*>("ComboBxT")->setEditText("1");
    saved &= save(main, folder, "main-window.png");
    saved &= saveWithMenu(main, "MenuSerata", folder, "main-window-serata-menu.png");
    // The toolkit's dialog of "Nuovo Torneo", pictured once it is up and then closed.
    QTimer::singleShot(0, [&saved, folder] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            saved &= save(*dialog, folder, "new-evening.png");
            dialog->close();
        }
    });
    QtWindowDialogs(&main).askNewEvening({"Torneo del martedì", todayIsoDate()});
    main.menuItem("MostraTabella1")->trigger();
    auto* rounds = main.findChild<QLineEdit*>("EditTurni");
    rounds->setText("7");
    emit rounds->textEdited("7");
    main.menuItem("GeneraTorneo1")->trigger();
    main.waitForSearch();
    saved &= save(main, folder, "main-window-generated.png");
    saved &= saveOnScreen(main, folder, "main-window-1366x768.png", QSize(1366, 768));
    saved &= save(windows.boardsByRound, folder, "boards-by-round.png");
    // A search, caught as it starts on its thread, then stopped.
    main.findChild<QComboBox*>("ComboTav")->setEditText("24");
    main.findChild<QComboBox*>("ComboBxT")->setEditText("1");
    rounds->setText("37");
    emit rounds->textEdited("37");
    main.menuItem("GeneraTorneo1")->trigger();
    saved &= save(main, folder, "main-window-searching.png", false);
    main.findChild<QPushButton*>("ButInterrompi")->click();
    main.waitForSearch();
    main.menuItem("InputCoppie1")->trigger();
    windows.pairNames.model().setData(windows.pairNames.model().index(1, 1), "Rossi - Bianchi", Qt::EditRole);
    windows.pairNames.model().setData(windows.pairNames.model().index(2, 1), "Caffè - Pirò", Qt::EditRole);
    saved &= save(windows.pairNames, folder, "pair-names.png");
    // The register's players offered as the director types the second of a pair.
    saved &= saveSeasonRegister(windows, boxes, folder);
    main.menuItem("InputCoppie1")->trigger();
    saved &= saveNamesOffered(windows, folder);
    windows.folderChooser.openAt(QString::fromStdString(tournamentFolder));
    saved &= save(windows.folderChooser, folder, "folder-chooser.png");
    windows.help.show();
    saved &= save(windows.help, folder, "manual.png");
    QMessageBox question(QMessageBox::Question, "NOTA", "Torneo generato. Vuoi salvare i files?",
                         QMessageBox::Yes | QMessageBox::No, &main);
    question.button(QMessageBox::Yes)->setText("Sì");
    question.show();
    saved &= save(question, folder, "question.png");
    const std::unique_ptr<QMessageBox> typing = typingQuestion(
        "Ci sono risultati digitati e non salvati (2 righe della griglia). Salvarli prima di continuare?",
        "NOTA", &main);
    typing->show();
    saved &= save(*typing, folder, "typing-question.png");
    if (evening != nullptr) {
        // The ranking of an evening already played in that folder.
        setTournamentFolder(t, evening);
        main.FormCreate();
        main.menuItem("Mostra1")->trigger();
        main.waitForSearch();
        saved &= save(windows.ranking, folder, "ranking-window.png");
        // The results exported into the evening's folder, and where they went.
        main.menuItem("EsportaPbn1")->trigger();
        main.waitForSearch();
        saved &= saveWithMenu(main, "MenuFile", folder, "main-window-file-menu.png");
        QMessageBox exported(QMessageBox::Information, QString::fromStdString(boxes.lastCaption),
                             QString::fromStdString(boxes.lastText), QMessageBox::Ok, &main);
        exported.show();
        saved &= save(exported, folder, "exported.png");
        exported.close();
        main.menuItem("MostraDettagli1")->trigger();
        saved &= save(windows.detail, folder, "detail-percent.png");
        windows.detail.findChild<QRadioButton*>("RadioContratto")->setChecked(true);
        saved &= save(windows.detail, folder, "detail-contract.png");
        windows.detail.findChild<QRadioButton*>("RadioPunti")->setChecked(true);
        saved &= save(windows.detail, folder, "detail-points.png");
        main.menuItem("MostraLicite1")->trigger();
        windows.bidding.ButBoardPClick();
        windows.bidding.ButCoppiaPClick();
        saved &= save(windows.bidding, folder, "bidding-window.png");
        // The evening closed into the club's season, and the season's ranking.
        main.menuItem("ChiudiSerata1")->trigger();
        main.waitForSearch();
        main.menuItem("Campionato1")->trigger();
        windows.season.ButGiocatori->setChecked(true);
        saved &= save(windows.season, folder, "season-ranking.png");
        windows.season.EditPunti->setText("12,10,8,7,6,5,4,3,2,1");
        windows.season.ComboSchema->setCurrentIndex(2);
        saved &= save(windows.season, folder, "season-ranking-points.png");
        windows.season.close();
        main.menuItem("Immissionemanuale1")->trigger();
        main.waitForSearch();
        {
            // A corrected score that is not what its contract makes: the row shows amber.
            GridEntryModel& grid = windows.gridEntry.model();
            for (int row = 0; row < grid.rowCount(); ++row) {
                if (grid.data(grid.index(row, kGridContract), Qt::DisplayRole).toString().isEmpty()) continue;
                const int side =
                    grid.data(grid.index(row, kGridNsPoints), Qt::DisplayRole).toString().isEmpty()
                        ? kGridEwPoints
                        : kGridNsPoints;
                const int points = grid.data(grid.index(row, side), Qt::DisplayRole).toInt();
                grid.setData(grid.index(row, side), QString::number(points + 30), Qt::EditRole);
                break;
            }
        }
        saved &= save(windows.gridEntry, folder, "grid-entry.png");
        {
            // The dialog of the first row, a split score typed in it.
            SplitFields fields = splitFields(t, 1);
            fields.nsPoints = "620";
            fields.ewPoints = "-170";
            TPunteggioDiviso dialog(fields, &windows.gridEntry);
            dialog.show();
            saved &= save(dialog, folder, "grid-split-dialog.png");
            dialog.close();
        }
        main.menuItem("SchedaImmissione1")->trigger();
        saved &= save(windows.cardEntry, folder, "card-entry.png");
        // What a second copy of the program is told about the folder this one holds.
        t.claim.keep = true;
        claimFolder(t, boxes);
        Tournament second;
        startProgram(second, scratch.path().toStdString());
        second.claim.keep = true;
        setTournamentFolder(second, evening);
        LastMessage told;
        claimFolder(second, told);
        QMessageBox inUse(QMessageBox::Warning, QString::fromStdString(told.caption),
                          QString::fromStdString(told.text), QMessageBox::Ok, &main);
        inUse.show();
        saved &= save(inUse, folder, "folder-in-use.png");
        inUse.close();
    }
    if (inPlay != nullptr) {
        // An evening still in play: where it stands, and the room's screen.
        windows.cardEntry.close();
        windows.gridEntry.close();
        main.folderChosen(inPlay, inPlay);
        setFileMode(t, true);
        main.menuItem("StatoSerata1")->trigger();
        saved &= save(windows.status, folder, "evening-status.png");
        t.live.clubName = "Circolo del Bridge";
        t.live.rowsPerPage = 12;
        main.menuItem("ClassificaProvvisoria1")->trigger();
        main.waitForSearch();
        windows.ranking.close();
        windows.projector.resize(1920, 1080);
        windows.projector.showRanking(statusOf(t));
        windows.projector.show();
        saved &= save(windows.projector, folder, "projector.png");
        windows.projector.close();
        windows.status.close();
    }
    if (questions != nullptr) {
        // A folder a program on another machine holds, where a save was cut short.
        Tournament other;
        startProgram(other, scratch.path().toStdString());
        other.claim.keep = true;
        setTournamentFolder(other, questions);
        KeptQuestions asked;
        claimFolder(other, asked);
        settleInterruptedSave(other, asked);
        if (asked.questions.size() == 2) {
            saved &= saveQuestion(main, asked.questions[0], folder, "take-over-question.png");
            saved &= saveQuestion(main, asked.questions[1], folder, "interrupted-save-question.png");
        } else {
            std::cout << "NOT saved: " << asked.questions.size() << " questions about " << questions << "\n";
            for (const auto& question : asked.questions)
                std::cout << question.second << ": " << question.first << "\n";
            saved = false;
        }
        releaseFolder(other);
    }
    releaseFolder(t);
    return saved ? 0 : 1;
}

}  // namespace tavolario::ui
