// The main window: controls placed as the director knows them, the four
// field rules on every change, and one core command per menu item.
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <atomic>

#include "analysis/dds_solver.h"
#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "core/commands/evening_flow.h"
#include "core/commands/evening_settings_commands.h"
#include "core/commands/folder_lock.h"
#include "core/commands/hands_commands.h"
#include "core/commands/result_commands.h"
#include "core/commands/save_recovery.h"
#include "core/commands/season_commands.h"
#include "core/commands/setup_commands.h"
#include "core/commands/tournament_commands.h"
#include "core/commands/view_commands.h"
#include "core/state/conversion.h"
#include "ui/bidding_window.h"
#include "ui/boards_by_round_window.h"
#include "ui/card_entry_window.h"
#include "ui/club_database.h"
#include "ui/detail_window.h"
#include "ui/folder_chooser.h"
#include "ui/grid_entry_window.h"
#include "ui/help_window.h"
#include "ui/live_watch.h"
#include "ui/pair_names_editor.h"
#include "ui/players_window.h"
#include "ui/projector_options.h"
#include "ui/projector_window.h"
#include "ui/ranking_window.h"
#include "ui/season_window.h"
#include "ui/shown_text.h"
#include "ui/status_window.h"
#include "ui/window_caption.h"

namespace tavolario::ui {

// A "Howell std" search on its worker thread: the position it reports and
// the request to stop, shared with the window thread, and what it found.
struct TTavolario::RunningSearch {
    struct Watch : SearchWatch {
        void progress(int value) override { position = value; }
        bool cancelRequested() override { return cancel; }
        std::atomic<int> position{0};
        std::atomic<bool> cancel{false};
    } watch;
    HowellOutcome outcome;
    QThread* thread = nullptr;
    QTimer progressTimer;
};

// A reading of the folder on a worker thread, and what to do with it.
struct TTavolario::RunningReading {
    QThread* thread = nullptr;
    std::function<void()> done;
};

// The double dummy analysis of the imported deals, on a worker thread.
struct TTavolario::RunningAnalysis {
    RunningSearch::Watch watch;
    std::vector<Deal> deals;
    std::optional<std::vector<DoubleDummy>> solved;
    analysis::DdsSolver solver;
    QThread* thread = nullptr;
    QTimer progressTimer;
};

namespace {

QLineEdit* edit(QWidget* parent, const char* name, int x, int y, int width = 33) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(x, y, width, 21);
    return field;
}

QComboBox* combo(QWidget* parent, const char* name, int x, int y, int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(x, y, width, 21);
    return box;
}

QLabel* label(QWidget* parent, const char* caption, int x, int y) {
    auto* l = new QLabel(caption, parent);
    l->move(x, y + 3);
    l->adjustSize();
    return l;
}

// Sets a drop-down's choices and text without running its rule.
void showChoices(QComboBox* box, const std::string& choices, const std::string& current) {
    const QStringList items = shownText(choices).split('\n', Qt::SkipEmptyParts);
    QStringList now;
    for (int k = 0; k < box->count(); ++k)
        now << box->itemText(k);
    if (now != items) {
        box->clear();
        box->addItems(items);
    }
    if (box->currentText() != shownText(current)) box->setEditText(shownText(current));
}

void showText(QLineEdit* field, const std::string& value) {
    if (field->text() != shownText(value)) field->setText(shownText(value));
}

}  // namespace

namespace {

// A reading made on a worker and handed to a command on the window thread:
// nothing when a number in the files did not convert (the command reads
// again and shows the error in its own box).
template <typename Value, typename Read, typename Command>
std::pair<std::function<void()>, std::function<void()>> workerReading(Read read, Command command) {
    auto value = std::make_shared<std::optional<Value>>();
    return {[value, read] {
                try {
                    *value = read();
                } catch (const ConversionError&) {
                }
            },
            [value, command] { command(value->has_value() ? &**value : nullptr); }};
}

}  // namespace

