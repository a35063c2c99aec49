// The windows on the offscreen platform: what each menu command says before
// its work can be done, the options, the folder chooser, "Nuovo Torneo",
// the summary of a search, the number error and the club's season, as the
// director meets them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QCompleter>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <tuple>
#if TAVOLARIO_SEASON
#include <sqlite3.h>
#endif

#include "analysis/dds_solver.h"
#include "core/commands/folder_lock.h"
#include "core/commands/season_commands.h"
#include "core/commands/setup_commands.h"
#include "core/state/evening_choices.h"
#include "sim/table_terminals.h"
#include "test_support.h"
#include "ui/live_watch.h"
#include "ui/painter_canvas.h"
#include "ui/program_windows.h"
#include "ui/split_score_dialog.h"
#include "ui/window_dialogs.h"

namespace tavolario::ui {
namespace {

using testing::Message;
using testing::ScratchFolder;

// Message boxes that record instead of showing, and answer questions.
class RecordedBoxes : public MessageBoxes {
  public:
    // Records each message instead of showing it, so tests compare the whole list of (text,
    // caption) pairs in order.
    void message(const std::string& text, const std::string& caption) override {
        messages.push_back({text, caption});
    }
    // Calls beforeQuestion when one is set, records the question, notes whether watched is on
    // screen at that moment, and returns the fixed answer.
    bool ask(const std::string& text, const std::string& caption) override {
        if (beforeQuestion) beforeQuestion();
        questions.push_back({text, caption});
        // Lets a test tell whether a window was already visible when the question came. The
        // generation test uses it to see the summary before the question about saving.
        shownAtQuestion = watched != nullptr && watched->isVisible();
        return answer;
    }
    // Save questions go into the same list as yes/no questions, so a test sees both kinds in the
    // order asked.
    SaveChoice askToSave(const std::string& text, const std::string& caption) override {
        questions.push_back({text, caption});
        return saveChoice;
    }
    std::vector<Message> messages, questions;
    bool answer = false;
    SaveChoice saveChoice = SaveChoice::Cancel;
    QWidget* watched = nullptr;  // a window whose visibility each question records
    bool shownAtQuestion = false;
};

// A printer that only counts the pages it was given, chosen at once.
class CountingPrinter : public PageCanvas, public PrintDialog {
  public:
    // Chooses itself at once and leaves the copies as the caller passed them.
    PageCanvas* choosePrinter(int&, const std::string&) override { return this; }
    void beginJob(const std::string& title) override { jobs.push_back(title); }
    void endJob() override {}
    void newPage() override { ++pages; }
    void setFontHeight(int) override {}
    void setFontName(const std::string&) override {}
    void setDefaultCharset() override {}
    // Fixed metrics, 40 high and 20 wide per byte, whatever font was set.
    int textHeight(const std::string&) override { return 40; }
    int textWidth(const std::string& text) override { return 20 * static_cast<int>(text.size()); }
    // Only the last y, which penY reports, and the count of texts are kept. The words themselves
    // are dropped.
    void textOut(int, int y, const std::string&) override {
        pen = y;
        ++texts;
    }
    int penY() const override { return pen; }
    std::vector<std::string> jobs;
    int pages = 0, pen = 0, texts = 0;
};

// Dialogs answered by the test: a fixed file, no printer unless one is given.
class AnsweredDialogs : public WindowDialogs {
  public:
    // Records the request and its proposed name, then returns file whatever was proposed. An empty
    // file is how the tests cancel a save dialog.
    std::string chooseFile(const SaveRequest& request) override {
        proposals.push_back(request.name);
        requests.push_back(request);
        return file;
    }
    std::string chooseFileToOpen() override { return openFile; }
    // Records the PDF path offered, then leaves the choice of canvas and copies to the printer the
    // test set.
    PageCanvas* choosePrinter(int& copies, const std::string& pdfPath) override {
        proposedPdfs.push_back(pdfPath);
        return printer != nullptr ? printer->choosePrinter(copies, pdfPath) : nullptr;
    }
    // Reports the fixed file as the last one saved, whether or not a save ran.
    std::string lastSaved() const override { return file; }
    void setInitialFolder(const std::string& folder) override { initialFolder = folder; }
    // Keeps every proposal so a test can check the defaults offered. The reply is whatever
    // newEvening holds.
    std::optional<NewEvening> askNewEvening(const NewEvening& proposed) override {
        proposedEvenings.push_back(proposed);
        return newEvening;
    }
    std::string file, openFile, initialFolder;
    std::optional<NewEvening> newEvening;  // nothing: the dialog is cancelled
    PrintDialog* printer = nullptr;        // none: the print dialog is cancelled
    std::vector<NewEvening> proposedEvenings;
    std::vector<std::string> proposals, proposedPdfs;
    std::vector<SaveRequest> requests;
};

// One fresh tournament and the recording boxes and answered dialogs, with the program windows
// built on them. The references name the windows the tests drive.
class Windows : public ::testing::Test {
  protected:
    // Clears earlier messages, triggers the named menu action and waits for any search it started.
    // The expectations that follow then see only this command's messages and its finished work.
    void run(const char* item) {
        boxes.messages.clear();
        main.menuItem(item)->trigger();
        main.waitForSearch();
    }
    // The played 4-table Mitchell of the fixtures, files per table, as the
    // tournament folder of the windows.
    void openPlayedEvening(const ScratchFolder& folder) {
        // The fixture files, the folder and per-table file mode are all in place before
        // FormCreate, so the main window starts on this evening.
        testing::copyFixture("mitchell-per-table", folder);
        setTournamentFolder(*t, folder.path().string());
        setFileMode(*t, true);
        main.FormCreate();
    }
    // A 4-table Mitchell of 2 boards a round, files per table, its IN files
    // saved in folder: the status opens, following the folder quickly.
    void saveLiveEvening(const ScratchFolder& folder) {
        testing::setUp(*t, "Mitchell", "4", "2");
        setTournamentFolder(*t, folder.path().string());
        setFileMode(*t, true);
        main.FormCreate();
        // Both questions are answered yes, so generation saves and ScriviIN1 writes the IN files.
        // setTimes then shortens the live watch's intervals so new files are noticed within
        // waitFor's two seconds.
        boxes.answer = true;
        run("GeneraTorneo1");
        run("ScriviIN1");
        main.liveWatch().setTimes(50, 100);
    }
    // Members are built in declaration order, and windows takes *t, boxes and dialogs, so these
    // three must stay declared before it.
    std::unique_ptr<Tournament> t = testing::freshTournament();
    RecordedBoxes boxes;
    AnsweredDialogs dialogs;
    ProgramWindows windows{*t, boxes, dialogs};
    TTavolario& main = windows.main;
    TRisultati& ranking = windows.ranking;
    TCoppie& pairNames = windows.pairNames;
    TImmissione& gridEntry = windows.gridEntry;
    TFormScheda& cardEntry = windows.cardEntry;
    TBoardsXturni& boardsByRound = windows.boardsByRound;
    TSceltaCartella& chooser = windows.folderChooser;
    TStatoSerata& status = windows.status;
    TProiezione& projector = windows.projector;
};

// Lets the window's events through until done() or two seconds have passed.
bool waitFor(const std::function<bool()>& done) {
    // Polls until done or a two-second limit. The returned value is one last check, so a condition
    // met right at the deadline still counts.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < end) {
        // Lets Qt deliver timers and file notices for up to 20 ms, then sleeps 10 ms before
        // checking again.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

TEST_F(Windows, EveryCommandSaysWhatMustComeFirst) {
    ScratchFolder folder;
    // An empty folder with nothing generated, so each command stops at its first precondition.
    setTournamentFolder(*t, folder.path().string());
    main.FormCreate();
    struct Case {
        const char* item;
        std::vector<Message> messages;
    };
    // Three commands share the same complaint: the OUT files must be read first.
    const Message readOutFirst{"Prima leggere i files *.OUT", "ATTENZIONE"};
    const Case cases[] = {
        {"ScriviIN1", {{"Torneo non generato", "ERRORE"}}},
        {"SalvaRisultati1", {{"Prima fare la classifica", "ATTENZIONE"}}},
        {"PubblicaRisultati1", {{"Prima fare la classifica", "ATTENZIONE"}}},
        {"Stampa1", {readOutFirst}},
        {"StampaCartellini1", {{"Prima salvare i files *.IN", "ATTENZIONE"}}},
        {"MostraDettagli1", {readOutFirst}},
        {"MostraLicite1", {readOutFirst}},
        // An empty folder: one message, with the file and why.
        {"Mostra1",
         {{"FILES IN del Torneo NON TROVATI: " + t->setup.tournamentFolder + "IN_T1.txt (non esiste)",
           "ERRORE"}}},
        {"LeggiOUT1",
         {{"Files degli scores NON letti: " + t->setup.tournamentFolder + "OUT_*.txt (non esistono)",
           "ERRORE"}}},
        {"EsportaCsv1",
         {{"FILES IN del Torneo NON TROVATI: " + t->setup.tournamentFolder + "IN_T1.txt (non esiste)",
           "ERRORE"}}},
    };
    // run clears the messages before each item, so each case compares only its own.
    for (const Case& c : cases) {
        run(c.item);
        EXPECT_EQ(boxes.messages, c.messages) << c.item;
    }
    EXPECT_TRUE(dialogs.proposals.empty());  // no dialog before its command may run
    EXPECT_FALSE(windows.detail.isVisible());
    EXPECT_FALSE(windows.bidding.isVisible());
}

TEST_F(Windows, OptionsToggleTheirCaptionsAndTellWhenSwitchedOn) {
    // The first click switches the summary table on, changes the caption and tells once. The
    // second switches it off without a message.
    run("MostraTabella1");
    EXPECT_EQ(main.menuItem("MostraTabella1")->text(), "Nascondi Tabella");
    EXPECT_EQ(
        boxes.messages,
        (std::vector<Message>{{"Al comando \"Genera Howell\" mostra la tabella riassuntiva", "NOTIFICA"}}));
    run("MostraTabella1");
    EXPECT_EQ(main.menuItem("MostraTabella1")->text(), "Mostra Tabella");
    EXPECT_TRUE(boxes.messages.empty());
    run("EstendiTurni1");
    EXPECT_EQ(main.menuItem("EstendiTurni1")->text(), "Togli Estensione");
    EXPECT_EQ(boxes.messages.size(), 1u);
}

TEST_F(Windows, AFolderClickSetsTheTournamentFolderWithOneSeparator) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.path() / "Gara1");
    // The click sets the folder with exactly one trailing "/" and updates the main window's field.
    // It also tells the dialogs to start there, passing the folder without its separator.
    chooser.DirectoryListBox1Click(QString::fromStdString((folder.path() / "Gara1").string()));
    EXPECT_EQ(main.findChild<QLineEdit*>("EditCartella")->text().toStdString(), folder.text() + "Gara1/");
    EXPECT_EQ(t->setup.tournamentFolder, folder.text() + "Gara1/");
    EXPECT_EQ(dialogs.initialFolder, folder.path().string());
    // The root keeps its single "/" rather than gaining a second one.
    chooser.DirectoryListBox1Click("/");
    EXPECT_EQ(t->setup.tournamentFolder, "/");
}

TEST_F(Windows, EverySaveProposesItsOwnFileInTheTournamentFolderAndSaysWhereItWent) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    // Saving, publishing and printing all need a ranking, so Mostra1 makes one first.
    run("Mostra1");
    dialogs.file = folder.text() + "Classifica.txt";
    run("SalvaRisultati1");
    dialogs.file = folder.text() + "Risultati.html";
    run("PubblicaRisultati1");
    run("Stampa1");
    // Only the text and HTML saves go through chooseFile. Printing proposes a PDF named after the
    // ranking file, so there are two requests and one PDF path.
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].folder, folder.text());
    EXPECT_EQ(dialogs.requests[0].name, "Classifica.txt");
    EXPECT_EQ(dialogs.requests[0].filter, "Testo (*.txt)");
    EXPECT_EQ(dialogs.requests[1].folder, folder.text());
    EXPECT_EQ(dialogs.requests[1].name, "Risultati.html");
    EXPECT_EQ(dialogs.requests[1].filter, "Pagina web (*.html)");
    EXPECT_EQ(dialogs.proposedPdfs, std::vector<std::string>{folder.text() + "Classifica.pdf"});
    // The status bar names the last file saved, the HTML page.
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(),
              "Salvato: " + folder.text() + "Risultati.html");
}

TEST_F(Windows, TheExportsRankTheFolderAndSayWhereTheyWroteInIt) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    // Each export writes straight into the tournament folder under a fixed name, with no dialog.
    // It ends with an AVVISO naming the format and the path.
    for (const auto& [item, file, format] : {std::tuple{"EsportaPbn1", "Risultati.pbn", "PBN"},
                                             std::tuple{"EsportaCsv1", "Risultati.csv", "CSV"}}) {
        run(item);
        ASSERT_FALSE(boxes.messages.empty());  // after the note that the folder has no names
        EXPECT_EQ(boxes.messages.back(),
                  (Message{std::string("Risultati esportati in ") + format + ": " + folder.text() + file,
                           "AVVISO"}));
        EXPECT_FALSE(testing::slurp(folder.path() / file).empty()) << file;
    }
    EXPECT_TRUE(dialogs.proposals.empty());  // no dialog: the folder is the place
    // Neither export follows a ranking here, yet the OUT files count as read afterwards: exporting
    // reads them itself.
    EXPECT_TRUE(t->evening->outRead);
}

