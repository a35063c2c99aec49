// The main window ("Tavolario V2.2"): the setup fields of the tournament,
// the progress bar of a search, and the menu from which every command starts.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/commands/live_commands.h"
#include "core/records/tournament.h"
#include "ui/message_boxes.h"
#include "ui/window_dialogs.h"

namespace tavolario::ui {

class TBoardsXturni;
class TRisultati;
class TDettaglio;
class TLicitaXboard;
class TCoppie;
class TImmissione;
class TFormScheda;
class TSceltaCartella;
class THelp;
class TStatoSerata;
class TProiezione;
class TImpostaProiezione;
class LiveWatch;
class TGiocatori;
class TCampionato;
class ClubDatabase;

// The other windows the main window shows.
struct OtherWindows {
    TRisultati* ranking = nullptr;
    TDettaglio* detail = nullptr;
    TLicitaXboard* bidding = nullptr;
    TCoppie* pairNames = nullptr;
    TImmissione* gridEntry = nullptr;
    TFormScheda* cardEntry = nullptr;
    TBoardsXturni* boardsByRound = nullptr;
    TSceltaCartella* folderChooser = nullptr;
    THelp* help = nullptr;
    TStatoSerata* status = nullptr;
    TProiezione* projector = nullptr;
    TImpostaProiezione* projectorOptions = nullptr;
    TGiocatori* players = nullptr;
    TCampionato* season = nullptr;
    ClubDatabase* database = nullptr;
};

class TTavolario : public QMainWindow {
    Q_OBJECT
  public:
    TTavolario(Tournament& t, MessageBoxes& ui, WindowDialogs& dialogs, QWidget* parent = nullptr);
    ~TTavolario() override;
    // Sets the windows the commands show; called once they are created.
    void setOtherWindows(const OtherWindows& windows) { windows_ = windows; }
    // Writes the setup fields into the controls.
    void FormCreate();
    // The menu item of a handler's name, for the tests and the screenshots.
    QAction* menuItem(const QString& name) const;
    // After a save of the grid: "Classifica per MP" again when the ranking is shown.
    void rankAgainIfShown();
    // Returns true while a "Howell std" search runs on its worker thread.
    bool searching() const { return search_ != nullptr || analysis_ != nullptr || reading_ != nullptr; }
    // Waits, letting the window's events through, until the running search
    // has ended and its movement is in place (for the tests and the screenshots).
    void waitForSearch();
    // Before a command that reads the folder: what the grid and the card
    // hold on screen goes into the edit session, which the core asks about.
    void takeTyping();
    // After it: the grid and the card show the evening now in place.
    void followEvening();
    // The folder chooser's click: the folder becomes the tournament folder.
    void folderChosen(const std::string& folder, const std::string& listFolder);