TTavolario::TTavolario(Tournament& t, MessageBoxes& ui, WindowDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), t_(t), ui_(ui), dialogs_(dialogs), watch_(std::make_unique<LiveWatch>(t)) {
    setWindowTitle("Tavolario V2.2");
    connect(watch_.get(), &LiveWatch::updated, this,
            [this](const LiveUpdate& update) { liveUpdated(update); });
    watch_->setWanted([this] {
        return (windows_.status != nullptr && windows_.status->isVisible()) ||
               (windows_.projector != nullptr && windows_.projector->isVisible());
    });
    createControls();
    createMenus();
    connectFields();
    // Sized once the menu bar has its menus: the controls, the menu and the
    // status line all in view.
    resize(372 + kStepsWidth + 8, 416 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    ui_.attach(this, ProgressBar1);
    // A box waiting for the director holds the live following back: no
    // reading is put in place under a question about the evening.
    ui_.boxOpened = [this] { watch_->hold(); };
    ui_.boxClosed = [this] { watch_->release(); };
    // The folder's lock shows another machine that this program still runs.
    auto* alive = new QTimer(this);
    connect(alive, &QTimer::timeout, this, [this] { keepFolderAlive(t_); });
    alive->start(kSignOfLifeMs);
    FormCreate();
}

TTavolario::~TTavolario() {
    ui_.boxOpened = nullptr;
    ui_.boxClosed = nullptr;
    // A field left while the window goes (its focus lost as it closes) must
    // not reach a window half destroyed.
    for (QLineEdit* field : {EditCartella, EditCircolo, EditEvento, EditData, EditDirettore})
        field->disconnect(this);
    // A worker still running ends here, and its thread goes with the window.
    if (reading_ != nullptr) {
        reading_->thread->wait();
        delete reading_->thread;
    }
    if (analysis_ != nullptr) {
        analysis_->thread->wait();
        delete analysis_->thread;
    }
    if (search_ == nullptr) return;
    search_->watch.cancel = true;
    search_->thread->wait();
    delete search_->thread;
}

void TTavolario::createControls() {
    auto* body = new QWidget(this);
    setCentralWidget(body);
    QFont small = font();
    small.setPointSize(8);
    body->setFont(small);
    Label3 = label(body, "Cartella del Torneo", 136, 2);
    Label3->installEventFilter(this);
    EditCartella = edit(body, "EditCartella", 8, 24, 313);
    ButCerca = new QPushButton("Cerca", body);
    ButCerca->setObjectName("ButCerca");
    ButCerca->setGeometry(322, 22, 42, 25);

    auto* Panel1 = new QWidget(body);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 52, 356, 105);
    Panel1->setAutoFillBackground(true);
    QPalette green = Panel1->palette();
    green.setColor(QPalette::Window, shownColour(colours::kSetupPanel));
    Panel1->setPalette(green);
    auto* kind = label(Panel1, "Torneo", 8, 14);
    QFont bold = kind->font();
    bold.setBold(true);
    kind->setFont(bold);
    kind->adjustSize();
    ComboTorneo = combo(Panel1, "ComboTorneo", 56, 14, 96);
    ComboTorneo->addItems({"Mitchell", "Howell std", "Howell 234", ""});
    CheckNeuberg = new QCheckBox("MP Neuberg", Panel1);
    CheckNeuberg->setObjectName("CheckNeuberg");
    CheckNeuberg->setLayoutDirection(Qt::RightToLeft);
    CheckNeuberg->setGeometry(4, 44, 96, 21);
    auto* RadioGroup1 = new QGroupBox("Tabulix per", Panel1);
    RadioGroup1->setGeometry(232, 4, 112, 62);
    ButTavoli = new QRadioButton("Tavoli", RadioGroup1);
    ButTavoli->setObjectName("ButTavoli");
    ButTavoli->setGeometry(10, 18, 90, 18);
    ButCoppie = new QRadioButton("Coppie", RadioGroup1);
    ButCoppie->setObjectName("ButCoppie");
    ButCoppie->setGeometry(10, 38, 90, 18);
    label(Panel1, "Tavoli", 8, 74);
    ComboTav = combo(Panel1, "ComboTav", 56, 74, 50);
    label(Panel1, "Boards per turno", 178, 74);
    ComboBxT = combo(Panel1, "ComboBxT", 290, 74, 50);

    EditTurni = edit(body, "EditTurni", 48, 168);
    label(body, "Turni", 88, 168);
    EditMani = edit(body, "EditMani", 192, 168);
    label(body, "Mani giocate", 232, 168);
    EditNcoppie = edit(body, "EditNcoppie", 48, 200);
    label(body, "Coppie", 88, 200);
    EditTot = edit(body, "EditTot", 192, 200);
    EditTot->setReadOnly(true);
    label(body, "Boards utilizzati", 232, 200);
    ProgressBar1 = new QProgressBar(body);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(48, 232, 230, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ButInterrompi = new QPushButton("Interrompi", body);
    ButInterrompi->setObjectName("ButInterrompi");
    ButInterrompi->setGeometry(284, 228, 80, 25);
    ButInterrompi->setVisible(false);
    connect(ButInterrompi, &QPushButton::clicked, this, [this] {
        if (search_ != nullptr) search_->watch.cancel = true;
    });
    connect(ButCerca, &QPushButton::clicked, this, [this] {
        if (windows_.folderChooser == nullptr) return;
        // Opened where the evening is, for its neighbours or a new folder beside it.
        const QString folder = shownText(t_.setup.tournamentFolder);
        if (QDir(folder).exists() && !folder.isEmpty())
            windows_.folderChooser->openAt(folder);
        else
            windows_.folderChooser->openAtDrive();
    });

    // The evening: its event on every sheet, its winners, and what the next
    // movement leaves to the director when the pairs are odd or switch.
    auto* GroupSerata = new QGroupBox("Serata", body);
    GroupSerata->setObjectName("GroupSerata");
    GroupSerata->setGeometry(8, 258, 356, 152);
    label(GroupSerata, "Circolo", 8, 18);
    EditCircolo = edit(GroupSerata, "EditCircolo", 72, 18, 276);
    label(GroupSerata, "Evento", 8, 44);
    EditEvento = edit(GroupSerata, "EditEvento", 72, 44, 276);
    label(GroupSerata, "Data", 8, 70);
    EditData = edit(GroupSerata, "EditData", 72, 70, 80);
    EditData->setPlaceholderText("13/12/2026");
    label(GroupSerata, "Direttore", 160, 70);
    EditDirettore = edit(GroupSerata, "EditDirettore", 218, 70, 130);
    label(GroupSerata, "Vincitori", 8, 96);
    ComboVincitori = new QComboBox(GroupSerata);
    ComboVincitori->setObjectName("ComboVincitori");
    ComboVincitori->addItems({"uno", "due"});
    ComboVincitori->setGeometry(72, 96, 60, 21);
    ComboVincitori->setToolTip("Due vincitori: un Mitchell classificato per linea, Nord-Sud ed Est-Ovest");
    label(GroupSerata, "Coppia assente", 160, 96);
    EditAssente = edit(GroupSerata, "EditAssente", 260, 96);
    EditAssente->setToolTip(
        "Con le coppie dispari: la coppia che manca (vuoto: la Nord-Sud dell'ultimo tavolo nel Mitchell, "
        "la più alta nell'Howell)");
    label(GroupSerata, "Cambio di linea (turni finali)", 8, 122);
    EditCambio = edit(GroupSerata, "EditCambio", 200, 122);
    EditCambio->setToolTip(
        "Mitchell: negli ultimi turni le coppie si scambiano di linea (un solo vincitore)");
    createEveningSteps(body);
}

void TTavolario::createEveningSteps(QWidget* body) {
    // The night in its order, beside the setup: each button is its menu
    // item's command, enabled once that step can be used.
    auto* GroupPassi = new QGroupBox("La serata, passo per passo", body);
    GroupPassi->setObjectName("GroupPassi");
    GroupPassi->setGeometry(372, 2, kStepsWidth, 408);
    const struct {
        const char* name;
        const char* caption;
        void (TTavolario::*handler)();
    } steps[] = {
        {"ButNuovoTorneo", "Nuovo Torneo", &TTavolario::NuovoTorneo1Click},
        {"ButGeneraTorneo", "Genera Torneo", &TTavolario::GeneraTorneo1Click},
        {"ButSalvaStampa", "Salva e stampa cartellini\ne centri tavolo",
         &TTavolario::SalvaStampaCartellini1Click},
        {"ButStatoSerata", "Stato della Serata", &TTavolario::StatoSerata1Click},
        {"ButClassifica", "Classifica", &TTavolario::Mostra1Click},
        {"ButPubblica", "Pubblica", &TTavolario::PubblicaRisultati1Click},
    };
    int top = 24;
    int number = 1;
    for (const auto& step : steps) {
        auto* button = new QPushButton(QString("%1.  %2").arg(number++).arg(step.caption), GroupPassi);
        button->setObjectName(step.name);
        button->setGeometry(10, top, kStepsWidth - 20, 52);
        button->setStyleSheet("text-align: left; padding-left: 10px");
        connect(button, &QPushButton::clicked, this, [this, handler = step.handler] {
            // A folder typed but not yet confirmed is the one the command works on.
            if (EditCartella->isModified()) folderTyped();
            (this->*handler)();
            showSteps();
        });
        stepButtons_[step.name] = button;
        top += 63;
    }
}

void TTavolario::showSteps() {
    const EveningSteps can = eveningSteps(t_);
    const bool idle = !searching();
    const std::pair<const char*, bool> enabled[] = {
        {"ButNuovoTorneo", idle},
        {"ButGeneraTorneo", idle && can.generate},
        {"ButSalvaStampa", idle && can.saveAndPrint},
        {"ButStatoSerata", idle && can.status},
        {"ButClassifica", idle && can.rank},
        {"ButPubblica", idle && can.publish},
    };
    for (const auto& [name, on] : enabled)
        stepButtons_[name]->setEnabled(on);
}

void TTavolario::createMenus() {
    struct Item {
        const char* menu;
        const char* caption;
        const char* name;
        void (TTavolario::*handler)();
    };
    const Item items[] = {
        {"&File", "Nuovo Torneo", "NuovoTorneo1", &TTavolario::NuovoTorneo1Click},
        {"&File", "Salva i files del Torneo", "ScriviIN1", &TTavolario::ScriviIN1Click},
        {"&File", "Legge i files degli scores", "LeggiOUT1", &TTavolario::LeggiOUT1Click},
        {"&File", "Salva Risultati", "SalvaRisultati1", &TTavolario::SalvaRisultati1Click},
        {"&File", "Pubblica Risultati (HTML)", "PubblicaRisultati1", &TTavolario::PubblicaRisultati1Click},
        {"&File", "Esporta PBN...", "EsportaPbn1", &TTavolario::EsportaPbn1Click},
        {"&File", "Esporta CSV...", "EsportaCsv1", &TTavolario::EsportaCsv1Click},
        {"&File", "Stampa Risultati", "Stampa1", &TTavolario::Stampa1Click},
        {"&File", "Salva Cartellini", "SalvaiCartellini1", &TTavolario::SalvaiCartellini1Click},
        {"&File", "Stampa Cartellini", "StampaCartellini1", &TTavolario::StampaCartellini1Click},
        {"&File", "Salva Centri Tavolo", "SalvaCentroTavoli1", &TTavolario::SalvaCentroTavoli1Click},
        {"&File", "Salva e stampa cartellini e centri tavolo", "SalvaStampaCartellini1",
         &TTavolario::SalvaStampaCartellini1Click},
        {"&File", "Importa Smazzate (PBN)", "ImportaSmazzate1", &TTavolario::ImportaSmazzate1Click},
        {"&File", "Stampa Smazzate", "StampaSmazzate1", &TTavolario::StampaSmazzate1Click},
        {"&File", "Exit", "Exit1", &TTavolario::Exit1Click},
        {"&Risultati", "Classifica per MP", "Mostra1", &TTavolario::Mostra1Click},
        {"&Risultati", "Mostra Dettagli", "MostraDettagli1", &TTavolario::MostraDettagli1Click},
        {"&Risultati", "Mostra Licite", "MostraLicite1", &TTavolario::MostraLicite1Click},
        {"&Risultati", "Classifica per Voti", "RisperVoti1", &TTavolario::RisperVoti1Click},
        {"&Risultati", "Immissione da Griglia", "Immissionemanuale1", &TTavolario::Immissionemanuale1Click},
        {"&Risultati", "Immissione da Scheda", "SchedaImmissione1", &TTavolario::SchedaImmissione1Click},
        {"&Risultati", "Stato della Serata", "StatoSerata1", &TTavolario::StatoSerata1Click},
        {"&Risultati", "Classifica provvisoria", "ClassificaProvvisoria1",
         &TTavolario::ClassificaProvvisoria1Click},
        {"&Risultati", "Proiezione", "Proiezione1", &TTavolario::Proiezione1Click},
        {"&Risultati", "Penalità...", "Penalita1", &TTavolario::Penalita1Click},
        {"&Tornei", "Input Coppie", "InputCoppie1", &TTavolario::InputCoppie1Click},
        {"&Tornei", "Genera Torneo", "GeneraTorneo1", &TTavolario::GeneraTorneo1Click},
        {"&Campionato", "Chiudi Serata", "ChiudiSerata1", &TTavolario::ChiudiSerata1Click},
        {"&Campionato", "Giocatori", "Giocatori1", &TTavolario::Giocatori1Click},
        {"&Campionato", "Classifica del Campionato", "Campionato1", &TTavolario::Campionato1Click},
        {"&Opzioni", "Mostra Tabella", "MostraTabella1", &TTavolario::MostraTabella1Click},
        {"&Opzioni", "Estendi Turni", "EstendiTurni1", &TTavolario::EstendiTurni1Click},
        {"&Opzioni", "Pagina aggiornata", "PaginaAggiornata1", &TTavolario::PaginaAggiornata1Click},
        {"&Opzioni", "Punteggi arbitrali secondo la media della coppia", "PunteggiArbitrali1",
         &TTavolario::PunteggiArbitrali1Click},
        {"&Opzioni", "Proiezione...", "ImpostaProiezione1", &TTavolario::ImpostaProiezione1Click},
        {"&Opzioni", "Database del circolo...", "DatabaseCircolo1", &TTavolario::DatabaseCircolo1Click},
        {"&Help", "Sommario", "Sommario1", &TTavolario::Sommario1Click},
    };
    std::map<std::string, QMenu*> menus;
    for (const Item& item : items) {
        QMenu*& menu = menus[item.menu];
        if (menu == nullptr) {
            menu = menuBar()->addMenu(item.menu);
            // "MenuFile", "MenuRisultati": named as the "Serata" menu is.
            menu->setObjectName(QString("Menu") + QString(item.menu).remove('&'));
        }
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(item.name);
        connect(action, &QAction::triggered, this, [this, handler = item.handler] {
            // A folder typed but not yet confirmed is the one the command works on.
            if (EditCartella->isModified()) folderTyped();
            (this->*handler)();
        });
        items_[item.name] = action;
    }
    // The evening in the order the night runs, with the same commands as
    // the other menus (the same items: one shortcut, one state).
    auto* evening = new QMenu("&Serata", menuBar());
    evening->setObjectName("MenuSerata");
    menuBar()->insertMenu(menus["&Risultati"]->menuAction(), evening);
    const std::vector<std::vector<const char*>> steps = {
        {"NuovoTorneo1", "GeneraTorneo1", "ScriviIN1"},
        {"SalvaStampaCartellini1", "StampaCartellini1", "SalvaCentroTavoli1"},
        {"StatoSerata1", "Mostra1", "PubblicaRisultati1", "ChiudiSerata1"},
    };
    for (const std::vector<const char*>& step : steps) {
        if (!evening->isEmpty()) evening->addSeparator();
        for (const char* name : step)
            evening->addAction(items_[name]);
    }
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"Sommario1", QKeySequence(Qt::Key_F1)},
        {"NuovoTorneo1", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"GeneraTorneo1", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"StatoSerata1", QKeySequence(Qt::Key_F5)},
        {"Mostra1", QKeySequence(Qt::Key_F9)},
    };
    for (const auto& shortcut : shortcuts)
        items_[shortcut.first]->setShortcut(shortcut.second);
}