TEST_F(Windows, NewTournamentMakesTheEveningsFolderAndKeepsItsPairNames) {
    ScratchFolder tournaments;
    t->tournamentsFolder = tournaments.text();
    // The event has blanks around it, which the folder name and the event field both drop.
    dialogs.newEvening = NewEvening{" Coppa d'autunno ", "2026-11-03"};
    run("NuovoTorneo1");
    ASSERT_EQ(dialogs.proposedEvenings.size(), 1u);
    EXPECT_EQ(dialogs.proposedEvenings[0].event, "");
    // The dialog is offered an empty event and today's date in ISO form.
    EXPECT_EQ(dialogs.proposedEvenings[0].date, todayIsoDate());  // today proposed
    // The folder is named after the ISO date, a space and the trimmed event, under the tournaments
    // folder, and ends in a separator.
    const std::string folder = tournaments.text() + "2026-11-03 Coppa d'autunno/";
    EXPECT_TRUE(std::filesystem::exists(folder + "Coppie.txt"));
    EXPECT_EQ(t->setup.tournamentFolder, folder);
    EXPECT_EQ(main.findChild<QLineEdit*>("EditCartella")->text().toStdString(), folder);
    EXPECT_EQ(main.findChild<QLineEdit*>("EditEvento")->text(), "Coppa d'autunno");
    // The event field shows the trimmed name, and the date field shows the ISO date rewritten as
    // day/month/year.
    EXPECT_EQ(main.findChild<QLineEdit*>("EditData")->text(), "03/11/2026");
    EXPECT_EQ(dialogs.initialFolder, folder);
    // The same evening chosen again keeps the names typed in it.
    testing::spit(folder + "Coppie.txt", " Rossi - Bianchi\r\n");
    // Chosen again, the existing folder and its Coppie.txt are kept as typed, with no message.
    run("NuovoTorneo1");
    EXPECT_EQ(testing::slurp(folder + "Coppie.txt"), " Rossi - Bianchi\r\n");
    EXPECT_TRUE(boxes.messages.empty());
    // Cancelled, or without a name: nothing changes.
    t->setup.tournamentFolder = tournaments.text();
    // A cancelled dialog and an event of blanks alone both leave the tournament folder as it was.
    for (const std::optional<NewEvening>& answer :
         {std::optional<NewEvening>{}, std::optional<NewEvening>{NewEvening{"  ", "2026-11-03"}}}) {
        dialogs.newEvening = answer;
        run("NuovoTorneo1");
        EXPECT_EQ(t->setup.tournamentFolder, tournaments.text());
    }
    // run clears the messages before each command, so only the last answer's message is compared:
    // the one about the blank name.
    EXPECT_EQ(boxes.messages,
              (std::vector<Message>{{"Nuovo Torneo: manca il nome dell'evento", "ATTENZIONE"}}));
}

TEST_F(Windows, GenerationShowsTheSummaryBeforeTheQuestion) {
    // setEditText on the combo runs the tables rule as typing would. The rounds field needs
    // textEdited emitted by hand, because QLineEdit::setText does not emit it.
    main.findChild<QComboBox*>("ComboTav")->setEditText("4");
    main.findChild<QComboBox*>("ComboBxT")->setEditText("1");
    auto* rounds = main.findChild<QLineEdit*>("EditTurni");
    rounds->setText("7");
    emit rounds->textEdited("7");
    // One board a round over 7 rounds gives 7 hands.
    EXPECT_EQ(main.findChild<QLineEdit*>("EditMani")->text(), "7");
    run("MostraTabella1");
    // With the summary window watched, ask records whether it was already shown when the save
    // question came.
    boxes.watched = &boardsByRound;
    run("GeneraTorneo1");
    EXPECT_TRUE(boxes.shownAtQuestion);
    EXPECT_EQ(boxes.questions, (std::vector<Message>{{"Torneo generato. Vuoi salvare i files?", "NOTA"}}));
    QTableWidget* grid = boardsByRound.grid();
    // A 4-table Mitchell of 1 board over 7 rounds gives a 7 × 7 summary, one column per round,
    // headed by its number.
    ASSERT_EQ(grid->rowCount(), 7);
    ASSERT_EQ(grid->columnCount(), 7);
    EXPECT_EQ(grid->item(0, 0)->text(), "1-8");
    EXPECT_EQ(grid->item(0, 3)->text(), "6-2");
    EXPECT_EQ(grid->horizontalHeaderItem(6)->text(), "7");
    // Every cell's whole text shows.
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column)
            EXPECT_GE(grid->columnWidth(column),
                      grid->fontMetrics().horizontalAdvance(grid->item(row, column)->text()));
    }
    // With the save question answered no, the menu bar is usable again once generation ends.
    EXPECT_TRUE(main.menuBar()->isEnabled());
}

TEST_F(Windows, InterrompiStopsALongSearchAndTheWindowComesBack) {
    main.findChild<QComboBox*>("ComboTav")->setEditText("24");  // a search of many steps
    main.findChild<QComboBox*>("ComboBxT")->setEditText("1");
    auto* rounds = main.findChild<QLineEdit*>("EditTurni");
    rounds->setText("37");
    emit rounds->textEdited("37");
    auto* stop = main.findChild<QPushButton*>("ButInterrompi");
    // Filled by the timer with the state of the windows while the search still runs.
    bool disabledMeanwhile = false;
    // Fires as soon as the window thread is free again, while the search runs
    // on its own thread: no window that could change the evening can act.
    QTimer::singleShot(0, [&] {
        // Every window that could change the evening must be disabled and the stop button shown.
        // The click then asks the search to end.
        disabledMeanwhile = main.searching() && !main.menuBar()->isEnabled() && stop->isVisibleTo(&main) &&
                            !gridEntry.isEnabled() && !cardEntry.isEnabled() && !pairNames.isEnabled() &&
                            !chooser.isEnabled();
        stop->click();
    });
    // run waits for the search, so by the next line the stop has taken effect.
    run("GeneraTorneo1");
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(gridEntry.isEnabled());
    // Two messages in this order: the search was interrupted, then the tournament was not
    // generated.
    EXPECT_EQ(boxes.messages,
              (std::vector<Message>{{"Ricerca interrotta", "AVVISO"}, {"Torneo NON generato", "NOTIFICA"}}));
    EXPECT_TRUE(main.menuBar()->isEnabled());
    EXPECT_FALSE(stop->isVisibleTo(&main));
    // Nothing of the interrupted search is kept as a movement.
    EXPECT_FALSE(t->setup.movement.generated());
}

TEST_F(Windows, TheRankingsFillTheRankingWindow) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    run("Mostra1");
    EXPECT_TRUE(ranking.isVisible());
    const RankingModel& model = ranking.model();
    ASSERT_EQ(model.rowCount(), 6);  // the six pairs, under the heading
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Pti MP");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "1");
    // Colours are compared as exact RGB values, so any change of palette must change them here
    // too.
    EXPECT_EQ(model.data(model.index(0, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 128, 0));
    EXPECT_EQ(model.data(model.index(0, 2), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 230, 204));
    // RisperVoti1 switches the same model to marks: column 4 is headed " Voti", and row 2's column
    // 3 shows dashes.
    run("RisperVoti1");
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), " Voti");
    EXPECT_EQ(model.data(model.index(2, 3), Qt::DisplayRole).toString(), "   ---");
}

TEST_F(Windows, ThePairNamesAreTypedSavedAndLoaded) {
    ScratchFolder folder;
    testing::setUp(*t, "Mitchell", "4", "1");
    // Generating a 4-table Mitchell gives 8 pairs. The names editor shows them in rows 1 to 8,
    // with row 1 as pair 1 and row 5 as pair 101.
    run("GeneraTorneo1");
    run("InputCoppie1");
    ASSERT_TRUE(pairNames.isVisible());
    PairNamesModel& model = pairNames.model();
    ASSERT_EQ(model.rowCount(), 9);
    EXPECT_EQ(model.data(model.index(5, 0), Qt::DisplayRole).toString(), "101");
    EXPECT_FALSE(model.setData(model.index(1, 0), "7", Qt::EditRole));  // the numbers are not typed
    ASSERT_TRUE(model.setData(model.index(1, 1), "Caffè - Pirò", Qt::EditRole));
    dialogs.file = folder.text() + "Coppie.txt";
    pairNames.ButSaveClick();
    EXPECT_EQ(dialogs.proposals.back(), "Coppie.txt");
    // The saved file is UTF-8 with a leading blank and CR LF, so the first name line takes 17
    // bytes: blank, four letters, two for the accent, " - ", three letters, two for the accent, CR
    // LF.
    EXPECT_EQ(testing::slurp(dialogs.file).substr(0, 17), " Caff\xC3\xA8 - Pir\xC3\xB2\r\n");
    model.setData(model.index(1, 1), "", Qt::EditRole);
    dialogs.openFile = dialogs.file;
    // Loading the same file brings the cleared name back, decoded from UTF-8.
    pairNames.ButCaricaClick();
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), "Caffè - Pirò");
}

TEST_F(Windows, TheGridStoresTypedPointsAndPointsAtARefusedRow) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    run("Mostra1");  // the ranking is shown, so a save makes it again
    run("Immissionemanuale1");
    ASSERT_TRUE(gridEntry.isVisible());
    GridEntryModel& model = gridEntry.model();
    ASSERT_EQ(model.rowCount(), 9);  // the heading is the header
    EXPECT_EQ(model.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), "Dich.");
    EXPECT_FALSE(model.setData(model.index(0, 0), "9", Qt::EditRole));  // the board is not typed
    EXPECT_EQ(model.data(model.index(0, 2), Qt::BackgroundRole).value<QColor>(), QColor(200, 200, 255));
    // Points against the contract show amber; the contract's own score does not.
    const auto background = [&](int row, int column) {
        return model.data(model.index(row, column), Qt::BackgroundRole).value<QColor>();
    };
    // 450 typed against the row's contract with no result yet is marked amber. Once +1 is typed,
    // 450 is that contract's own score and the cell goes back to the row's blue.
    ASSERT_TRUE(model.setData(model.index(0, kGridNsPoints), "450", Qt::EditRole));
    EXPECT_EQ(background(0, kGridNsPoints), QColor(255, 191, 0));
    ASSERT_TRUE(model.setData(model.index(0, kGridTricks), "+1", Qt::EditRole));
    EXPECT_EQ(model.data(model.index(0, kGridNsPoints), Qt::DisplayRole).toString(), "450");
    EXPECT_EQ(background(0, kGridNsPoints), QColor(228, 228, 255));
    // p in column 4, the N/S points, marks the board passed out. The contract is emptied, and
    // after the save it is stored as Tutti Pass.
    ASSERT_TRUE(model.setData(model.index(0, 4), "p", Qt::EditRole));
    EXPECT_EQ(model.data(model.index(0, kGridContract), Qt::DisplayRole).toString(), "");
    boxes.messages.clear();
    gridEntry.ButSalvaClick();
    main.waitForSearch();  // the ranking's reading runs on its worker
    EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "Tutti Pass");
    EXPECT_FALSE(model.changed());
    EXPECT_TRUE(t->evening->outRead);  // "Classifica per MP" read the files again
    // x in the N/S points of row 1, which is board 1 at table 3, is refused. The box names the
    // cell, and the grid's current row moves to it.
    ASSERT_TRUE(model.setData(model.index(1, 4), "x", Qt::EditRole));
    boxes.messages.clear();
    gridEntry.ButSalvaClick();
    // The box says which cell and why.
    EXPECT_EQ(boxes.messages,
              (std::vector<Message>{{"Dati non corretti: board 1, tavolo 3, Punti N/S: deve "
                                     "cominciare con una cifra, P (passato) o R (riposo); i punti "
                                     "di E/O vanno in Punti E/O",
                                     "ERRORE"}}));
    EXPECT_EQ(gridEntry.grid()->currentIndex().row(), 1);
    // "Annulla" keeps the window and the row; "Non salvare" lets them go.
    boxes.saveChoice = SaveChoice::Cancel;
    EXPECT_FALSE(gridEntry.close());
    EXPECT_TRUE(model.changed());
    boxes.saveChoice = SaveChoice::Discard;
    EXPECT_TRUE(gridEntry.close());
    // Closing with one changed row asks once, and Discard drops the change.
    EXPECT_EQ(boxes.questions.back(), (Message{"1 riga della griglia non è salvata. Vuoi salvare?", "NOTA"}));
    EXPECT_FALSE(model.changed());
}