    // The menu commands, each calling one core command.
    void NuovoTorneo1Click();
    void ScriviIN1Click();
    void LeggiOUT1Click();
    void SalvaRisultati1Click();
    void PubblicaRisultati1Click();
    void EsportaPbn1Click();
    void EsportaCsv1Click();
    void Stampa1Click();
    void SalvaiCartellini1Click();
    void StampaCartellini1Click();
    void SalvaCentroTavoli1Click();
    void SalvaStampaCartellini1Click();
    void Exit1Click();
    void Mostra1Click();
    void MostraDettagli1Click();
    void MostraLicite1Click();
    void RisperVoti1Click();
    void Immissionemanuale1Click();
    void SchedaImmissione1Click();
    void InputCoppie1Click();
    void GeneraTorneo1Click();
    void MostraTabella1Click();
    void EstendiTurni1Click();
    void PunteggiArbitrali1Click();
    void Penalita1Click();
    void Sommario1Click();
    void StatoSerata1Click();
    void ClassificaProvvisoria1Click();
    void Proiezione1Click();
    void PaginaAggiornata1Click();
    void ImpostaProiezione1Click();
    void ImportaSmazzate1Click();
    void StampaSmazzate1Click();
    // The club's season: the evening kept, the register, the ranking, the database.
    void ChiudiSerata1Click();
    void Giocatori1Click();
    void Campionato1Click();
    void DatabaseCircolo1Click();
    // The folder followed while the status or the projector is open.
    LiveWatch& liveWatch() { return *watch_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The status line says where the file just saved went.
    void showSaved();
    // After each live reading: the status, the projector, the ranking window
    // and the page follow; the status line says what is pending.
    void liveUpdated(const LiveUpdate& update);
    // Follows the folder while a live view is open, and stops when none is.
    void followFolder();
    void createControls();
    void createMenus();
    // The night's steps beside the setup, and which of them can be used now.
    void createEveningSteps(QWidget* body);
    void showSteps();
    static constexpr int kStepsWidth = 250;
    // How often the folder's lock is refreshed while this program holds it.
    static constexpr int kSignOfLifeMs = 15000;
    void connectFields();
    // Shows the setup fields and the options' captions as the core left them.
    void showSetup();
    void setBusy(bool busy);
    // The ends of the commands whose reading ran on a worker.
    void rankedByVoti(bool ranked);
    void rankedProvisionally(bool ranked);
    void gridRead(bool read);
    void cardRead(const FolderReading* reading);
    // The end of the search on the worker thread: the movement, the
    // question, the files, and the windows back.
    void searchEnded();
    // The end of the analysis of the imported deals: kept in the folder.
    void analysisEnded();
    // Closes the windows that show or hold the evening of the folder being
    // left, each asking about what was typed there while the folder is still
    // its own; false when one stays open (its save was refused).
    bool leaveFolder();

    Tournament& t_;
    MessageBoxes& ui_;
    WindowDialogs& dialogs_;
    OtherWindows windows_;
    struct RunningSearch;
    std::unique_ptr<RunningSearch> search_;
    struct RunningAnalysis;
    std::unique_ptr<RunningAnalysis> analysis_;
    struct RunningReading;
    std::unique_ptr<RunningReading> reading_;
    // A command that reads the folder: the typing is settled first, on the
    // window thread; the folder is read on a worker, the windows waiting
    // unable to act but never frozen; then command puts the reading in
    // place on the window thread (nothing when it could not be made).
    void readThen(bool withNames, std::function<void(const FolderReading*)> command);
    // The steps before any reading: no search running, the typing on
    // screen taken and settled. False when the command must not go on.
    bool settleBeforeReading();
    // The tournament folder as typed, once the typing is finished.
    void folderTyped();
    // The event, its date, director and winners as typed in the "Serata" group.
    void eveningDetailsTyped();
    // The same with a live reading, for the provisional ranking.
    void readLiveThen(std::function<void(const LiveRead*)> command);
    // Runs the worker of a reading and calls done on the window thread.
    void startReading(std::function<void()> work, std::function<void()> done);
    std::map<QString, QAction*> items_;
    std::map<std::string, QPushButton*> stepButtons_;
    std::unique_ptr<LiveWatch> watch_;
    bool showing_ = false;
    bool typingFolder_ = false;

    QLabel* Label3;
    QLineEdit* EditCartella;
    QPushButton* ButCerca;
    QComboBox* ComboTorneo;
    QCheckBox* CheckNeuberg;
    QRadioButton* ButTavoli;
    QRadioButton* ButCoppie;
    QComboBox* ComboTav;
    QComboBox* ComboBxT;
    QLineEdit* EditTurni;
    QLineEdit* EditMani;
    QLineEdit* EditNcoppie;
    QLineEdit* EditTot;
    QProgressBar* ProgressBar1;
    QPushButton* ButInterrompi;
    QLineEdit* EditCircolo;
    QLineEdit* EditEvento;
    QLineEdit* EditData;
    QLineEdit* EditDirettore;
    QComboBox* ComboVincitori;
    QLineEdit* EditAssente;
    QLineEdit* EditCambio;
};

}  // namespace tavolario::ui