void TTavolario::connectFields() {
    // Each change runs its rule; the fields the rule rewrites are shown again.
    auto rule = [this](bool (*command)(Tournament&, const std::string&, Dialogs&)) {
        return [this, command](const QString& value) {
            if (showing_) return;
            command(t_, typedText(value), ui_);
            showSetup();
        };
    };
    connect(ComboTorneo, &QComboBox::currentTextChanged, this, rule(setMovementKind));
    connect(ComboTav, &QComboBox::currentTextChanged, this, rule(setTables));
    connect(ComboBxT, &QComboBox::currentTextChanged, this, rule(setBoardsPerRound));
    connect(EditTurni, &QLineEdit::textEdited, this, rule(setRounds));
    // The folder takes effect once typed (Enter, or leaving the field): a
    // folder half typed is no evening to leave the current one for.
    connect(EditCartella, &QLineEdit::editingFinished, this, [this] { folderTyped(); });
    connect(EditMani, &QLineEdit::textEdited, this,
            [this](const QString& v) { t_.setup.handsPlayed = typedText(v); });
    connect(EditNcoppie, &QLineEdit::textEdited, this,
            [this](const QString& v) { t_.setup.pairs = typedText(v); });
    connect(CheckNeuberg, &QCheckBox::toggled, this, [this](bool on) { setNeuberg(t_, on); });
    // The details of the evening take effect once typed, in the folder too.
    for (QLineEdit* field : {EditCircolo, EditEvento, EditData, EditDirettore})
        connect(field, &QLineEdit::editingFinished, this, [this] { eveningDetailsTyped(); });
    connect(ComboVincitori, &QComboBox::activated, this, [this](int) { eveningDetailsTyped(); });
    connect(EditAssente, &QLineEdit::textEdited, this,
            [this](const QString& v) { t_.setup.absentPair = typedText(v); });
    connect(EditCambio, &QLineEdit::textEdited, this,
            [this](const QString& v) { t_.setup.switchRounds = typedText(v); });
    connect(ButTavoli, &QRadioButton::toggled, this, [this](bool on) { setFileMode(t_, on); });
    EditCartella->installEventFilter(this);
}