TEST_F(Windows, TheGridsDialogGivesASplitScoreThatEveryRankingShows) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    run("Mostra1");
    run("Immissionemanuale1");
    ASSERT_TRUE(gridEntry.isVisible());
    GridEntryModel& model = gridEntry.model();
    EXPECT_EQ(model.headerData(kGridSplit, Qt::Horizontal, Qt::DisplayRole).toString(), "Diviso/Ponderato");
    // Without a row chosen the dialog is not opened.
    boxes.messages.clear();
    // With no row chosen, the button only says so and returns false.
    EXPECT_FALSE(gridEntry.ButDivisoClick());
    EXPECT_EQ(boxes.messages.back().text, "Scegliere prima la riga del board e del tavolo");
    // Board 1 at table 1 (pairs 1-101): North-South +620, East-West -170.
    gridEntry.grid()->setCurrentIndex(model.index(0, kGridNsPoints));
    QString place;
    // The dialog is modal, so the test fills it from a zero-delay timer that fires inside the
    // dialog's own event loop. The timer chooses the split score, types both sides' points and
    // accepts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TPunteggioDiviso*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        // The dialog's first label names the table, board and pairs it applies to.
        place = dialog->findChildren<QLabel*>().front()->text();
        dialog->findChild<QRadioButton*>("RadioDiviso")->setChecked(true);
        dialog->findChild<QLineEdit*>("EditPuntiNS")->setText("620");
        dialog->findChild<QLineEdit*>("EditPuntiEO")->setText("-170");
        dialog->accept();
    });
    ASSERT_TRUE(gridEntry.ButDivisoClick());
    EXPECT_EQ(place, "Tavolo 1, board 1, coppie 1-101");
    // The split shows in the grid's split column and counts as an unsaved change until Salva.
    EXPECT_EQ(model.data(model.index(0, kGridSplit), Qt::DisplayRole).toString(), "N/S 620 E/O -170");
    EXPECT_TRUE(model.changed());
    ASSERT_TRUE(gridEntry.ButSalvaClick());
    main.waitForSearch();  // the ranking is made again
    // Saving writes the ruling to Punteggi-divisi-ponderati.txt as one line per table and board,
    // ending in CR LF.
    EXPECT_NE(testing::slurp(folder.path() / "Punteggi-divisi-ponderati.txt")
                  .find("tavolo 1, board 1, coppie 1-101: N/S 620 E/O -170\r\n"),
              std::string::npos);
    // The ranking window notes the board of both pairs of the table.
    const RankingModel& rows = ranking.model();
    // The notes column is the last. Exactly two rows carry "div. 1": the two pairs of table 1.
    const int note = rows.columnCount() - 1;
    EXPECT_EQ(rows.headerData(note, Qt::Horizontal, Qt::DisplayRole).toString(), "Note");
    int noted = 0;
    for (int row = 0; row < rows.rowCount(); ++row)
        noted += rows.data(rows.index(row, note), Qt::DisplayRole).toString() == "div. 1" ? 1 : 0;
    EXPECT_EQ(noted, 2);
    // The detail marks the board of both pairs; the bidding window says the ruling.
    run("MostraDettagli1");
    const DetailModel& detail = windows.detail.model();
    // In the detail, columns 0 and 3 (pairs 1 and 101) end in " D" and column 1 does not.
    EXPECT_TRUE(detail.data(detail.index(0, 0), Qt::DisplayRole).toString().endsWith(" D"));
    EXPECT_TRUE(detail.data(detail.index(0, 3), Qt::DisplayRole).toString().endsWith(" D"));
    EXPECT_FALSE(detail.data(detail.index(0, 1), Qt::DisplayRole).toString().endsWith(" D"));
    run("MostraLicite1");
    auto* ruling = windows.bidding.findChild<QLabel*>("LabelArbitro");
    EXPECT_EQ(ruling->text(), "Punteggio diviso: N/S +620, E/O -170");
    EXPECT_TRUE(ruling->isVisibleTo(&windows.bidding));
    // "Togli" in the dialog takes it away again.
    gridEntry.grid()->setCurrentIndex(model.index(0, kGridNsPoints));
    // Togli in the dialog removes the ruling, and the split column is empty again.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<TPunteggioDiviso*>(QApplication::activeModalWidget()))
            dialog->findChild<QPushButton*>("ButTogli")->click();
    });
    ASSERT_TRUE(gridEntry.ButDivisoClick());
    EXPECT_EQ(model.data(model.index(0, kGridSplit), Qt::DisplayRole).toString(), "");
    // A weighted score: shares of North-South points.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TPunteggioDiviso*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        dialog->findChild<QRadioButton*>("RadioPonderato")->setChecked(true);
        dialog->findChild<QLineEdit*>("EditPercento1")->setText("70");
        dialog->findChild<QLineEdit*>("EditPunti1")->setText("420");
        dialog->findChild<QLineEdit*>("EditPercento2")->setText("30");
        dialog->findChild<QLineEdit*>("EditPunti2")->setText("450");
        dialog->accept();
    });
    ASSERT_TRUE(gridEntry.ButDivisoClick());
    // A weighted ruling shows the shares and points as typed, with no weighting worked out in the
    // cell.
    EXPECT_EQ(model.data(model.index(0, kGridSplit), Qt::DisplayRole).toString(), "70% 420 30% 450");
}

TEST_F(Windows, TheFolderChooserOpensAtTheEveningAndMakesANewFolderThere) {
    ScratchFolder folder;
    setTournamentFolder(*t, folder.text());
    main.FormCreate();
    // ButCerca opens the chooser with its tree on the tournament folder, which matches the path
    // without its trailing separator.
    main.findChild<QPushButton*>("ButCerca")->click();
    ASSERT_TRUE(chooser.isVisible());
    const auto* model = static_cast<const QFileSystemModel*>(chooser.tree()->model());
    EXPECT_EQ(model->filePath(chooser.tree()->currentIndex()).toStdString(), folder.path().string());
    // The name is trimmed and the folder made under the current one, which then becomes the
    // tournament folder. A name of blanks alone makes nothing and returns false.
    EXPECT_TRUE(chooser.newFolder(" Gara del giovedì "));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Gara del giovedì"));
    EXPECT_EQ(t->setup.tournamentFolder, folder.text() + "Gara del giovedì/");
    EXPECT_FALSE(chooser.newFolder("  "));
}

TEST_F(Windows, TheSerataMenuRunsTheNightInOrderWithTheSameCommandsAndShortcuts) {
    auto* evening = main.findChild<QMenu*>("MenuSerata");
    ASSERT_NE(evening, nullptr);
    EXPECT_EQ(evening->title(), "&Serata");
    QStringList names;
    // Separators are skipped. Each remaining action must be the same object the main window's
    // other menus hold, so one trigger and one shortcut serve both.
    for (QAction* action : evening->actions()) {
        if (action->isSeparator()) continue;
        names << action->objectName();
        EXPECT_EQ(action, main.menuItem(
                              action->objectName()));  // the File, Tornei, Risultati, Campionato item itself
    }
    // The menu's order is the evening's order of work, from a new tournament to closing the
    // evening.
    EXPECT_EQ(names, QStringList({"NuovoTorneo1", "GeneraTorneo1", "ScriviIN1", "SalvaStampaCartellini1",
                                  "StampaCartellini1", "SalvaCentroTavoli1", "StatoSerata1", "Mostra1",
                                  "PubblicaRisultati1", "ChiudiSerata1"}));
    const struct {
        const char* item;
        const char* keys;
    } shortcuts[] = {{"Sommario1", "F1"},
                     {"NuovoTorneo1", "Ctrl+N"},
                     {"StatoSerata1", "F5"},
                     {"Mostra1", "F9"},
                     {"GeneraTorneo1", "Ctrl+G"}};
    // Shortcuts are compared as QKeySequence, so the key text is parsed the same way on both
    // sides.
    for (const auto& shortcut : shortcuts)
        EXPECT_EQ(main.menuItem(shortcut.item)->shortcut(), QKeySequence(shortcut.keys)) << shortcut.item;
}

TEST_F(Windows, TheStepsBesideTheSetupRunTheNightAndWaitForWhatComesFirst) {
    ScratchFolder folder;
    const char* names[] = {"ButNuovoTorneo", "ButGeneraTorneo", "ButSalvaStampa",
                           "ButStatoSerata", "ButClassifica",   "ButPubblica"};
    std::map<std::string, QPushButton*> step;
    for (const char* name : names) {
        step[name] = main.findChild<QPushButton*>(name);
        ASSERT_NE(step[name], nullptr) << name;
    }
    // One digit per step in the order of names, 1 when its button is enabled. "110000" means only
    // the first two steps are usable.
    const auto usable = [&] {
        std::string shown;
        for (const char* name : names)
            shown += step[name]->isEnabled() ? "1" : "0";
        return shown;
    };
    // In order, top to bottom, each with its step's caption.
    for (size_t k = 1; k < std::size(names); ++k)
        EXPECT_LT(step[names[k - 1]]->y(), step[names[k]]->y());
    EXPECT_EQ(step["ButSalvaStampa"]->text(), "3.  Salva e stampa cartellini\ne centri tavolo");
    EXPECT_EQ(step["ButPubblica"]->text(), "6.  Pubblica");

    // An empty folder: a movement first, then its files, then the ranking.
    testing::setUp(*t, "Mitchell", "4", "2");
    setTournamentFolder(*t, folder.path().string());
    setFileMode(*t, true);
    main.FormCreate();
    // Before generation only the new tournament and generation steps are usable.
    EXPECT_EQ(usable(), "110000");
    boxes.answer = false;  // "Vuoi salvare i files?" No: the step of the files saves them
    step["ButGeneraTorneo"]->click();
    main.waitForSearch();
    // Generated but not saved: the third step opens, and no IN file exists yet.
    EXPECT_EQ(usable(), "111000");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "IN_T1.txt"));

    // The files, the scorecards on the printer and the centre cards, in one step.
    CountingPrinter printer;
    dialogs.printer = &printer;
    dialogs.file = folder.text() + "CentriTavolo.txt";
    boxes.messages.clear();
    // One click saves the IN files up to IN_T4, prints one job of scorecards and writes the centre
    // cards. It then opens the status window, as the menu's save does.
    step["ButSalvaStampa"]->click();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "IN_T4.txt"));
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_GT(printer.texts, 0);
    EXPECT_NE(testing::slurp(folder.path() / "CentriTavolo.txt").find("TAVOLO N. 4"), std::string::npos);
    EXPECT_EQ(dialogs.proposals.back(), "CentriTavolo.txt");
    EXPECT_TRUE(status.isVisible());  // then where play stands, as after the menu's save
    // The status and ranking steps open too. Publishing waits for a ranking.
    EXPECT_EQ(usable(), "111110");
    status.close();

    // A cancelled print stops the step before the centre cards.
    dialogs.printer = nullptr;
    // The centre card file is removed, so its absence shows where the cancelled print stopped the
    // step.
    std::filesystem::remove(folder.path() / "CentriTavolo.txt");
    step["ButSalvaStampa"]->click();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "CentriTavolo.txt"));

    // Played: the ranking, then the page.
    ScratchFolder played;
    openPlayedEvening(played);
    // A played folder opens the same five steps, and making the ranking opens the sixth.
    EXPECT_EQ(usable(), "111110");
    step["ButClassifica"]->click();
    main.waitForSearch();
    EXPECT_TRUE(ranking.isVisible());
    EXPECT_EQ(usable(), "111111");
    dialogs.file = played.text() + "Risultati.html";
    step["ButPubblica"]->click();
    EXPECT_TRUE(std::filesystem::exists(played.path() / "Risultati.html"));

    // The same commands as the "Serata" menu, which has the step of the cards too.
    auto* evening = main.findChild<QMenu*>("MenuSerata");
    EXPECT_TRUE(evening->actions().contains(main.menuItem("SalvaStampaCartellini1")));
    EXPECT_EQ(main.menuItem("SalvaStampaCartellini1")->text(), "Salva e stampa cartellini e centri tavolo");

    // The whole window on a 1366 x 768 screen, at its own size.
    main.show();
    QApplication::processEvents();
    // Shown at its own size, the framed window must fit a 1366 × 768 screen less 40 pixels of
    // height, and every step button must lie wholly inside it.
    EXPECT_LE(main.frameGeometry().width(), 1366);
    EXPECT_LE(main.frameGeometry().height(), 768 - 40);
    for (const char* name : names)
        EXPECT_TRUE(main.rect().contains(QRect(step[name]->mapTo(&main, QPoint(0, 0)), step[name]->size())))
            << name;
}

// Leaves in folder what a save of its three OUT_T files leaves when it is
// cut short after two of them: the two new ones in place, the three as they
// were kept aside, and the marker that names them.
void cutSaveOfThreeFiles(const ScratchFolder& folder) {
    // The folder where the files kept aside wait.
    const auto kept = folder.path() / "Tavolario-file-di-prima";
    std::filesystem::create_directory(kept);
    std::string marker, keptLines;
    for (int table = 1; table <= 3; ++table) {
        const std::string name = "OUT_T" + std::to_string(table) + ".txt";
        std::filesystem::copy_file(folder.path() / name, kept / name);
        // Only tables 1 and 2 get new content, one extra CR LF, so they differ from their kept
        // copies. Table 3 stays as it was.
        if (table <= 2) testing::spit(folder.path() / name, testing::slurp(folder.path() / name) + "\r\n");
        // The marker first lists the three files being saved, then one "prima:" line for each kept
        // copy.
        marker += name + "\r\n";
        keptLines += "prima:" + name + "\r\n";
    }
    // The marker file goes in the tournament folder itself, beside the files it names.
    testing::spit(folder.path() / "Tavolario-salvataggio-in-corso.txt", marker + keptLines);
}

TEST_F(Windows, ASaveCutShortIsToldBeforeTheStepsReadAndItsFilesArePutBackOnYes) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    const std::string before = testing::slurp(folder.path() / "OUT_T1.txt");
    cutSaveOfThreeFiles(folder);
    // Yes to the single question puts the kept files back.
    boxes.answer = true;
    // The ranking step reads the folder, and the interrupted save is asked about before that
    // reading.
    main.findChild<QPushButton*>("ButClassifica")->click();
    main.waitForSearch();
    ASSERT_EQ(boxes.questions.size(), 1u);
    EXPECT_EQ(boxes.questions[0].caption, "ATTENZIONE");
    // The question counts the three files, lists the new ones already in place (tables 1 and 2)
    // and the one still old (table 3), then says what each answer does.
    EXPECT_EQ(
        boxes.questions[0].text,
        "L'ultimo salvataggio dei files è stato interrotto a metà: 3 files. Nuovi, già sostituiti: "
        "OUT_T1.txt, OUT_T2.txt. Di prima, non ancora sostituiti: OUT_T3.txt. Rimettere i file di prima? "
        "Sì: tornano tutti come erano prima del salvataggio. No: restano come sono, da salvare di nuovo.");
    // After yes, OUT_T1 has its bytes from before the save, Correzioni.txt logs a Ripristino, the
    // marker is gone, and the ranking still opens.
    EXPECT_EQ(testing::slurp(folder.path() / "OUT_T1.txt"), before);
    EXPECT_NE(testing::slurp(folder.path() / "Correzioni.txt").find("Ripristino"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Tavolario-salvataggio-in-corso.txt"));
    EXPECT_TRUE(ranking.isVisible());
}

TEST_F(Windows, AFolderHeldOnAnotherMachineIsTakenOnlyOnYes) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    // Another holder's lock file of key=value lines ending in CR LF: user, machine, process, since
    // when, and a key.
    const std::string theirs =
        "utente=mario\r\nmacchina=PC-SALA\r\nprocesso=412\r\ndal=12/12/2026 20:15\r\nchiave=7\r\n";
    testing::spit(folder.path() / "Tavolario-in-uso.txt", theirs);
    t->claim.keep = true;  // the windows keep their folder
    for (const bool take : {false, true}) {
        SCOPED_TRACE(take ? "Yes" : "No");
        boxes.answer = take;
        boxes.questions.clear();
        // refusedFolder is cleared on each pass, so each pass is asked the question afresh.
        t->claim.refusedFolder.clear();
        run("Mostra1");
        ASSERT_EQ(boxes.questions.size(), 1u);
        // Only the start of the question is fixed. The text from the last signal onward is not
        // compared.
        EXPECT_EQ(
            boxes.questions[0].text.rfind(
                "La cartella è in uso da mario su PC-SALA dal 12/12/2026 alle 20:15 (ultimo segnale ", 0),
            0u)
            << boxes.questions[0].text;
        const std::string lock = testing::slurp(folder.path() / "Tavolario-in-uso.txt");
        // No leaves the other holder's lock file byte for byte, and Yes rewrites it.
        EXPECT_EQ(lock == theirs, !take);
    }
    // Taking the folder is logged in Correzioni.txt.
    EXPECT_NE(testing::slurp(folder.path() / "Correzioni.txt").find("  Cartella  presa da "),
              std::string::npos);
    // The claim taken on Yes is given up before the test ends.
    releaseFolder(*t);
}

TEST_F(Windows, TheMainWindowAndTheRankingShowTheirWholeCaption) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    auto* event = main.findChild<QLineEdit*>("EditEvento");
    event->setText("Campionato sociale a coppie del giovedì");
    // editingFinished is emitted by hand because setText does not emit it, and that signal is what
    // carries the event to the setup.
    emit event->editingFinished();
    run("Mostra1");
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Both the main window and the ranking must be wider than their title drawn in the bold
    // application font.
    for (QWidget* window : std::initializer_list<QWidget*>{&main, &ranking}) {
        ASSERT_NE(window->windowTitle().indexOf("Campionato sociale a coppie del giovedì"), -1);
        EXPECT_GT(window->width(), QFontMetrics(bold).horizontalAdvance(window->windowTitle()))
            << window->windowTitle().toStdString();
    }
}

TEST_F(Windows, TheTypedFolderTakesEffectOnEnterOrLeavingOrAtTheNextCommand) {
    ScratchFolder first, second;
    auto* field = main.findChild<QLineEdit*>("EditCartella");
    const std::string before = t->setup.tournamentFolder;
    field->setText(QString::fromStdString(first.text()));
    // textEdited alone, as while typing, leaves the folder unchanged.
    emit field->textEdited(field->text());
    EXPECT_EQ(t->setup.tournamentFolder, before);  // half typed: nothing yet
    emit field->editingFinished();
    EXPECT_EQ(t->setup.tournamentFolder, first.text());
    // Typed, then a command at once: the command works on the typed folder.
    field->setText(QString::fromStdString(second.text()));
    // With the field marked modified, the next command first takes the typed text as the folder,
    // then runs.
    field->setModified(true);
    run("MostraTabella1");
    EXPECT_EQ(t->setup.tournamentFolder, second.text());
}

TEST_F(Windows, AnotherFolderInTheFieldClosesTheEveningAndTheGridOpensOnlyOnItsOwnRows) {
    ScratchFolder folder, empty;
    openPlayedEvening(folder);
    run("Mostra1");
    run("Immissionemanuale1");
    ASSERT_TRUE(gridEntry.isVisible() && ranking.isVisible());
    // A changed row in the grid, to be answered Discard when asked.
    ASSERT_TRUE(gridEntry.model().setData(gridEntry.model().index(0, 4), "p", Qt::EditRole));
    boxes.saveChoice = SaveChoice::Discard;
    auto* field = main.findChild<QLineEdit*>("EditCartella");
    field->setText(QString::fromStdString(empty.text()));
    // Finishing the field on another folder first asks about the grid's row, then closes the grid
    // and ranking and empties the ranking rows.
    emit field->editingFinished();
    // The grid asked about its typed row while the folder was still its own.
    EXPECT_EQ(boxes.questions.back(), (Message{"1 riga della griglia non è salvata. Vuoi salvare?", "NOTA"}));
    EXPECT_FALSE(gridEntry.isVisible());
    EXPECT_FALSE(ranking.isVisible());
    EXPECT_TRUE(t->rankingRows.empty());
    // In the empty folder the grid refuses to open, keeps no rows from the first folder, and
    // nothing is written there.
    run("Immissionemanuale1");
    EXPECT_EQ(
        boxes.messages.back(),
        (Message{"FILES IN del Torneo NON TROVATI: " + t->setup.tournamentFolder + "IN_T1.txt (non esiste)",
                 "ERRORE"}));
    EXPECT_FALSE(gridEntry.isVisible());
    EXPECT_EQ(gridEntry.model().rowCount(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

TEST_F(Windows, TheGridKeepsWhatIsStillInItsEditorAndStaysOpenWhenItsSaveIsRefused) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    run("Immissionemanuale1");
    ASSERT_TRUE(gridEntry.isVisible());
    // A value typed in a cell whose editor is still open, then the window closed.
    const QModelIndex cell = gridEntry.model().index(0, 4);
    gridEntry.grid()->setCurrentIndex(cell);
    // edit opens the delegate's line edit. Text left in it, not yet committed to the model, must
    // still count when the window closes.
    gridEntry.grid()->edit(cell);
    auto editors = gridEntry.grid()->viewport()->findChildren<QLineEdit*>();
    ASSERT_EQ(editors.size(), 1);
    editors[0]->setText("p");
    // Save at the question stores the editor's p: board 1 becomes Tutti Pass both in memory and in
    // OUT_T1.txt.
    boxes.saveChoice = SaveChoice::Save;
    boxes.questions.clear();
    EXPECT_TRUE(gridEntry.close());
    EXPECT_EQ(boxes.questions,
              (std::vector<Message>{{"1 riga della griglia non è salvata. Vuoi salvare?", "NOTA"}}));
    EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "Tutti Pass");
    EXPECT_NE(testing::slurp(folder.path() / "OUT_T1.txt").find("Tutti Pass"), std::string::npos);

    // "Salva" with a bad row: the window stays open on it, and so does the folder.
    run("Immissionemanuale1");
    // 425 is refused, since no contract scores a value that is not a multiple of 10.
    ASSERT_TRUE(gridEntry.model().setData(gridEntry.model().index(1, 4), "425", Qt::EditRole));
    boxes.messages.clear();
    EXPECT_FALSE(gridEntry.close());
    EXPECT_EQ(boxes.messages,
              (std::vector<Message>{{"Dati non corretti: board 1, tavolo 3, Punti N/S: nessun "
                                     "contratto fa questi punti (multipli di 10, fino a 7600)",
                                     "ERRORE"}}));
    EXPECT_TRUE(gridEntry.isVisible());
    EXPECT_EQ(gridEntry.grid()->currentIndex().row(), 1);
    auto* field = main.findChild<QLineEdit*>("EditCartella");
    // While the grid holds a refused row, another folder typed in the field is turned down, and
    // the field shows the current folder again.
    field->setText("/altrove/");
    emit field->editingFinished();
    EXPECT_EQ(t->setup.tournamentFolder, folder.text());
    EXPECT_EQ(field->text().toStdString(), folder.text());
    // Discard finally lets the grid close.
    boxes.saveChoice = SaveChoice::Discard;
    EXPECT_TRUE(gridEntry.close());
}

TEST_F(Windows, TypingInTheGridSurvivesEveryReadingAndIsSavedOnSalva) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    run("Immissionemanuale1");
    ASSERT_TRUE(gridEntry.isVisible());
    GridEntryModel& model = gridEntry.model();
    // Typed with SA for the strain, stored with NT: the evening and Correzioni.txt hold "4NT"
    // after the save.
    ASSERT_TRUE(model.setData(model.index(0, kGridContract), "4SA", Qt::EditRole));
    ASSERT_TRUE(model.setData(model.index(0, kGridTricks), "0", Qt::EditRole));
    ASSERT_TRUE(model.setData(model.index(0, kGridDeclarer), "N", Qt::EditRole));
    const QString points = model.data(model.index(0, kGridNsPoints), Qt::DisplayRole).toString();
    // "Annulla" to every command that reads the folder: the rows stay typed.
    for (const char* item :
         {"ClassificaProvvisoria1", "Mostra1", "RisperVoti1", "LeggiOUT1", "Immissionemanuale1"}) {
        SCOPED_TRACE(item);
        boxes.questions.clear();
        boxes.saveChoice = SaveChoice::Cancel;
        run(item);
        // Each command that reads the folder asks about the typed row first. Cancel stops the
        // command and keeps the grid, its change and its text.
        ASSERT_EQ(boxes.questions.size(), 1u);
        EXPECT_NE(boxes.questions[0].text.find("1 riga della griglia"), std::string::npos);
        EXPECT_TRUE(gridEntry.isVisible());
        EXPECT_TRUE(model.changed());
        EXPECT_EQ(model.data(model.index(0, kGridContract), Qt::DisplayRole).toString(), "4SA");
    }
    // "Salva": the correction is written, then the provisional ranking reads it.
    boxes.saveChoice = SaveChoice::Save;
    // Save writes the row before the ranking command reads. Any yes/no question after it is
    // answered yes.
    boxes.answer = true;
    run("ClassificaProvvisoria1");
    EXPECT_FALSE(model.changed());
    EXPECT_EQ(t->evening->results.boardResults[0][0].contract, "4NT");
    EXPECT_EQ(model.data(model.index(0, kGridNsPoints), Qt::DisplayRole).toString(), points);
    EXPECT_NE(testing::slurp(folder.path() / "Correzioni.txt").find("4NT"), std::string::npos);
}