void TTavolario::folderTyped() {
    const std::string typed = typedText(EditCartella->text());
    if (showing_ || typingFolder_ || typed == t_.setup.tournamentFolder) return;
    // The questions of the windows closing take the focus: no second round.
    typingFolder_ = true;
    const bool left = leaveFolder();
    typingFolder_ = false;
    // Refused, the folder stays until its grid is saved or given up.
    if (left) typeTournamentFolder(t_, typed);
    EditCartella->setModified(false);
    showSetup();
}

void TTavolario::FormCreate() {
    showSetup();
}

void TTavolario::eveningDetailsTyped() {
    if (showing_) return;
    const EveningDetails now = eveningDetails(t_);
    EveningDetails details{typedText(EditCircolo->text()),      typedText(EditEvento->text()),
                           typedText(EditData->text()),         typedText(EditDirettore->text()),
                           ComboVincitori->currentIndex() == 1, now.adjustedByAverage};
    const bool same = details.club == now.club && details.event == now.event &&
                      details.director == now.director && details.twoWinners == now.twoWinners &&
                      (details.date == now.date || details.date == shownDate(now.date));
    if (!same && changeEveningDetails(t_, details, ui_) && windows_.ranking != nullptr &&
        windows_.ranking->isVisible())
        windows_.ranking->showRanking(t_.rankingRows, t_.rankingHeading, eventHeadingOf(t_),
                                      rankingFootnoteLines(t_));
    showSetup();
}