TEST_F(Windows, EveryWindowHoldingTypingAsksBeforeItGoesAndExitAsksForAllOfThem) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    // The card: points typed, then Esc; "Annulla" keeps it, "Non salvare" lets it go.
    run("SchedaImmissione1");
    ASSERT_TRUE(cardEntry.isVisible());
    // Points typed on the card make it unsaved. The question is built from the card's board and
    // pair fields.
    cardEntry.findChild<QLineEdit*>("EditPunti")->setText("430");
    const Message cardQuestion{
        "Il risultato del board " + cardEntry.findChild<QLineEdit*>("EditBoard")->text().toStdString() +
            " (coppie " + cardEntry.findChild<QLineEdit*>("EditNS")->text().toStdString() + "-" +
            cardEntry.findChild<QLineEdit*>("EditEW")->text().toStdString() +
            ") non è salvato. Vuoi salvare?",
        "NOTA"};
    boxes.questions.clear();
    // Esc twice: Cancel keeps the card, Discard closes it, and each press asks once.
    for (const SaveChoice choice : {SaveChoice::Cancel, SaveChoice::Discard}) {
        boxes.saveChoice = choice;
        // The card's first QShortcut child is its Esc shortcut.
        emit cardEntry.findChild<QShortcut*>()->activated();  // Esc
        EXPECT_EQ(cardEntry.isVisible(), choice == SaveChoice::Cancel);
    }
    EXPECT_EQ(boxes.questions, (std::vector<Message>{cardQuestion, cardQuestion}));
    // The pair names: a name typed, then closed; "Salva" with the save dialog cancelled keeps it open.
    testing::setUp(*t, "Mitchell", "3", "1");
    // A 3-table Mitchell is generated so the names editor has pairs to name.
    run("GeneraTorneo1");
    run("InputCoppie1");
    ASSERT_TRUE(pairNames.model().setData(pairNames.model().index(1, 1), "Rossi - Bianchi", Qt::EditRole));
    const Message namesQuestion{"Il nome della coppia 1 non è salvato. Vuoi salvare?", "NOTA"};
    boxes.saveChoice = SaveChoice::Save;
    boxes.questions.clear();
    // An empty file from the save dialog cancels the save, so Save at the question leaves the
    // window open.
    dialogs.file = "";
    EXPECT_FALSE(pairNames.close());
    EXPECT_EQ(boxes.questions, (std::vector<Message>{namesQuestion}));
    // "Exit" asks the editor again: "Annulla" keeps the program, "Salva" saves and lets it end.
    boxes.saveChoice = SaveChoice::Cancel;
    // Closing the main window asks each window that holds typing. Cancel keeps both the program
    // and the editor.
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(pairNames.isVisible());
    dialogs.file = folder.text() + "Nomi.txt";
    boxes.saveChoice = SaveChoice::Save;
    boxes.questions.clear();
    // Save, now with a file chosen, writes the names and lets the main window close.
    EXPECT_TRUE(main.close());
    EXPECT_EQ(boxes.questions, (std::vector<Message>{namesQuestion}));
    EXPECT_NE(testing::slurp(folder.path() / "Nomi.txt").find("Rossi - Bianchi"), std::string::npos);
}

TEST_F(Windows, TheCardsWalkTheResultsAndStoreThePoints) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    run("Mostra1");  // the cards walk the tournament of the last reading
    // In "Coppie" mode the folder has no OUT files of that mode: no card.
    setFileMode(*t, false);
    // In pair mode the folder's per-table OUT files are not found, so neither the card nor the
    // grid opens.
    run("SchedaImmissione1");
    EXPECT_EQ(boxes.messages.back(),
              (Message{"Non letti i files *.OUT: " + t->setup.tournamentFolder + "OUT_*.txt (non esistono)",
                       "ATTENZIONE"}));
    EXPECT_FALSE(cardEntry.isVisible());
    EXPECT_FALSE(gridEntry.isVisible());
    setFileMode(*t, true);
    run("SchedaImmissione1");
    ASSERT_TRUE(cardEntry.isVisible());
    EXPECT_TRUE(gridEntry.isVisible());  // the grid beside the card
    auto* points = cardEntry.findChild<QLineEdit*>("EditPunti");
    EXPECT_EQ(cardEntry.findChild<QLineEdit*>("EditBoard")->text(), "1");
    EXPECT_EQ(points->text(), "420");
    points->setText("450");
    boxes.answer = true;           // points against the contract: "Sì"
    emit points->returnPressed();  // Enter stores the card and shows the next
    // Enter stored 450 as board 1's first result, and the grid beside the card shows it too. The
    // card then moved to the next result, whose N/S pair is 3.
    EXPECT_EQ(t->evening->results.boardResults[0][0].score, 450);
    const GridEntryModel& grid = gridEntry.model();
    EXPECT_EQ(grid.data(grid.index(0, 4), Qt::DisplayRole).toString(), "450");
    EXPECT_EQ(cardEntry.findChild<QLineEdit*>("EditNS")->text(), "3");
    points->setText("x");
    boxes.messages.clear();
    // A field that is not a number is refused with the conversion message, its full stop added,
    // under the program's title.
    cardEntry.ButProssimaClick();
    EXPECT_EQ(boxes.messages, (std::vector<Message>{{"'x' is not a valid integer value.", "TavolarioV22"}}));

    // The card says where it stands, jumps to a board and table, and sits beside the grid.
    auto* place = cardEntry.findChild<QLabel*>("LabelPlace");
    points->setText("430");  // as it stood: nothing to ask
    EXPECT_EQ(place->text(), "Scheda 2 di 9");
    // Going to board 3 at table 3 shows card 7 of 9 with -620. Board 3 is not played at table 9,
    // so that jump fails and says so.
    cardEntry.findChild<QLineEdit*>("EditVaiBoard")->setText("3");
    cardEntry.findChild<QLineEdit*>("EditVaiTavolo")->setText("3");
    ASSERT_TRUE(cardEntry.ButVaiClick());
    EXPECT_EQ(cardEntry.findChild<QLineEdit*>("EditBoard")->text(), "3");
    EXPECT_EQ(points->text(), "-620");
    EXPECT_EQ(place->text(), "Scheda 7 di 9");
    cardEntry.findChild<QLineEdit*>("EditVaiTavolo")->setText("9");
    boxes.messages.clear();
    EXPECT_FALSE(cardEntry.ButVaiClick());
    EXPECT_EQ(boxes.messages, (std::vector<Message>{{"Il board 3 non si gioca al tavolo 9", "ERRORE"}}));
    // Card and grid must not overlap on screen.
    EXPECT_FALSE(cardEntry.frameGeometry().intersects(gridEntry.frameGeometry()));
}

// Reads the three-table Mitchell of the fixtures and ranks it.
class RankedEvening : public Windows {
  protected:
    // Runs before each test, after the Windows members are built, so every test starts with the
    // fixture evening read and ranked.
    void SetUp() override {
        openPlayedEvening(folder);
        run("Mostra1");
    }
    ScratchFolder folder;
};

TEST_F(RankedEvening, TheDetailShowsItsViewsWithTheirColours) {
    run("MostraDettagli1");
    TDettaglio& detail = windows.detail;
    ASSERT_TRUE(detail.isVisible());
    EXPECT_EQ(detail.windowTitle(), "Dettaglio");
    const DetailModel& model = detail.model();
    ASSERT_EQ(model.rowCount(), 4);  // three boards and the totals
    ASSERT_EQ(model.columnCount(), 6);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "101");
    EXPECT_EQ(model.headerData(3, Qt::Vertical, Qt::DisplayRole).toString(), "Tot.");
    const auto text = [&](int row, int column) {
        return model.data(model.index(row, column), Qt::DisplayRole);
    };
    const auto background = [&](int row, int column) {
        return model.data(model.index(row, column), Qt::BackgroundRole).value<QBrush>().color();
    };
    // Percentages use a decimal comma. Cell colours are compared as exact RGB values.
    EXPECT_EQ(text(0, 0).toString(), "50,00");
    EXPECT_EQ(background(0, 0), QColor(255, 255, 0));
    EXPECT_EQ(background(0, 2), QColor(0, 255, 0));
    EXPECT_EQ(text(1, 4).toString(), "40,00");  // assigned 60 % / 40 %
    EXPECT_EQ(background(1, 4), QColor(255, 200, 200));

    // The contract view shows the contract with its result. A cell of column 3 reads " vs.1" in
    // red, 8-pixel text.
    detail.findChild<QRadioButton*>("RadioContratto")->setChecked(true);
    EXPECT_EQ(text(0, 0).toString(), "4P=");
    EXPECT_EQ(background(0, 0), QColor(200, 200, 255));
    const QModelIndex against = model.index(0, 3);
    EXPECT_EQ(model.data(against, Qt::DisplayRole).toString(), " vs.1");
    EXPECT_EQ(model.data(against, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(model.data(against, Qt::FontRole).value<QFont>().pixelSize(), 8);
    EXPECT_EQ(background(0, 3), QColor(255, 200, 200));
    // Every contract shows whole, in the font it is drawn in.
    const auto* view = detail.findChild<QTableView*>("StringGrid1");
    // Every cell must fit its text, in the font it is drawn in, with 2 pixels to spare.
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QFontMetrics metrics(model.data(model.index(row, column), Qt::FontRole).value<QFont>());
            EXPECT_GE(view->columnWidth(column), metrics.horizontalAdvance(text(row, column).toString()) + 2);
        }
    }

    // In the points view, row 1 column 1 shows a dash on white.
    detail.findChild<QRadioButton*>("RadioPunti")->setChecked(true);
    EXPECT_EQ(text(1, 1).toString(), "   -");
    EXPECT_EQ(background(1, 1), QColor(255, 255, 255));
    // Opening it again comes back to the percentages.
    run("MostraDettagli1");
    EXPECT_TRUE(detail.findChild<QRadioButton*>("RadioPercent")->isChecked());
    EXPECT_EQ(text(0, 0).toString(), "50,00");
}

TEST_F(RankedEvening, TheBiddingWindowStepsThroughBoardsAndTables) {
    run("MostraLicite1");
    TLicitaXboard& bidding = windows.bidding;
    ASSERT_TRUE(bidding.isVisible());
    const auto field = [&](const char* name) { return bidding.findChild<QLineEdit*>(name)->text(); };
    const AuctionModel& model = bidding.model();
    EXPECT_EQ(field("EditBoard"), "1");
    EXPECT_EQ(field("EditTav"), "1");
    // Board 1 at table 1: 4P= with the lead K-C. Row 0 of the auction names the seats. A call's
    // time is a separate role, "1" for the first call and empty for the one beside it.
    EXPECT_EQ(field("EditContr"), "4P=");
    EXPECT_EQ(field("EditAttacco"), "K-C");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "  N");
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "1P");
    EXPECT_EQ(model.data(model.index(1, 0), AuctionModel::kTimeRole).toString(), "1");
    EXPECT_EQ(model.data(model.index(1, 1), AuctionModel::kTimeRole).toString(), "");

    bidding.ButBoadMClick();  // board 1 stays board 1
    EXPECT_EQ(field("EditBoard"), "1");
    std::vector<QString> tables;
    // Next pair walks the tables that play board 1 in the window's own order: 3, then 2, then
    // stays on 2 at the end. Three presses back return to table 1.
    for (int press = 0; press < 3; ++press) {
        bidding.ButCoppiaPClick();
        tables.push_back(field("EditTav"));
    }
    EXPECT_EQ(tables, (std::vector<QString>{"3", "2", "2"}));
    for (int press = 0; press < 3; ++press)
        bidding.ButCoppiaMClick();
    EXPECT_EQ(field("EditTav"), "1");

    // Three presses forward stop on the last board, 3, at the first table that plays it.
    for (int press = 0; press < 3; ++press)
        bidding.ButBoardPClick();
    EXPECT_EQ(field("EditBoard"), "3");  // the last board, on its first table
    EXPECT_EQ(field("EditTav"), "3");
    EXPECT_EQ(field("EditContr"), "4P=");
    EXPECT_EQ(field("EditRis"), "O");
    EXPECT_FALSE(bidding.findChild<QLabel*>("LabelNessun")->isVisibleTo(&bidding));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 100, 100));

    // A board field that is not a number is refused, and the table shown stays the same.
    bidding.findChild<QLineEdit*>("EditBoard")->setText("tre");
    boxes.messages.clear();
    bidding.ButBoardPClick();
    EXPECT_EQ(boxes.messages,
              (std::vector<Message>{{"'tre' is not a valid integer value.", "TavolarioV22"}}));
    EXPECT_EQ(field("EditTav"), "3");

    // Board 1 at table 1 corrected since play to 3SA-1 by East: the calls
    // stay the table's, and the window says so.
    QLabel* note = bidding.findChild<QLabel*>("LabelNota");
    EXPECT_FALSE(note->isVisibleTo(&bidding));
    // editEvening gives a copy the test may change: board 1 at table 1 becomes 3NT by East, down
    // one, 50.
    BoardResult& corrected = testing::editEvening(*t).results.boardResults[0][0];
    corrected.contract = "3NT";
    corrected.declarer = 'E';
    corrected.result = -1;
    corrected.score = 50;
    bidding.findChild<QLineEdit*>("EditBoard")->setText("1");
    // Board 1 again shows the corrected contract as 3SA-1 but the auction played at the table,
    // with the note visible.
    bidding.ButBoadMClick();
    EXPECT_EQ(field("EditContr"), "3SA-1");
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "1P");
    EXPECT_TRUE(note->isVisibleTo(&bidding));
    EXPECT_EQ(note->text(), "Licita giocata al tavolo; contratto corretto dall'arbitro: 3SA-1 E.");
}