void TTavolario::showSetup() {
    showing_ = true;
    const SetupFields& f = t_.setup;
    showText(EditCartella, f.tournamentFolder);
    if (ComboTorneo->currentText() != shownText(f.movementKind))
        ComboTorneo->setEditText(shownText(f.movementKind));
    showChoices(ComboTav, f.tablesChoices, f.tables);
    showChoices(ComboBxT, f.boardsPerRoundChoices, f.boardsPerRound);
    showText(EditTurni, f.rounds);
    showText(EditMani, f.handsPlayed);
    showText(EditNcoppie, f.pairs);
    showText(EditTot, f.boardsUsed);
    CheckNeuberg->setChecked(f.neuberg);
    (f.perTable ? ButTavoli : ButCoppie)->setChecked(true);
    ProgressBar1->setValue(t_.setup.progressPosition);
    const EveningDetails details = eveningDetails(t_);
    showText(EditCircolo, details.club);
    showText(EditEvento, details.event);
    showText(EditData, shownDate(details.date));
    showText(EditDirettore, details.director);
    ComboVincitori->setCurrentIndex(details.twoWinners ? 1 : 0);
    showText(EditAssente, f.absentPair);
    showText(EditCambio, f.switchRounds);
    showCaption(this, shownText(tavolario::windowTitle(t_)));
    items_["MostraTabella1"]->setText(shownText(summaryTableCaption(t_)));
    items_["EstendiTurni1"]->setText(shownText(extendRoundsMenuCaption(t_)));
    items_["PaginaAggiornata1"]->setText(t_.live.pagePath.empty() ? "Pagina aggiornata"
                                                                  : "Togli pagina aggiornata");
    QAction* adjusted = items_["PunteggiArbitrali1"];
    adjusted->setCheckable(true);
    adjusted->setChecked(details.adjustedByAverage);
    showSteps();
    showing_ = false;
}

QAction* TTavolario::menuItem(const QString& name) const {
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second;
}

bool TTavolario::leaveFolder() {
    for (QWidget* window : std::initializer_list<QWidget*>{
             windows_.gridEntry, windows_.cardEntry, windows_.pairNames, windows_.ranking, windows_.detail,
             windows_.bidding, windows_.status, windows_.projector}) {
        if (window != nullptr && window->isVisible() && !window->close()) return false;
    }
    watch_->stop();
    t_.live.pagePath.clear();  // the page of one evening is not written over by the next
    return true;
}

void TTavolario::folderChosen(const std::string& folder, const std::string& listFolder) {
    if (!leaveFolder()) return;
    chooseTournamentFolder(t_, folder);
    dialogs_.setInitialFolder(listFolder);
    showSetup();
}

void TTavolario::setBusy(bool busy) {
    menuBar()->setEnabled(!busy);
    centralWidget()->setEnabled(true);
    // No other window may change the evening while the search runs.
    for (QWidget* window : std::initializer_list<QWidget*>{
             windows_.ranking, windows_.detail, windows_.bidding, windows_.pairNames, windows_.gridEntry,
             windows_.cardEntry, windows_.boardsByRound, windows_.folderChooser}) {
        if (window != nullptr) window->setEnabled(!busy);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{EditCartella, ButCerca, ComboTorneo, CheckNeuberg, ButTavoli,
                                         ButCoppie, ComboTav, ComboBxT, EditTurni, EditMani, EditNcoppie})
        control->setEnabled(!busy);
    ButInterrompi->setVisible(busy);
    showSteps();
}

bool TTavolario::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return QMainWindow::eventFilter(watched, event);
    if (watched == EditCartella && windows_.folderChooser != nullptr) {
        windows_.folderChooser->openAt(EditCartella->text());
    } else if (watched == Label3) {
        setBoardsPerRound(t_, t_.setup.boardsPerRound, ui_);  // the label's double-click runs that rule
        showSetup();
    }
    return true;
}