TEST_F(RankedEvening, EscClosesEverySecondaryWindow) {
    run("MostraDettagli1");
    run("MostraLicite1");
    run("Immissionemanuale1");
    // Each window's first QShortcut is Esc. Emitting activated must hide it.
    QWidget* const secondary[] = {&windows.ranking, &windows.detail, &windows.bidding, &windows.gridEntry};
    for (QWidget* window : secondary) {
        ASSERT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
        emit window->findChild<QShortcut*>()->activated();
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
}

TEST_F(Windows, ANumberErrorIsShownWithTheProgramTitleAndTheProgramGoesOn) {
    // A tables value that cannot be converted shows the conversion message once, under the
    // program's title. A valid 6 then works, giving 12 pairs.
    main.findChild<QComboBox*>("ComboTav")->setEditText("x");
    EXPECT_EQ(boxes.messages, (std::vector<Message>{{"'x' is not a valid integer value.", "TavolarioV22"}}));
    main.findChild<QComboBox*>("ComboTav")->setEditText("6");
    EXPECT_EQ(t->setup.pairs, "12");
}

TEST_F(Windows, TheStatusFollowsTheTablesAsTheirResultsArrive) {
    ScratchFolder folder;
    // Saving the IN files opens where play stands: nothing played yet.
    saveLiveEvening(folder);
    ASSERT_TRUE(status.isVisible());
    // A 4-table Mitchell of 2 boards a round over 3 rounds expects 4 × 3 × 2 = 24 results, none
    // yet.
    EXPECT_EQ(status.countsText(), "Risultati: 0 di 24");
    EXPECT_TRUE(main.liveWatch().running());
    boxes.messages.clear();  // "I Files del Torneo sono stati salvati"

    // The tables play: the status follows without a command.
    testing::RecordingDialogs quiet(true);
    // The whole evening is played. Emptying OUT_T2 then drops table 2's 3 × 2 = 6 results, leaving
    // 18 of 24.
    ASSERT_TRUE(sim::playTournament({folder.text(), 5, true, true}, quiet));
    testing::spit(folder.path() / "OUT_T2.txt", "");
    ASSERT_TRUE(waitFor([&] { return status.countsText().startsWith("Risultati: 18 di 24"); }))
        << status.countsText().toStdString();
    // Table 1, complete, is light green. Table 2, now empty, is grey.
    const QColor complete = status.grid()->item(0, 0)->background().color();
    EXPECT_EQ(complete, QColor(144, 238, 144));
    EXPECT_EQ(status.grid()->item(1, 0)->background().color(), QColor(220, 220, 220));
    EXPECT_TRUE(boxes.messages.empty());  // a live reading never interrupts

    // The provisional ranking, then the projector: a page of rows, no board.
    run("ClassificaProvvisoria1");
    // Then the event's heading: here the date alone.
    EXPECT_TRUE(ranking.windowTitle().startsWith(
        QString::fromUtf8("Risultati - Classifica provvisoria — turno 3, 18 di 24 risultati — ")))
        << ranking.windowTitle().toStdString();
    // Five rows a page for 8 pairs gives two pages: 5 rows, then 3.
    t->live.rowsPerPage = 5;
    t->live.clubName = "Circolo del Bridge";
    run("Proiezione1");
    ASSERT_TRUE(projector.isVisible());
    EXPECT_EQ(projector.pages(), 2);
    ASSERT_EQ(projector.rowTexts().size(), 5u);
    EXPECT_TRUE(projector.rowTexts()[0].startsWith("1. "));
    projector.nextPage();
    EXPECT_EQ(projector.rowTexts().size(), 3u);
    // No label may carry a suit symbol or a contract, as the projector shows no board.
    for (const QLabel* label : projector.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QString::fromUtf8("♠"))) << label->text().toStdString();
        EXPECT_FALSE(label->text().contains("NT")) << label->text().toStdString();
    }
    EXPECT_EQ(projector.findChild<QLabel*>("LabelClub")->text(), "Circolo del Bridge");

    // The last table's file arrives: complete, and the page is the final one.
    ASSERT_TRUE(sim::playTournament({folder.text(), 5, true, true}, quiet));
    ASSERT_TRUE(waitFor([&] { return status.countsText().contains("serata completa"); }))
        << status.countsText().toStdString();
    // Played again, OUT_T2 is back, the evening is complete, and the projector's title turns to
    // the final ranking.
    EXPECT_EQ(projector.findChild<QLabel*>("LabelTitolo")->text().section("  (", 0, 0), "Classifica Finale");
    projector.close();
    status.close();
    // Closing both live windows stops the watch. Opening the status again starts it.
    EXPECT_TRUE(waitFor([&] { return !main.liveWatch().running(); }));  // nothing live is open
    run("StatoSerata1");
    EXPECT_TRUE(main.liveWatch().running());
    status.close();
}

TEST_F(Windows, TheProjectorRowsShareTheWholeHeightOfTheScreen) {
    ScratchFolder folder;
    openPlayedEvening(folder);
    run("ClassificaProvvisoria1");
    t->live.clubName = "Circolo del Bridge";
    struct Case {
        int width, height, rows;
    };
    // A room's full-HD screen, an old projector, and more rows than pairs.
    const Case cases[] = {{1920, 1080, 6}, {1024, 768, 6}, {1920, 1080, 12}};
    for (const Case& c : cases) {
        t->live.rowsPerPage = c.rows;
        run("Proiezione1");
        // showNormal leaves any full-screen or maximised state, so resize sets the exact size
        // measured below.
        projector.showNormal();
        projector.resize(c.width, c.height);
        QApplication::processEvents();  // the new size lays the page out again
        ASSERT_EQ(projector.height(), c.height);
        projector.layout()->activate();
        // The rows' cells: the labels without a name.
        int top = c.height, bottom = 0, rowHeight = 0, pixels = 0;
        for (const QLabel* label : projector.findChildren<QLabel*>()) {
            if (!label->objectName().isEmpty()) continue;
            top = std::min(top, label->geometry().top());
            bottom = std::max(bottom, label->geometry().bottom() + 1);
            rowHeight = label->geometry().height();
            pixels = std::max(pixels, label->font().pixelSize());  // the notes are smaller
        }
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        // Six pairs on a page of six fill it to its foot (or to the lines that
        // say what the notes mean); on a page of twelve, half of it, each row
        // as tall as a full page would have it.
        const QLabel* note = projector.findChild<QLabel*>("LabelNote");
        const int foot = note->isVisible() ? note->geometry().top() : c.height;
        // Six pairs fill exactly six rows. A page of c.rows rows must reach at least 92 % of the
        // foot without passing it, and the text must be at least half a row high.
        EXPECT_EQ(bottom - top, rowHeight * 6) << size;
        EXPECT_GE(top + rowHeight * c.rows, foot * 92 / 100) << size << " " << c.rows;
        EXPECT_LE(top + rowHeight * c.rows, foot) << size << " " << c.rows;
        EXPECT_GE(pixels, rowHeight / 2) << size;
        projector.close();
    }
}

TEST_F(Windows, TheSerataGroupMakesAnOddEveningAndTwoWinnersShowAsTwoLists) {
    ScratchFolder folder;
    testing::setUp(*t, "Mitchell", "5", "2");
    setTournamentFolder(*t, folder.path().string());
    setFileMode(*t, true);
    main.FormCreate();
    // Mimics a director's typing: setText, then textEdited and editingFinished, both emitted by
    // hand.
    auto type = [&](const char* name, const QString& text) {
        auto* field = main.findChild<QLineEdit*>(name);
        ASSERT_NE(field, nullptr) << name;
        field->setText(text);
        emit field->textEdited(text);
        emit field->editingFinished();
    };
    // Nine pairs on five tables leave one pair missing, and the status later shows table 5 as
    // Riposo.
    type("EditNcoppie", "9");
    type("EditEvento", QString::fromUtf8("Martedì sera"));
    type("EditData", "15/12/2026");
    // The date typed as day/month/year is stored in ISO form.
    EXPECT_EQ(t->setup.date, "2026-12-15");
    boxes.answer = true;
    run("GeneraTorneo1");
    run("ScriviIN1");
    ASSERT_TRUE(status.isVisible());
    // The window title joins the program, the event and the date as shown.
    EXPECT_EQ(main.windowTitle(), QString::fromUtf8("Tavolario V2.2 — Martedì sera — 15/12/2026"));
    // Pair 5 is absent: table 5 rests every round, and nothing is missing there.
    testing::RecordingDialogs quiet(true);
    ASSERT_TRUE(sim::playTournament({folder.text(), 5, true, true}, quiet));
    main.liveWatch().setTimes(50, 100);
    ASSERT_TRUE(waitFor([&] { return status.countsText().contains("serata completa"); }))
        << status.countsText().toStdString();
    EXPECT_EQ(status.grid()->item(4, 0)->text(), "Riposo");
    status.close();

    run("Mostra1");
    EXPECT_EQ(ranking.model().rowCount(), 9);
    // Two winners, chosen after play: the ranking shown splits at once and the folder keeps it.
    auto* winners = main.findChild<QComboBox*>("ComboVincitori");
    // Choosing two winners after play writes "vincitori = 2" to Serata.txt and splits the ranking
    // into two lines, each under its own title row: 9 pairs plus 2 titles give 11 rows.
    winners->setCurrentIndex(1);
    emit winners->activated(1);
    EXPECT_NE(testing::slurp(folder.path() / "Serata.txt").find("vincitori = 2\r\n"), std::string::npos);
    const RankingModel& model = ranking.model();
    ASSERT_EQ(model.rowCount(), 11);  // two titles and nine pairs
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole).toString(), "Linea Nord-Sud");
    EXPECT_EQ(model.data(model.index(5, 2), Qt::DisplayRole).toString(), "Linea Est-Ovest");
    EXPECT_EQ(ranking.findChild<QLabel*>("LabelEvento")->text(),
              QString::fromUtf8("Martedì sera — 15/12/2026"));
    // A date that is none is refused and the field shows the date in force.
    type("EditData", "31/02/2026");
    ASSERT_FALSE(boxes.messages.empty());
    // A day past the month's end is refused with an example of the expected form, and the field
    // shows the date still in force.
    EXPECT_EQ(boxes.messages.back().text, "Data non valida: '31/02/2026' (per esempio 13/12/2026)");
    EXPECT_EQ(main.findChild<QLineEdit*>("EditData")->text(), "15/12/2026");
}

TEST_F(Windows, TheStatusHearsOfAFileRewrittenInPlace) {
    ScratchFolder folder;
    saveLiveEvening(folder);
    ASSERT_TRUE(status.isVisible());
    testing::RecordingDialogs quiet(true);
    // The evening is played in full, and OUT_T2 is kept so it can be written back later.
    ASSERT_TRUE(sim::playTournament({folder.text(), 5, true, false}, quiet));
    const std::string played = testing::slurp(folder.path() / "OUT_T2.txt");
    // Emptying OUT_T2 drops table 2's six results.
    testing::spit(folder.path() / "OUT_T2.txt", "");
    ASSERT_TRUE(waitFor([&] { return status.countsText().startsWith("Risultati: 18 di 24"); }))
        << status.countsText().toStdString();
    // The looks at the folder are now a minute apart: only the notice of the
    // file itself, written over where it is, can bring table 2's results.
    main.liveWatch().setTimes(50, 60000);
    // The same path rewritten in place must be noticed by the file's own watcher within two
    // seconds, long before the next look at the folder.
    testing::spit(folder.path() / "OUT_T2.txt", played);
    ASSERT_TRUE(waitFor([&] { return status.countsText().contains("serata completa"); }))
        << status.countsText().toStdString();
    status.close();
}

TEST_F(Windows, TheStatusSeesEveryRoundAndWaitsOutAHalfWrittenFile) {
    ScratchFolder folder;
    saveLiveEvening(folder);
    ASSERT_TRUE(status.isVisible());
    boxes.messages.clear();
    testing::RecordingDialogs quiet(true);
    // The second field of the options is the rounds to play. Playing 1, then 2, then 3 rounds adds
    // 8 results each time: 8, 16, 24.
    sim::PlayOptions tables{folder.text(), 5, true, false};
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        tables.rounds = round;
        ASSERT_TRUE(sim::playTournament(tables, quiet));
        const QString counts = QString("Risultati: %1 di 24").arg(8 * round);
        ASSERT_TRUE(waitFor([&] { return status.countsText().startsWith(counts); }))
            << status.countsText().toStdString();
        if (round == 2) {
            // Table 1 caught writing its next line: the last good reading
            // stays, the window says what it waits for, and no box opens.
            const std::string before = testing::slurp(folder.path() / "OUT_T1.txt");
            // A partial line appended to OUT_T1: the counts stay at the last full reading, and
            // pendingText names what the window waits for.
            testing::spit(folder.path() / "OUT_T1.txt", before + "1,5,1,");
            ASSERT_TRUE(waitFor([&] { return !status.pendingText().isEmpty(); }));
            EXPECT_TRUE(status.countsText().startsWith(counts));
        }
    }
    // After the third round nothing is pending, and no box was opened at any point.
    EXPECT_TRUE(status.countsText().contains("serata completa"));
    EXPECT_TRUE(status.pendingText().isEmpty());
    EXPECT_TRUE(boxes.messages.empty());
    status.close();
}