void TTavolario::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && search_ != nullptr) {
        search_->watch.cancel = true;
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TTavolario::closeEvent(QCloseEvent* event) {
    // Closing the main window ("Exit" too) ends the program once every window
    // holding typing has asked about it, and gives the tournament folder back.
    if (!leaveFolder()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (analysis_ != nullptr) analysis_->thread->wait();
    if (search_ != nullptr) {
        search_->watch.cancel = true;
        search_->thread->wait();
    }
    releaseFolder(t_);
    QApplication::exit(0);
}

void TTavolario::NuovoTorneo1Click() {
    if (!leaveFolder()) return;
    if (newTournament(t_, ui_, dialogs_)) dialogs_.setInitialFolder(t_.setup.tournamentFolder);
    showSetup();
}

void TTavolario::ScriviIN1Click() {
    // Once the tables have their files, where play stands is what matters.
    if (saveTournamentFiles(t_, ui_)) StatoSerata1Click();
}

void TTavolario::takeTyping() {
    if (windows_.gridEntry != nullptr) windows_.gridEntry->commitTyping();
    if (windows_.cardEntry != nullptr) windows_.cardEntry->commitTyping();
}

void TTavolario::followEvening() {
    if (windows_.gridEntry != nullptr) windows_.gridEntry->followStore();
    if (windows_.cardEntry != nullptr) windows_.cardEntry->followEvening();
}

void TTavolario::LeggiOUT1Click() {
    if (!settleBeforeReading()) return;
    // The OUT files over the evening in place, read on a worker: the evening
    // is an immutable value, safe to share with it.
    const EveningPtr base = t_.evening;
    const std::string folder = t_.setup.tournamentFolder;
    const bool perTable = t_.setup.perTable;
    auto [work, done] = workerReading<FolderReading>(
        [base, folder, perTable] { return readOutcomes(base, folder, perTable); },
        [this](const FolderReading* reading) { readScores(t_, ui_, reading); });
    startReading(std::move(work), std::move(done));
}

void TTavolario::SalvaRisultati1Click() {
    if (saveResults(t_, ui_, dialogs_)) showSaved();
}

void TTavolario::PubblicaRisultati1Click() {
    if (publishResults(t_, ui_, dialogs_)) showSaved();
}

// The exports read the folder as "Classifica per MP" does, then write into it.
void TTavolario::EsportaPbn1Click() {
    readThen(true, [this](const FolderReading* reading) {
        exportResults(t_, ExportFormat::Pbn, ui_, reading);
        showSetup();
    });
}

void TTavolario::EsportaCsv1Click() {
    readThen(true, [this](const FolderReading* reading) {
        exportResults(t_, ExportFormat::Csv, ui_, reading);
        showSetup();
    });
}

void TTavolario::Stampa1Click() {
    printResults(t_, ui_, dialogs_);
}

void TTavolario::SalvaiCartellini1Click() {
    if (saveScorecards(t_, ui_, dialogs_)) showSaved();
}

void TTavolario::StampaCartellini1Click() {
    printScorecards(t_, ui_, dialogs_);
}

void TTavolario::SalvaCentroTavoli1Click() {
    if (saveTableCards(t_, ui_, dialogs_)) showSaved();
}

void TTavolario::SalvaStampaCartellini1Click() {
    const bool done = saveAndPrintCards(t_, ui_, dialogs_, dialogs_);
    showSetup();
    if (!done) return;
    showSaved();
    // Once the tables have their files and their cards, where play stands is what matters.
    StatoSerata1Click();
}

void TTavolario::showSaved() {
    statusBar()->showMessage(QString("Salvato: %1").arg(QString::fromStdString(dialogs_.lastSaved())));
}

void TTavolario::Exit1Click() {
    close();
}

void TTavolario::Mostra1Click() {
    readThen(true, [this](const FolderReading* reading) {
        if (rankByMatchpoints(t_, ui_, reading) && windows_.ranking != nullptr)
            windows_.ranking->showRanking(t_.rankingRows, t_.rankingHeading, eventHeadingOf(t_),
                                          rankingFootnoteLines(t_));
        showSetup();
    });
}

void TTavolario::MostraDettagli1Click() {
    if (showDetails(t_, ui_) && windows_.detail != nullptr) windows_.detail->showDetail();
}

void TTavolario::MostraLicite1Click() {
    if (showBidding(t_, ui_) && windows_.bidding != nullptr) windows_.bidding->showBoardResult();
}

void TTavolario::RisperVoti1Click() {
    readThen(true, [this](const FolderReading* reading) { rankedByVoti(rankByVoti(t_, ui_, reading)); });
}

void TTavolario::rankedByVoti(bool ranked) {
    if (ranked && windows_.ranking != nullptr)
        windows_.ranking->showRanking(t_.rankingRows, t_.rankingHeading, eventHeadingOf(t_),
                                      rankingFootnoteLines(t_));
    showSetup();
}

void TTavolario::Immissionemanuale1Click() {
    readThen(true, [this](const FolderReading* reading) { gridRead(openManualEntry(t_, ui_, reading)); });
}

void TTavolario::gridRead(bool read) {
    // The grid opens only on what its reading gave: never on another folder's rows.
    showSetup();
    if (windows_.gridEntry == nullptr) return;
    if (read) {
        windows_.gridEntry->showRows();
    } else if (typingOf(t_.edit).gridRows == 0) {
        windows_.gridEntry->hide();  // never a grid of what was not read; typing kept stays on screen
    }
}

void TTavolario::rankAgainIfShown() {
    if (windows_.ranking != nullptr && windows_.ranking->isVisible()) Mostra1Click();
}

void TTavolario::SchedaImmissione1Click() {
    readThen(false, [this](const FolderReading* reading) { cardRead(reading); });
}

void TTavolario::cardRead(const FolderReading* reading) {
    if (windows_.cardEntry == nullptr) {
        startCardEntry(t_, ui_, reading);
        return;
    }
    // The card, and the grid beside it with every result.
    if (!windows_.cardEntry->startFrom(reading) || windows_.gridEntry == nullptr) return;
    windows_.gridEntry->showRows();
    // Side by side on the card's screen, the card on the left: neither
    // covers the other as long as the screen holds both.
    const QScreen* screen = windows_.cardEntry->screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const QRect card = windows_.cardEntry->frameGeometry();
    const QRect grid = windows_.gridEntry->frameGeometry();
    const int left =
        std::max(area.left(), std::min(card.left(), area.right() - card.width() - grid.width() - 10));
    const int top = std::max(area.top(), std::min(card.top(), area.bottom() - grid.height()));
    windows_.cardEntry->move(left, top);
    windows_.gridEntry->move(left + card.width() + 10, top);
    windows_.cardEntry->raise();
    windows_.cardEntry->activateWindow();
}

void TTavolario::InputCoppie1Click() {
    openPairNames(t_);
    if (windows_.pairNames != nullptr) windows_.pairNames->showPairs();
}

void TTavolario::GeneraTorneo1Click() {
    if (search_ != nullptr) return;
    t_.setup.summaryTable.clear();
    const GenerationStart start = startGeneration(t_, ui_);
    showSetup();
    if (!start.search) return;
    // The search runs on a worker thread; the windows wait, unable to act,
    // and the bar follows it.
    search_ = std::make_unique<RunningSearch>();
    RunningSearch* running = search_.get();
    running->thread = QThread::create(
        [running, request = *start.search] { running->outcome = searchMovement(request, running->watch); });
    connect(running->thread, &QThread::finished, this, &TTavolario::searchEnded);
    connect(&running->progressTimer, &QTimer::timeout, this,
            [this, running] { ProgressBar1->setValue(running->watch.position); });
    setBusy(true);
    running->progressTimer.start(50);
    running->thread->start();
}

void TTavolario::ImportaSmazzate1Click() {
    if (search_ != nullptr || analysis_ != nullptr) return;
    takeTyping();
    openHands(t_, ui_);
    followEvening();
    if (!importHands(t_, dialogs_.chooseFileToOpen(), ui_)) return;
    const std::vector<Deal> deals = dealsToAnalyse(t_);
    if (deals.empty()) {
        statusBar()->showMessage(QString("%1 smazzate, già analizzate").arg(t_.evening->hands.deals.size()));
        return;
    }
    if (!analysis::DdsSolver::available()) {
        statusBar()->showMessage(
            QString("%1 smazzate importate, senza analisi").arg(t_.evening->hands.deals.size()));
        return;
    }
    // The analysis runs on a worker thread; the bar follows it.
    analysis_ = std::make_unique<RunningAnalysis>();
    RunningAnalysis* running = analysis_.get();
    running->deals = deals;
    running->thread = QThread::create(
        [running] { running->solved = running->solver.solve(running->deals, running->watch); });
    connect(running->thread, &QThread::finished, this, &TTavolario::analysisEnded);
    connect(&running->progressTimer, &QTimer::timeout, this,
            [this, running] { ProgressBar1->setValue(running->watch.position); });
    setBusy(true);
    ButInterrompi->setVisible(false);
    running->progressTimer.start(50);
    running->thread->start();
}

void TTavolario::StampaSmazzate1Click() {
    if (t_.evening->hands.deals.empty()) {
        takeTyping();
        openHands(t_, ui_);
        followEvening();
    }
    printHands(t_, ui_, dialogs_);
}

void TTavolario::analysisEnded() {
    const std::unique_ptr<RunningAnalysis> ended = std::move(analysis_);
    ended->progressTimer.stop();
    ended->thread->wait();
    delete ended->thread;
    setBusy(false);
    if (!ended->solved) {
        ui_.message("Analisi a carte viste non eseguita", "ERRORE");
        return;
    }
    if (keepAnalysis(t_, ended->deals, *ended->solved, ui_))
        statusBar()->showMessage(QString("Analizzate %1 smazzate").arg(ended->deals.size()));
}

void TTavolario::searchEnded() {
    const std::unique_ptr<RunningSearch> ended = std::move(search_);
    ended->progressTimer.stop();
    ended->thread->wait();
    delete ended->thread;
    setBusy(false);
    // With "Mostra Tabella" the summary is shown before the question about saving.
    ui_.beforeQuestion = [this] {
        if (t_.setup.showSummaryTable && !t_.setup.summaryTable.empty() && windows_.boardsByRound != nullptr)
            windows_.boardsByRound->showSummary(t_.setup.summaryTable);
    };
    finishGeneration(t_, ended->outcome, ui_);
    ui_.beforeQuestion = nullptr;
    showSetup();
}

void TTavolario::startReading(std::function<void()> work, std::function<void()> done) {
    reading_ = std::make_unique<RunningReading>();
    reading_->done = std::move(done);
    reading_->thread = QThread::create(std::move(work));
    connect(reading_->thread, &QThread::finished, this, [this] {
        const std::unique_ptr<RunningReading> ended = std::move(reading_);
        ended->thread->wait();
        delete ended->thread;
        setBusy(false);
        ButInterrompi->setVisible(false);
        statusBar()->clearMessage();
        const LiveWatch::Hold hold(*watch_);  // no live reading under the command's questions
        ended->done();
        followEvening();
        showSteps();
    });
    setBusy(true);
    ButInterrompi->setVisible(false);
    statusBar()->showMessage("Lettura della cartella del torneo…");
    reading_->thread->start();
}

bool TTavolario::settleBeforeReading() {
    if (searching()) return false;
    takeTyping();
    // Asked first: "Salva" writes the typing before the folder is read.
    if (!settleTyping(t_, ui_)) return false;
    // A save cut short is told (and its earlier files offered back) before any reading.
    settleInterruptedSave(t_, ui_);
    followEvening();
    return true;
}

void TTavolario::readThen(bool withNames, std::function<void(const FolderReading*)> command) {
    if (!settleBeforeReading()) return;
    const std::string folder = t_.setup.tournamentFolder;
    const bool perTable = t_.setup.perTable;
    auto [work, done] = workerReading<FolderReading>(
        [folder, perTable, withNames] { return readFolder(folder, perTable, withNames); }, command);
    startReading(std::move(work), std::move(done));
}

void TTavolario::readLiveThen(std::function<void(const LiveRead*)> command) {
    if (!settleBeforeReading()) return;
    const std::string folder = t_.setup.tournamentFolder;
    const bool perTable = t_.setup.perTable;
    auto [work, done] =
        workerReading<LiveRead>([folder, perTable] { return readLive(folder, perTable); }, command);
    startReading(std::move(work), std::move(done));
}

void TTavolario::waitForSearch() {
    while (searching())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

void TTavolario::MostraTabella1Click() {
    toggleSummaryTable(t_, ui_);
    showSetup();
}

void TTavolario::PunteggiArbitrali1Click() {
    EveningDetails details = eveningDetails(t_);
    details.adjustedByAverage = !details.adjustedByAverage;
    if (changeEveningDetails(t_, details, ui_) && windows_.ranking != nullptr &&
        windows_.ranking->isVisible())
        windows_.ranking->showRanking(t_.rankingRows, t_.rankingHeading, eventHeadingOf(t_),
                                      rankingFootnoteLines(t_));
    showSetup();
}

void TTavolario::EstendiTurni1Click() {
    toggleExtendRounds(t_, ui_);
    showSetup();
}

void TTavolario::StatoSerata1Click() {
    if (windows_.status == nullptr) return;
    settleInterruptedSave(t_, ui_);
    windows_.status->show();
    followFolder();
    liveUpdated(watch_->readNow());
}

void TTavolario::ClassificaProvvisoria1Click() {
    readLiveThen(
        [this](const LiveRead* reading) { rankedProvisionally(rankProvisionally(t_, ui_, reading)); });
}

void TTavolario::rankedProvisionally(bool ranked) {
    if (ranked && windows_.ranking != nullptr)
        windows_.ranking->showRanking(t_.rankingRows, t_.rankingHeading, eventHeadingOf(t_),
                                      rankingFootnoteLines(t_));
    showSetup();
}

void TTavolario::Penalita1Click() {
    bool given = false;
    const QString pair = QInputDialog::getText(this, "Penalità", "Coppia", QLineEdit::Normal, "", &given);
    if (!given) return;
    const QString amount =
        QInputDialog::getText(this, "Penalità", "Punti match (2 o 1,5) o parte di top (1/4); 0 la toglie",
                              QLineEdit::Normal, "1/4", &given);
    if (!given) return;
    const QString reason = QInputDialog::getText(this, "Penalità", "Motivo", QLineEdit::Normal, "", &given);
    if (!given) return;
    // The folder's movement is read first when it was not.
    if (!t_.evening->inRead && !loadInFilesOrSay(t_, ui_)) return;
    if (setPenalty(t_, typedText(pair), typedText(amount), typedText(reason), ui_) &&
        windows_.ranking != nullptr && windows_.ranking->isVisible())
        windows_.ranking->showRanking(t_.rankingRows, t_.rankingHeading, eventHeadingOf(t_),
                                      rankingFootnoteLines(t_));
}

void TTavolario::Proiezione1Click() {
    if (windows_.projector == nullptr) return;
    windows_.projector->showOnScreen();
    followFolder();
    watch_->readNow();
    windows_.projector->showRanking(statusOf(t_));
}

void TTavolario::PaginaAggiornata1Click() {
    if (t_.live.pagePath.empty()) {
        t_.live.pagePath =
            dialogs_.chooseFile({t_.setup.tournamentFolder, "Risultati.html", "Pagina web (*.html)"});
        if (!t_.live.pagePath.empty()) {
            statusBar()->showMessage(QString("La pagina sarà scritta a ogni aggiornamento in %1")
                                         .arg(QString::fromStdString(t_.live.pagePath)));
            if (t_.evening->outRead) writeLivePage(t_);
        }
    } else {
        t_.live.pagePath.clear();
        statusBar()->showMessage("La pagina non è più aggiornata");
    }
    showSetup();
}

void TTavolario::ImpostaProiezione1Click() {
    if (windows_.projectorOptions != nullptr) windows_.projectorOptions->showOptions();
}

void TTavolario::followFolder() {
    const bool wanted = (windows_.status != nullptr && windows_.status->isVisible()) ||
                        (windows_.projector != nullptr && windows_.projector->isVisible());
    if (wanted && !watch_->running()) watch_->start();
    if (!wanted) watch_->stop();
}

void TTavolario::liveUpdated(const LiveUpdate& update) {
    followFolder();
    showCaption(this, shownText(tavolario::windowTitle(t_)));
    if (windows_.status != nullptr && windows_.status->isVisible()) {
        windows_.status->showStatus(update.status, update.pending);
        showCaption(windows_.status, shownText(tavolario::windowTitle(t_, "Stato della Serata")));
    }
    if (!update.changed) {
        if (!update.pending.empty())
            statusBar()->showMessage("In attesa: " + QString::fromStdString(update.pending));
        return;
    }
    if (windows_.projector != nullptr && windows_.projector->isVisible())
        windows_.projector->showRanking(update.status);
    if (windows_.ranking != nullptr && windows_.ranking->isVisible())
        windows_.ranking->showRanking(t_.rankingRows, t_.rankingHeading, eventHeadingOf(t_),
                                      rankingFootnoteLines(t_));
    // The grid, untouched (a typed grid holds the reading back), lists the new results.
    if (windows_.gridEntry != nullptr) windows_.gridEntry->followStore();
    const bool written = writeLivePage(t_);
    QString line = QString("Aggiornato alle %1").arg(QTime::currentTime().toString("HH:mm:ss"));
    if (!t_.live.pagePath.empty())
        line += written ? " · pagina scritta"
                        : " · pagina NON scritta: " + QString::fromStdString(t_.live.pagePath);
    if (!update.pending.empty()) line += " · in attesa: " + QString::fromStdString(update.pending);
    statusBar()->showMessage(line);
}

void TTavolario::ChiudiSerata1Click() {
    // The database first: one that cannot be opened is said before any reading.
    if (windows_.database == nullptr || windows_.database->store(ui_) == nullptr) return;
    readThen(true, [this](const FolderReading* reading) {
        SeasonStore* store = windows_.database->store(ui_);
        if (store != nullptr && closeEvening(t_, *store, ui_, reading)) {
            if (windows_.ranking != nullptr && windows_.ranking->isVisible())
                windows_.ranking->showRanking(t_.rankingRows, t_.rankingHeading, eventHeadingOf(t_));
            if (windows_.season != nullptr && windows_.season->isVisible()) windows_.season->ButMostraClick();
        }
        showSetup();
    });
}

void TTavolario::Giocatori1Click() {
    if (windows_.players != nullptr) windows_.players->showPlayers();
}

void TTavolario::Campionato1Click() {
    if (windows_.season != nullptr) windows_.season->showSeason();
}

void TTavolario::DatabaseCircolo1Click() {
    const std::string chosen = dialogs_.chooseFile(
        {t_.tournamentsFolder, "Circolo.sqlite", "Database del circolo (*.sqlite)", false});
    if (chosen.empty()) return;
    chooseClubDatabase(t_, chosen);
    statusBar()->showMessage("Database del circolo: " + QString::fromStdString(clubDatabasePath(t_)));
    // The windows of the season show the database now chosen.
    if (windows_.players != nullptr && windows_.players->isVisible()) windows_.players->showPlayers();
    if (windows_.season != nullptr && windows_.season->isVisible()) windows_.season->ButMostraClick();
}

void TTavolario::Sommario1Click() {
    if (windows_.help == nullptr) return;
    windows_.help->show();
    windows_.help->raise();
}

}  // namespace tavolario::ui