TEST(PrintDialog, ProposesTheReportsFileInTheTournamentFolder) {
    ScratchFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    const std::string pdf = folder.text() + "Cartellini.pdf";
    // The document is named after the file without its extension. The output file name is compared
    // only on platforms other than Windows.
    proposePdfFile(printer, pdf);
    EXPECT_EQ(printer.docName(), "Cartellini");
#ifndef Q_OS_WIN
    EXPECT_EQ(printer.outputFileName().toStdString(), pdf);
#endif
}

TEST_F(Windows, ImportedHandsAreAnalysedOffTheWindowThreadAndShownBesideTheAuction) {
    ScratchFolder folder, machine;
    openPlayedEvening(folder);
    // A PBN file in another folder that deals board 1 alone.
    testing::spit(machine.path() / "serata.pbn",
                  "[Board \"1\"]\r\n[Deal \"N:Q9842.T.JT32.KT9 3.965.AK9654.543 AJ65.AQJ74..AJ62 "
                  "KT7.K832.Q87.Q87\"]\r\n");
    dialogs.openFile = (machine.path() / "serata.pbn").string();
    // Importing copies the file into the tournament folder as Smazzate.pbn, and one ATTENZIONE
    // names boards 2 and 3 as having no deal.
    run("ImportaSmazzate1");
    // The file deals board 1 alone: the others are named, and imported all the same.
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(
        boxes.messages[0].text,
        "Il file serata.pbn non ha le smazzate dei boards 2, 3: di quei boards non si vedranno le mani.");
    EXPECT_EQ(boxes.messages[0].caption, "ATTENZIONE");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Smazzate.pbn"));
    // Analysis runs only when the double dummy solver is available. Then the status bar counts the
    // deals analysed and the analysis file exists.
    if (analysis::DdsSolver::available()) {
        EXPECT_EQ(main.statusBar()->currentMessage(), "Analizzate 1 smazzate");
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "Smazzate-analisi.pbn"));
    }
    run("MostraLicite1");
    auto* hands = windows.bidding.findChild<QLabel*>("LabelMani");
    ASSERT_NE(hands, nullptr);
    EXPECT_TRUE(hands->isVisible());
    // The bidding window shows the hands beside the auction: North's first suit in the deal,
    // Q9842, must appear.
    EXPECT_TRUE(hands->text().contains("Q9842")) << hands->text().toStdString();
}

#if TAVOLARIO_SEASON
// The player's form and the choice of the record that stays, answered by the test.
struct AnsweredForms : PlayerForms {
    // Answers from the queue, oldest first, keeping the id of the player passed in. An empty queue
    // means a cancelled form.
    std::optional<Player> askPlayer(const Player& player, const std::string& title) override {
        titles.push_back(title);
        if (answers.empty()) return std::nullopt;
        Player answer = answers.front();
        answers.erase(answers.begin());
        answer.id = player.id;
        return answer;
    }
    // Records the two records offered as surname and name, then returns kept: the one chosen, or
    // none.
    std::optional<int> chooseKept(const Player& first, const Player& second) override {
        offered = {first.surname + " " + first.name, second.surname + " " + second.name};
        return kept;
    }
    std::vector<Player> answers;
    std::vector<std::string> titles, offered;
    std::optional<int> kept;
};

// The windows of the club's season, on a database of their own.
class SeasonWindows : public Windows {
  protected:
    // Each test gets its own club database file in the club folder, and the register window uses
    // the answered forms.
    void SetUp() override {
        t->clubDatabase = club.text() + "Circolo.sqlite";
        windows.players.setForms(&forms);
    }
    // The database window's store, which reports its errors through the recorded boxes.
    SeasonStore& store() { return *windows.database.store(boxes); }
    QString cell(const QAbstractItemModel& model, int row, int column) {
        return model.data(model.index(row, column), Qt::DisplayRole).toString();
    }
    // Selects the rows of the register's grid.
    void selectRows(std::initializer_list<int> rows) {
        // clearSelection first, so only the given rows end up selected, each as a whole row.
        QTableView* grid = windows.players.grid();
        grid->clearSelection();
        for (const int row : rows)
            grid->selectionModel()->select(windows.players.model().index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The evening of folder as the director runs it: a Mitchell of four tables
    // dated date, its pairs named in the editor from the register, played at
    // the tables, and closed.
    void runEvening(const ScratchFolder& folder, const std::string& date, const std::vector<QString>& names) {
        // Sets the date, event and club before FormCreate so the window opens on them.
        testing::setUp(*t, "Mitchell", "4", "2");
        setTournamentFolder(*t, folder.text());
        t->setup.date = date;
        t->setup.event = "Martedì";
        t->setup.club = "Circolo del Ponte";
        main.FormCreate();
        main.menuItem("GeneraTorneo1")->trigger();
        main.waitForSearch();
        main.menuItem("InputCoppie1")->trigger();
        PairNamesModel& model = pairNames.model();
        ASSERT_EQ(model.rowCount(), 9);
        // Rows 1 to 8 of the editor are the pairs, named in the order given.
        for (int row = 1; row < 9; ++row)
            model.setData(model.index(row, 1), names[static_cast<size_t>(row - 1)], Qt::EditRole);
        dialogs.file = folder.text() + "Coppie.txt";
        ASSERT_TRUE(pairNames.ButSaveClick());
        pairNames.close();
        testing::RecordingDialogs quiet;
        // Five rounds cover the whole 4-table movement, so every result is played.
        ASSERT_TRUE(sim::playTournament({folder.text(), 5, false, false}, quiet));
    }
    ScratchFolder club;
    AnsweredForms forms;
    TGiocatori& players = windows.players;
    TCampionato& season = windows.season;
};

TEST_F(SeasonWindows, TheRegisterIsFoundByTypingAddedChangedMergedAndImported) {
    run("Giocatori1");
    ASSERT_TRUE(players.isVisible());
    EXPECT_EQ(players.model().rowCount(), 0);
    // Three new players: the second shares the first's surname and carries an e-mail.
    forms.answers = {{0, "Rossi", "Mario", "FIGB1", "", true},
                     {0, "Rossi", "M.", "", "mario@esempio.it", true},
                     {0, "Bianchi", "Anna", "", "", true}};
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(players.ButNuovoClick());
    EXPECT_EQ(forms.titles, std::vector<std::string>(3, "Nuovo giocatore"));
    const PlayersModel& model = players.model();
    ASSERT_EQ(model.rowCount(), 3);
    // Typing finds by name, surname, code or e-mail, in either case.
    const std::pair<const char*, int> searches[] = {{"ross", 2},    {"figb1", 1}, {"ANNA", 1},
                                                    {"esempio", 1}, {"verdi", 0}, {"", 3}};
    // Setting the search text refilters the model at once. A shared surname matches two rows, and
    // the empty search shows all three.
    for (const auto& [typed, found] : searches) {
        players.searchField()->setText(typed);
        EXPECT_EQ(model.rowCount(), found) << typed;
    }
    // A surname of spaces only is none, in a new form as in a changed one.
    boxes.messages.clear();
    forms.answers = {{0, "   ", "Ugo", "", "", true}};
    EXPECT_FALSE(players.ButNuovoClick());
    selectRows({0});
    forms.answers = {{0, " ", "Anna", "", "", true}};
    EXPECT_FALSE(players.ButModificaClick());
    EXPECT_EQ(boxes.messages,
              std::vector<Message>(2, {"Il cognome del giocatore è obbligatorio.", "ERRORE"}));
    // A surname of blanks alone is refused, so the three rows stay. They come sorted by surname,
    // then name.
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(cell(model, 0, 1), "Bianchi");
    // Anna plays no more: changed in her form, and grey.
    selectRows({0});
    forms.answers = {{0, "Bianchi", "Anna", "", "", false}};
    ASSERT_TRUE(players.ButModificaClick());
    EXPECT_EQ(cell(model, 0, 5), "no");
    EXPECT_EQ(model.data(model.index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));

    // An evening played by "Rossi M." carries over to "Rossi Mario".
    const int64_t mario = model.players()[2].id, short_ = model.players()[1].id;
    // An evening whose pair refers to the short record. After the merge it must refer to the
    // record kept.
    store().recordEvening(
        {0,
         "/sere/1",
         "Circolo",
         "Martedì",
         "2026-10-06",
         "Mitchell",
         {{1, "Rossi M. - Bianchi Anna", 55, 10, 1, 8, "", short_, model.players()[0].id}}});
    players.searchField()->setText("rossi");
    selectRows({0, 1});
    forms.kept = 1;  // "Rossi Mario", the record with the code
    boxes.answer = false;
    // No to the merge question leaves both records.
    EXPECT_FALSE(players.ButUnisciClick());
    EXPECT_EQ(forms.offered, (std::vector<std::string>{"Rossi M.", "Rossi Mario"}));
    ASSERT_EQ(boxes.questions.size(), 1u);
    EXPECT_EQ(
        boxes.questions[0].text,
        "Unire \"Rossi M.\" a \"Rossi Mario (FIGB1)\"? Le serate di \"Rossi M.\" passano a \"Rossi Mario "
        "(FIGB1)\", che resta nell'anagrafica; \"Rossi M.\" è tolto.");
    EXPECT_EQ(model.rowCount(), 2);  // No: nothing merged
    boxes.answer = true;
    ASSERT_TRUE(players.ButUnisciClick());
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(cell(model, 0, 2), "Mario");
    // The kept record takes the e-mail that only the removed one had.
    EXPECT_EQ(cell(model, 0, 4), "mario@esempio.it");  // what the one kept lacked, it took
    // The stored evening's first player now refers to the kept record's id.
    EXPECT_EQ(store().evenings("", "")[0].pairs[0].player1, mario);

    // One bad line, and nobody is imported; then all of them.
    players.searchField()->clear();
    const auto csv = club.path() / "soci.csv";
    testing::spit(csv, "cognome,nome,codice,email,attivo\nVerdi,Ugo,,,sì\nNeri,,FIGB1,,sì\n");
    dialogs.openFile = csv.string();
    boxes.messages.clear();
    EXPECT_FALSE(players.ButImportaClick());
    EXPECT_EQ(
        boxes.messages,
        (std::vector<Message>{
            {csv.string() + ", riga 3: il codice FIGB1 è già di Rossi Mario: nessun giocatore importato.",
             "ERRORE"}}));
    EXPECT_EQ(model.rowCount(), 2);
    // An active field other than sì or no is refused the same way, naming the line.
    testing::spit(csv, "cognome,nome,codice,email,attivo\nVerdi,Ugo,,,sì\nNeri,,,,forse\n");
    EXPECT_FALSE(players.ButImportaClick());
    EXPECT_EQ(
        boxes.messages.back().text,
        csv.string() + ", riga 3: attivo deve essere sì o no, non \"forse\": nessun giocatore importato.");
    testing::spit(csv, "cognome,nome,codice,email,attivo\nVerdi,Ugo,,,sì\nNeri,Bruno,,,sì\n");
    EXPECT_TRUE(players.ButImportaClick());
    EXPECT_EQ(model.rowCount(), 4);
    dialogs.file = club.text() + "fuori.csv";
    // Export proposes Giocatori.csv and writes the same header line as the import expects.
    EXPECT_TRUE(players.ButEsportaClick());
    EXPECT_EQ(dialogs.requests.back().name, "Giocatori.csv");
    EXPECT_EQ(testing::slurp(dialogs.file).substr(0, 33), "cognome,nome,codice,email,attivo\n");
}

TEST_F(SeasonWindows, ASecondCopyOnTheSameDatabaseReadsWhileTheFirstWritesAndWaitsToWrite) {
    store().addPlayer({0, "Rossi", "Mario", "", "", true});
    auto other = testing::freshTournament();
    other->clubDatabase = t->clubDatabase;
    RecordedBoxes otherBoxes;
    AnsweredDialogs otherDialogs;
    ProgramWindows second(*other, otherBoxes, otherDialogs, 100);
    AnsweredForms otherForms;
    second.players.setForms(&otherForms);
    // The first copy in the middle of a write.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(t->clubDatabase.c_str(), &writer), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the second copy can still read but
    // cannot write.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    second.players.showPlayers();
    EXPECT_EQ(second.players.model().rowCount(), 1);
    otherForms.answers = {{0, "Verdi", "Ugo", "", "", true}};
    // The write fails with the busy message rather than waiting. After rollback and close, the
    // same add succeeds.
    EXPECT_FALSE(second.players.ButNuovoClick());
    ASSERT_EQ(otherBoxes.messages.size(), 1u);
    EXPECT_EQ(otherBoxes.messages[0],
              (Message{"Il database del circolo " + t->clubDatabase +
                           " è occupato da un altro programma che vi sta scrivendo: riprovare tra poco.",
                       "ERRORE"}));
    // Rolling back and closing releases the write lock held by the writer connection.
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    otherForms.answers = {{0, "Verdi", "Ugo", "", "", true}};
    EXPECT_TRUE(second.players.ButNuovoClick());
    EXPECT_EQ(second.players.model().rowCount(), 2);
}

TEST_F(SeasonWindows, TheDatabaseChosenInOpzioniIsTheOneTheWindowsUse) {
    store().addPlayer({0, "Rossi", "Mario", "", "", true});
    run("Giocatori1");
    EXPECT_EQ(players.model().rowCount(), 1);
    // Another club's file: the register open shows it at once.
    dialogs.file = club.text() + "Altro circolo.sqlite";
    // Choosing another file switches the open register to it at once, and it is empty.
    run("DatabaseCircolo1");
    EXPECT_EQ(dialogs.requests.back().name, "Circolo.sqlite");
    EXPECT_FALSE(dialogs.requests.back().confirmReplace);  // an existing database is chosen, not replaced
    EXPECT_EQ(clubDatabasePath(*t), dialogs.file);
    EXPECT_EQ(players.model().rowCount(), 0);
    EXPECT_EQ(main.statusBar()->currentMessage(),
              QString::fromStdString("Database del circolo: " + dialogs.file));
    // The default chosen again is the default, and nothing to remember.
    players.close();
    // Choosing the default path again clears the remembered database setting.
    dialogs.file = t->tournamentsFolder + "Circolo.sqlite";
    run("DatabaseCircolo1");
    EXPECT_TRUE(t->clubDatabase.empty());
}

TEST_F(SeasonWindows, TheSeasonWindowRanksTheEveningsOfThePeriodByTheSchemeChosen) {
    // Builds a pair result with only number, names, percentage and place set, and a count of 8.
    const auto pair = [](int number, const std::string& names, double percent, int place) {
        return SeasonPairResult{number, names, percent, 0, place, 8, "", 0, 0};
    };
    store().recordEvening({0,
                           "/sere/1",
                           "Circolo del Ponte",
                           "Martedì",
                           "2026-10-06",
                           "Mitchell",
                           {pair(1, "Rossi - Bianchi", 60, 1), pair(2, "Verdi - Neri", 50, 2),
                            pair(3, "Gialli - Blu", 40, 3)}});
    store().recordEvening({0,
                           "/sere/2",
                           "Circolo del Ponte",
                           "Martedì",
                           "2026-10-13",
                           "Mitchell",
                           {pair(1, "Verdi - Neri", 62, 1), pair(2, "Rossi - Bianchi", 58, 2)}});
    store().recordEvening({0,
                           "/sere/3",
                           "Circolo del Ponte",
                           "Martedì",
                           "2026-11-03",
                           "Mitchell",
                           {pair(1, "Rossi - Bianchi", 52, 1), pair(2, "Verdi - Neri", 48, 2)}});
    run("Campionato1");
    ASSERT_TRUE(season.isVisible());
    const SeasonModel& model = season.model();
    // By default the average of every evening.
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "Media %");
    // The average over all evenings: 60, 58 and 52 give 170 / 3 = 56,67. 50, 62 and 48 give 160 /
    // 3 = 53,33. One evening of 40 gives 40,00.
    const std::vector<QStringList> all = {{"1", "Rossi - Bianchi", "3", "0", "56,67"},
                                          {"2", "Verdi - Neri", "3", "0", "53,33"},
                                          {"3", "Gialli - Blu", "1", "0", "40,00"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(cell(model, row, column), all[static_cast<size_t>(row)][column])
                << row << "," << column;
    // The best two of at least two: Gialli - Blu, with one, below and without a place.
    season.SpinMigliori->setValue(2);
    // The best 2 of at least 2: 60 and 58 average 59,00, and 62 and 50 average 56,00. A pair with
    // one evening gets no place and a grey row.
    season.SpinMinimo->setValue(2);
    EXPECT_EQ(cell(model, 0, 1), "Rossi - Bianchi");
    EXPECT_EQ(cell(model, 0, 3), "1");
    EXPECT_EQ(cell(model, 0, 4), "59,00");
    EXPECT_EQ(cell(model, 1, 4), "56,00");
    EXPECT_EQ(cell(model, 2, 0), "-");
    EXPECT_EQ(model.data(model.index(2, 1), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(236, 236, 236));
    // October only, points per place: the tie on points shares the place.
    season.EditAl->setText("31/10/2026");
    // The period ends before the third evening, with points 10, 6, 4 by place. The first pair gets
    // 10 + 6 = 16 and the second 6 + 10 = 16, so both share first place. The mixed separators
    // typed are shown normalised.
    season.EditPunti->setText("10, 6 4");
    season.ComboSchema->setCurrentIndex(2);
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "Punti");
    EXPECT_EQ(cell(model, 0, 4), "16,00");
    EXPECT_EQ(cell(model, 1, 0), "1");
    EXPECT_EQ(
        season.findChild<QLabel*>("LabelTitolo")->text(),
        "Classifica del campionato - Coppie - Circolo del Ponte\nFino al 31/10/2026, 2 serate - punti per "
        "piazzamento (10, 6, 4), i pari merito dividono i punti");
    // A period that is no date, or that starts after it ends, is said, and the ranking stays.
    season.EditDal->setText("ieri");
    // A start that is no date, then a start after the end: each is refused with its message, and
    // the ranking keeps its three rows.
    boxes.messages.clear();
    EXPECT_FALSE(season.ButMostraClick());
    season.EditDal->setText("01/11/2026");
    EXPECT_FALSE(season.ButMostraClick());
    EXPECT_EQ(boxes.messages,
              (std::vector<Message>{
                  {"\"ieri\" non è una data: scriverla come 2026-12-13 o 13/12/2026.", "ERRORE"},
                  {"La data iniziale (01/11/2026) viene dopo quella finale (31/10/2026).", "ERRORE"}}));
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(SeasonWindows, ADirectorPairsTheRegistersPlayersClosesThreeEveningsAndSeesTheSeason) {
    // The register, imported in the "Giocatori" window.
    const char* const people[] = {"Rossi,Mario",  "Bianchi,Anna", "Verdi,Ugo",   "Neri,Bruno",
                                  "Gialli,Carla", "Blu,Dario",    "Pirò,Elena",  "Caffè,Franco",
                                  "Bruni,Gino",   "Mori,Ida",     "Sala,Luca",   "Tosi,Marta",
                                  "Conti,Nino",   "Fabbri,Olga",  "Galli,Piero", "Rizzi,Rita"};
    // Sixteen players as CSV lines of surname and name, with no code or e-mail, all active.
    std::string csv = "cognome,nome,codice,email,attivo\n";
    for (const char* person : people)
        csv += std::string(person) + ",,,sì\n";
    testing::spit(club.path() / "soci.csv", csv);
    dialogs.openFile = (club.path() / "soci.csv").string();
    run("Giocatori1");
    ASSERT_TRUE(players.ButImportaClick());
    players.close();

    // The names editor offers them; two make a pair.
    testing::setUp(*t, "Mitchell", "4", "2");
    run("GeneraTorneo1");
    run("InputCoppie1");
    // The names editor offers all 16 register names for completion.
    ASSERT_EQ(pairNames.offeredNames().size(), 16);
    QTableView* grid = pairNames.grid();
    const QModelIndex first = pairNames.model().index(1, 1);
    grid->setCurrentIndex(first);
    grid->edit(first);
    QLineEdit* editor = nullptr;
    for (QLineEdit* line : grid->viewport()->findChildren<QLineEdit*>())
        if (line->isVisible()) editor = line;
    ASSERT_NE(editor, nullptr);
    QCompleter* completer = editor->completer();
    ASSERT_NE(completer, nullptr);
    // A focus-in is sent to the editor as when the director starts typing, before the completer is
    // driven.
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(editor, &focus);  // the director types in it
    // What the director types, and the first name offered chosen (as a
    // click or Enter in the list does).
    const auto choose = [&](const QString& typed, int expectedChoices) {
        editor->setText(typed);
        completer->setCompletionPrefix(typed);
        ASSERT_EQ(completer->completionCount(), expectedChoices) << typed.toStdString();
        completer->setCurrentRow(0);
        emit completer->activated(completer->currentCompletion());
    };
    // Part of a surname completes to surname and name. After " - " only the second player's part
    // is completed, and the first is kept.
    choose("ross", 1);
    EXPECT_EQ(editor->text(), "Rossi Mario");
    choose("Rossi Mario - anna", 1);
    EXPECT_EQ(editor->text(), "Rossi Mario - Bianchi Anna");
    grid->itemDelegate()->setModelData(editor, grid->model(), first);
    EXPECT_EQ(pairNames.model().data(first, Qt::DisplayRole).toString(), "Rossi Mario - Bianchi Anna");
    // A name the register does not know is kept as typed.
    editor->setText("Ospite - Rossi Mario");
    grid->itemDelegate()->setModelData(editor, grid->model(), first);
    EXPECT_EQ(pairNames.model().data(first, Qt::DisplayRole).toString(), "Ospite - Rossi Mario");
    grid->setCurrentIndex(pairNames.model().index(2, 1));
    t->edit.pairEditorRows = t->edit.pairEditorSaved;  // the names of this try are not kept
    pairNames.hide();

    // Three evenings, the partnerships changing in the last.
    boxes.answer = true;  // the files of each movement saved
    const auto name = [&](size_t n) {
        const QString person = QString::fromUtf8(people[n]);
        return person.section(',', 0, 0) + " " + person.section(',', 1, 1);
    };
    std::vector<QString> pairs;
    // Pairs are consecutive register players: 0 with 1, 2 with 3, and so on.
    for (size_t k = 0; k < 16; k += 2)
        pairs.push_back(name(k) + " - " + name(k + 1));
    ScratchFolder evenings[3];
    const char* const dates[] = {"2026-10-06", "2026-10-13", "2026-10-20"};
    for (int k = 0; k < 3; ++k) {
        if (k == 2) {  // Rossi and Verdi swap partners
            pairs[0] = name(0) + " - " + name(3);
            pairs[1] = name(2) + " - " + name(1);
        }
        runEvening(evenings[k], dates[k], pairs);
        // Closing each evening records it in the season, and the message says every pair is linked
        // to register players.
        run("ChiudiSerata1");
        EXPECT_EQ(boxes.messages.back(), (Message{std::string("Martedì del ") + shownDate(dates[k]) +
                                                      ", 8 coppie: registrata nel campionato. Tutte le "
                                                      "coppie sono legate ai giocatori dell'anagrafica.",
                                                  "AVVISO"}));
    }
    // Closed again: replaced, and said so.
    run("ChiudiSerata1");
    // Closing the last evening a second time replaces its record, and the message says so.
    EXPECT_NE(boxes.messages.back().text.find("sostituita"), std::string::npos);
    for (const SeasonEvening& e : store().evenings("", ""))
        for (const SeasonPairResult& p : e.pairs)
            EXPECT_TRUE(p.player1 != 0 && p.player2 != 0) << p.names;  // every pair linked to the register

    // The season, by players: every player of the register, three evenings each.
    run("Campionato1");
    season.ButGiocatori->setChecked(true);
    const SeasonModel& model = season.model();
    // By players, all 16 appear with 3 evenings each, those whose partner changed as well.
    ASSERT_EQ(model.rowCount(), 16);
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(cell(model, row, 2), "3");
        EXPECT_NE(cell(model, row, 1).indexOf(' '), -1);  // "Rossi Mario", as the register has them
    }
    // Printed to a PDF and published as a page.
    PdfPrinter pdf;
    // The season printed to the PDF printer must begin with the PDF signature.
    dialogs.printer = &pdf;
    ASSERT_TRUE(season.ButStampaClick());
    EXPECT_EQ(pdf.bytes().substr(0, 5), "%PDF-");
    dialogs.file = club.text() + "Campionato.html";
    ASSERT_TRUE(season.ButPubblicaClick());
    EXPECT_EQ(dialogs.requests.back().name, "Campionato.html");
    const std::string page = testing::slurp(dialogs.file);
    EXPECT_NE(page.find("<h1>Classifica del campionato - Giocatori</h1>"), std::string::npos);
    EXPECT_NE(page.find(cell(model, 0, 1).toUtf8().toStdString()), std::string::npos);
    // When TAVOLARIO_KEEP_SEASON names a folder, the PDF and the page are also written there.
    if (const char* keep = std::getenv("TAVOLARIO_KEEP_SEASON")) {
        testing::spit(std::filesystem::path(keep) / "Campionato.pdf", pdf.bytes());
        testing::spit(std::filesystem::path(keep) / "Campionato.html", page);
    }
}
#endif

}  // namespace
}  // namespace tavolario::ui

int main(int argc, char** argv) {
    // The offscreen platform is set before QApplication exists, so the windows need no display yet
    // still lay out and report their geometry. GoogleTest then reads its own flags from what is
    // left of argv.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
