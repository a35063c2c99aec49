// The words of one command, from the program's arguments or from a line of
// a session, parsed and run on the program's state.
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <utility>

#include "core/commands/season_commands.h"
#include "core/commands/setup_commands.h"
#include "core/records/limits.h"
#include "session.h"

namespace tavolario::cli {
namespace {

// Binds the evening's options to fields of o by reference, so o must live until parsing ends; used
// both by the movement options and by demo.
void addEveningOptions(CLI::App& command, EveningOptions& o) {
    command.add_option("--pairs", o.pairs,
                       "Coppie presenti: una meno di due per tavolo lascia assente la coppia solita "
                       "(Mitchell: la Nord-Sud dell'ultimo tavolo; Howell: la più alta)");
    command.add_option("--absent-pair", o.absentPair, "La coppia assente, quando non è quella solita");
    command.add_flag("--two-winners", o.twoWinners, "Mitchell con due vincitori: Nord-Sud ed Est-Ovest");
    command.add_option("--switch-rounds", o.switchRounds,
                       "Cambio di linea negli ultimi K turni del Mitchell (un solo vincitore)");
    command.add_option("--club", o.club, "Circolo");
    command.add_option("--event", o.event, "Nome dell'evento");
    command.add_option("--date", o.date, "Data dell'evento (2026-12-13 o 13/12/2026; di default oggi)");
    command.add_option("--director", o.director, "Direttore");
    command.add_flag("--adjusted-by-average", o.adjustedByAverage,
                     "Punteggi arbitrali secondo la media della coppia (60% e 40% per le Leggi)");
}

// A whole number from low to high, refused in Italian with its range before
// the option is converted.
CLI::Validator wholeNumber(long long low, long long high) {
    // Built once and captured by value, since the validator outlives this call.
    const std::string range = "da " + std::to_string(low) + " a " + std::to_string(high);
    return CLI::Validator(
        [low, high, range](std::string& value) -> std::string {
            long long number = 0;
            const char* end = value.data() + value.size();
            // from_chars reads base ten with no leading space or '+': "12a" stops early and is
            // refused by stop != end, "" gives an error, and "-1" parses but fails the low bound
            // when low is 0.
            const auto [stop, error] = std::from_chars(value.data(), end, number);
            if (error != std::errc() || stop != end || number < low || number > high)
                return "il valore '" + value + "' non va bene: deve essere un numero intero " + range;
            // An empty text is how a CLI11 validator accepts the value.
            return "";
        },
        "");
}

// Seconds, more than none and at most an hour, refused in Italian otherwise.
CLI::Validator seconds() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // strtod sets end to where it stopped; requiring it at the end of the text refuses
            // "5s".
            char* end = nullptr;
            const double number = std::strtod(value.c_str(), &end);
            // !(number > 0) refuses 0, negatives and NaN; "inf" parses but is over 3600, so "0.5"
            // and "3600" pass and "3600.1" does not.
            if (value.empty() || end != value.c_str() + value.size() || !(number > 0) || number > 3600)
                return "il valore '" + value +
                       "' non va bene: deve essere un numero di secondi maggiore di 0 e fino a 3600";
            return "";
        },
        "");
}

// One of the words given, refused in Italian otherwise.
CLI::Validator oneOf(const std::vector<std::string>& words) {
    // Joins the words as Italian lists them: {"pbn", "csv"} gives "pbn o csv", and three words
    // give "a, b o c", the last separator being " o ".
    std::string listed;
    for (size_t k = 0; k < words.size(); ++k)
        listed += (k == 0 ? "" : k + 1 == words.size() ? " o " : ", ") + words[k];
    return CLI::Validator(
        [words, listed](std::string& value) -> std::string {
            // The match is exact and case-sensitive: "PBN" is refused.
            if (std::find(words.begin(), words.end(), value) != words.end()) return "";
            return "il valore '" + value + "' non va bene: deve essere " + listed;
        },
        "");
}

// The words of the help in Italian.
void speakItalian(CLI::App& app) {
    // Each pair swaps a label the help text prints for its Italian word; labels not listed stay as
    // CLI11 prints them.
    auto formatter = app.get_formatter();
    for (const auto& [key, label] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Usage", "Uso"},
                                                                    {"OPTIONS", "OPZIONI"},
                                                                    {"SUBCOMMAND", "COMANDO"},
                                                                    {"SUBCOMMANDS", "COMANDI"},
                                                                    {"REQUIRED", "OBBLIGATORIA"},
                                                                    {"Positionals", "Argomenti"},
                                                                    {"TEXT", "TESTO"},
                                                                    {"INT", "INTERO"},
                                                                    {"UINT", "INTERO"},
                                                                    {"FLOAT", "NUMERO"},
                                                                    {"Needs", "Richiede"},
                                                                    {"Excludes", "Esclude"}})
        formatter->label(key, label);
    // The group applies to options created after this call, which is why it runs before any option
    // is added.
    app.option_defaults()->group("Opzioni");
    app.set_help_flag("-h,--help", "Mostra questo aiuto ed esce");
    app.footer("Per l'aiuto di un comando: tavolario-cli COMANDO --help");
}

// The text after the first ": " of a parser's message (the words it names).
std::string named(const std::string& what) {
    // "Could not convert: abc" gives "abc"; a message without ": " comes back whole.
    const size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// A parsing error as the director reads it, in Italian.
std::string failureText(const CLI::App*, const CLI::Error& error) {
    // Matches CLI11's failure message callback: app.exit prints what this returns, chosen by the
    // error's class.
    const std::string what = error.what();
    std::string text;
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        const size_t is = what.find(" is required");
        // rfind("-", 0) == 0 tests that the message starts with '-', that is, names an option such
        // as "--folder is required", giving "manca l'opzione obbligatoria --folder"; any other
        // missing item is taken as the missing command.
        const bool option = is != std::string::npos && what.rfind("-", 0) == 0;
        text = option ? "manca l'opzione obbligatoria " + what.substr(0, is) : "manca il comando da eseguire";
    } else if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        text = "parole non previste: " + named(what);
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const size_t end = what.find_first_of(" :");
        // With " to " in the message the option is the text after it up to the next comma;
        // otherwise it is the leading word up to the first space or colon.
        const size_t to = what.find(" to ");
        const std::string option =
            to != std::string::npos ? what.substr(to + 4, what.find(',', to) - to - 4) : what.substr(0, end);
        text = "manca il valore dell'opzione " + option;
    } else if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        const size_t colon = what.find(": ");
        // The part before the first ": " is taken as the option, and the validator's own Italian
        // refusal follows it.
        text = colon == std::string::npos ? what : "opzione " + what.substr(0, colon) + ": " + named(what);
    } else if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        text = "valore non valido: " + named(what);
    } else if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr ||
               dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) {
        text = "opzioni incompatibili: " + what;
    } else {
        text = what;
    }
    // Every failure starts with "ERRORE: " and ends with the hint toward the help, whatever its
    // kind.
    return "ERRORE: " + text + "\nPer l'aiuto: tavolario-cli --help\n";
}

// The options of the movement to generate; required only where nothing
// else gives the movement.
void addGenerateOptions(CLI::App& command, GenerateOptions& o, bool required) {
    // required is true only for generate; the report commands pass false because a movement
    // already in the folder can give kind, tables and boards.
    CLI::Option* kind = command.add_option(
        "--kind", o.kind, "Tipo di movimento: \"Mitchell\", \"Howell std\" o \"Howell 234\"");
    CLI::Option* tables = command.add_option("--tables", o.tables, "Numero di tavoli")->type_name("NUMERO");
    CLI::Option* boards =
        command.add_option("--boards-per-round", o.boardsPerRound, "Boards per turno")->type_name("NUMERO");
    if (required) {
        kind->required();
        tables->required();
        boards->required();
    }
    command.add_option("--rounds", o.rounds, "Turni (solo \"Howell std\"; gli altri hanno i loro)")
        ->type_name("NUMERO");
    // Both flags are bound even where the movement comes from the folder; what they do is left to
    // the run functions.
    command.add_flag("--extend-rounds", o.extendRounds,
                     "Aggiunge un turno di 3 boards allo \"Howell std\" di 3 tavoli, 4 turni e 2 boards");
    command.add_flag("--show-table", o.showTable,
                     "Stampa la tabella dei boards per turno di uno \"Howell std\"");
    command.add_flag("--per-table", o.perTable, "Files per tavolo (altrimenti per coppia)");
    addEveningOptions(command, o.evening);
}

}  // namespace

// A fresh parser and fresh option variables are built on each call, so a session line sees none of
// the previous line's values; words come by value because they are reversed in place.
int runWords(std::vector<std::string> words, Program& program, bool inSession) {
    CLI::App app{
        "Tavolario: tornei a coppie di bridge duplicato, dal movimento alla classifica.\n"
        "I messaggi vanno sullo standard error come \"TITOLO: testo\".",
        "tavolario-cli"};
    speakItalian(app);
    app.failure_message(failureText);
    app.set_version_flag("--version", std::string("tavolario-cli ") + TAVOLARIO_VERSION,
                         "Mostra la versione ed esce");
    // A positive count asks for exactly one top-level command; with none, failureText says "manca
    // il comando da eseguire".
    app.require_subcommand(1);
    // In a session a command without --folder works on the current folder.
    const auto folderOption = [inSession](CLI::Option* option) {
        // Outside a session --folder is required; in a session it may be left out, and the empty
        // optional stands for the current folder.
        if (!inSession) option->required();
    };
    // The commands that may move an earlier evening's files aside do so only
    // when the director said so on the command line.
    bool yes = false;
    // Every command given --yes writes the same yes, read once after parsing at the end.
    const auto yesOption = [&yes](CLI::App& command) {
        command.add_flag("--yes", yes,
                         "Se la cartella contiene i files di un'altra serata, li sposta in una sottocartella "
                         "senza chiedere (per gli script); senza, il comando si ferma");
    };
    // Returns the command so it chains; nested commands such as pdf ranking call it directly,
    // since they are not added through addCommand.
    const auto inItalian = [](CLI::App* command) {
        command->group("Comandi");
        command->set_help_flag("-h,--help", "Mostra questo aiuto ed esce");
        return command;
    };
    const auto addCommand = [&app, &inItalian](const char* name, const std::string& description) {
        return inItalian(app.add_subcommand(name, description));
    };
    const std::string perTableText = "Legge i files OUT_T (altrimenti i files OUT_ per coppia)";

    GenerateOptions generate;
    CLI::App* generateCommand = addCommand(
        "generate",
        "Genera un movimento (\"Genera Torneo\"). Con --folder salva lì i files IN; senza, stampa sullo "
        "standard output le righe IN per tavolo.");
    // generate takes its --folder straight, not through folderOption, because without one it
    // prints the lines IN instead of saving.
    addGenerateOptions(*generateCommand, generate, true);
    generateCommand->add_option("--folder", generate.folder, "Cartella del torneo dove salvare i files IN");
    yesOption(*generateCommand);

    // An optional, so a missing --folder differs from an empty one.
    std::optional<std::string> checkFolder;
    bool checkPerTable = false;
    CLI::App* checkCommand = addCommand(
        "check",
        "Legge i files IN e i files OUT del modo dei files come \"Classifica per MP\", senza calcolare, e "
        "stampa ogni risultato: tavolo,riga,board,ns,eo,mazziere,contratto,risultato,dichiarante,attacco,"
        "punti, poi i codici delle chiamate della sua licita.");
    folderOption(checkCommand->add_option("--folder", checkFolder, "Cartella del torneo"));
    checkCommand->add_flag("--per-table", checkPerTable, perTableText);

    std::optional<std::string> verifyFolder;
    CLI::App* verifyCommand = addCommand(
        "verify",
        "Controlla il movimento dei files IN prima del gioco: una riga per problema (una coppia a due tavoli "
        "in un turno, un board giocato due volte da una coppia, coppie che si incontrano due volte in un "
        "Howell, boards giocati in modo diseguale, tavoli con un numero diverso di righe, coppie che non "
        "giocano mai), oppure \"Movimento corretto\".");
    folderOption(verifyCommand->add_option("--folder", verifyFolder, "Cartella del torneo"));
    // --per-table here is read only with --results, and is applied at the end through setFileMode
    // before runVerify.
    bool verifyResults = false;
    verifyCommand->add_flag("--results", verifyResults,
                            "Controlla invece i risultati giocati: una riga per punteggio diverso da quello "
                            "del contratto, oppure \"Punteggi corretti\" (files OUT del modo dei files: "
                            "aggiungere --per-table)");
    bool verifyPerTable = false;
    verifyCommand->add_flag("--per-table", verifyPerTable, "Con --results: legge i files OUT_T");

    PlayOptions play;
    CLI::App* playCommand = addCommand(
        "play", "Fa le veci dei terminali ai tavoli: gioca ogni board dei files IN e scrive i files OUT.");
    folderOption(playCommand->add_option("--folder", play.folder, "Cartella del torneo"));
    // The range is that of a 32-bit unsigned number.
    playCommand->add_option("--seed", play.seed, "Seme dei risultati giocati (stesso seme, stessi risultati)")
        ->check(wholeNumber(0, 4294967295LL))
        ->type_name("INTERO 0-4294967295");
    playCommand
        ->add_option("--deal", play.deal,
                     "Distribuisce mani a caso con questo seme (Smazzate.pbn) e gioca quello che permettono")
        ->check(wholeNumber(0, 4294967295LL))
        ->type_name("INTERO 0-4294967295");
    playCommand->add_flag("--per-table", play.perTable,
                          "Scrive i files OUT_T (altrimenti i files OUT_ per coppia)");
    playCommand->add_flag("--names", play.names, "Scrive anche un Coppie.txt di nomi d'esempio");
    // At most kSlotsPerTable rounds, one for each slot a table holds.
    playCommand
        ->add_option("--rounds", play.rounds, "Gioca solo i primi K turni (una serata ancora in corso)")
        ->check(wholeNumber(1, kSlotsPerTable))
        ->type_name("INTERO 1-" + std::to_string(kSlotsPerTable));
    playCommand
        ->add_option("--pace", play.pace,
                     "Secondi che dura un turno: ogni tavolo scrive i suoi risultati un turno alla volta, "
                     "alcuni tavoli un po' più veloci, altri più lenti")
        ->check(seconds())
        ->type_name("SECONDI");

    RankOptions rank;
    CLI::App* rankCommand = addCommand(
        "rank",
        "\"Classifica per MP\" (o \"Classifica per Voti\" con --voti): le righe della classifica sullo "
        "standard output, colonne separate da \" | \".");
    // rank, results, html and export all write the one rank; only one top-level command is parsed
    // per call, so only one of them fills it.
    auto addRankOptions = [&rank, &folderOption, &perTableText](CLI::App& command) {
        folderOption(command.add_option("--folder", rank.folder, "Cartella del torneo"));
        command.add_flag("--per-table", rank.perTable, perTableText);
        command.add_flag("--no-neuberg", rank.noNeuberg, "Matchpoints senza la correzione di Neuberg");
    };
    addRankOptions(*rankCommand);
    rankCommand->add_flag("--voti", rank.voti, "Classifica per Voti");
    rankCommand->add_flag("--provisional", rank.provisional,
                          "\"Classifica provvisoria\": classifica sui risultati arrivati finora");

    HandsOptions hands;
    CLI::App* handsCommand = addCommand(
        "hands",
        "Le mani: importa il file PBN di una macchina distributrice (--pbn, tenuto come Smazzate.pbn), "
        "analizza ogni smazzata a carte viste (in Smazzate-analisi.pbn) e stampa per ogni board una riga "
        "per dichiarante BOARD,POSTO,SA,P,C,Q,F con le prese, poi BOARD,par,CONTRATTO,LINEA,PUNTI (punti da "
        "Nord-Sud).");
    folderOption(handsCommand->add_option("--folder", hands.folder, "Cartella del torneo"));
    handsCommand->add_option("--pbn", hands.pbn, "File PBN delle smazzate da importare");
    handsCommand->add_flag("--per-table", hands.perTable, perTableText);

    EveningSettingsOptions eveningSettings;
    CLI::App* eveningCommand =
        addCommand("evening",
                   "\"Dati della Serata\": cambia circolo, evento, data, direttore, vincitori e punteggi "
                   "arbitrali della serata nella cartella (Serata.txt) e li stampa.");
    folderOption(eveningCommand->add_option("--folder", eveningSettings.folder, "Cartella del torneo"));
    eveningCommand->add_flag("--per-table", eveningSettings.perTable, "Files per tavolo");
    eveningCommand->add_option("--club", eveningSettings.club, "Circolo");
    eveningCommand->add_option("--event", eveningSettings.event, "Nome dell'evento");
    eveningCommand->add_option("--date", eveningSettings.date, "Data (2026-12-13 o 13/12/2026)");
    eveningCommand->add_option("--director", eveningSettings.director, "Direttore");
    eveningCommand->add_option("--winners", eveningSettings.winners,
                               "Vincitori: 1 o 2 (2 solo nel Mitchell)");
    eveningCommand->add_option("--adjusted", eveningSettings.adjusted,
                               "Punteggi arbitrali: fissi, o media (secondo la media della coppia)");

    StatusOptions status;
    CLI::App* statusCommand = addCommand(
        "status",
        "\"Stato della Serata\": a che punto è il gioco a ogni tavolo, turno per turno (fatti/dovuti, ! se "
        "mancano mentre il tavolo ha giocato dopo, . se non ancora dovuti), e i conteggi. Esce con 0 quando "
        "tutti i risultati sono arrivati, 3 finché ne mancano.");
    folderOption(statusCommand->add_option("--folder", status.folder, "Cartella del torneo"));
    statusCommand->add_flag("--per-table", status.perTable, perTableText);
    std::optional<std::string> restoreFolder;
    CLI::App* restoreCommand = addCommand(
        "restore",
        "Dopo un salvataggio interrotto a metà: rimette i file di prima, come erano prima di quel "
        "salvataggio (quando sono stati conservati), e lo annota in Correzioni.txt. status e check dicono "
        "quali files sono nuovi e quali di prima.");
    folderOption(restoreCommand->add_option("--folder", restoreFolder, "Cartella del torneo"));

    std::optional<std::string> watchHtml;
    CLI::App* watchCommand = addCommand(
        "watch",
        "Segue la serata: una riga per ogni cambiamento con i conteggi e la testa della classifica "
        "provvisoria; finisce quando tutti i risultati sono arrivati, o con Ctrl-C.");
    // watch writes into status, the same options as the status command, and adds only --html.
    folderOption(watchCommand->add_option("--folder", status.folder, "Cartella del torneo"));
    watchCommand->add_flag("--per-table", status.perTable, perTableText);
    watchCommand->add_option("--html", watchHtml,
                             "Riscrive lì la pagina dei risultati dopo ogni cambiamento");

    // output is shared by results, scorecards and centre-cards; only the parsed command fills it.
    std::string output;
    CLI::App* resultsCommand = addCommand(
        "results", "\"Classifica per MP\", poi il file di testo dei risultati (\"Salva Risultati\").");
    addRankOptions(*resultsCommand);
    resultsCommand->add_option("--output", output, "File dei risultati da scrivere")->required();

    std::string htmlOutput;
    CLI::App* htmlCommand = addCommand("html",
                                       "\"Classifica per MP\", poi la pagina dei risultati per il sito del "
                                       "circolo (\"Pubblica Risultati\").");
    addRankOptions(*htmlCommand);
    htmlCommand->add_option("--output", htmlOutput, "File HTML da scrivere")->required();

    std::string exportFormat;
    CLI::App* exportCommand = addCommand(
        "export",
        "\"Classifica per MP\", poi i risultati della serata finita nella cartella del torneo: Risultati.pbn "
        "(PBN 2.1: per ogni board la smazzata e i risultati dei tavoli, con la classifica) o Risultati.csv "
        "(la classifica per un foglio di calcolo: separatore ';', virgola decimale).");
    addRankOptions(*exportCommand);
    // oneOf lets only "pbn" or "csv" through, so the choice made with exportFormat == "pbn" at the
    // end sends every other value to CSV.
    exportCommand->add_option("--format", exportFormat, "Formato: pbn o csv")
        ->required()
        ->check(oneOf({"pbn", "csv"}))
        ->type_name("pbn|csv");

    const std::string movementText =
        " Se la cartella contiene già un movimento (files IN), stampa quello; altrimenti lo genera con "
        "--kind, --tables e --boards-per-round e ne salva i files IN.";
    // One set of options for scorecards and centre-cards, both filled by the loop below.
    GenerateOptions reportGenerate;
    CLI::App* scorecardsCommand =
        addCommand("scorecards", "Salva il cartellino di ogni coppia (\"Salva Cartellini\")." + movementText);
    CLI::App* centreCardsCommand = addCommand(
        "centre-cards", "Salva il centro tavolo di ogni tavolo (\"Salva Centri Tavolo\")." + movementText);
    for (CLI::App* command : {scorecardsCommand, centreCardsCommand}) {
        addGenerateOptions(*command, reportGenerate, false);
        folderOption(command->add_option("--folder", reportGenerate.folder,
                                         "Cartella del torneo (con Coppie.txt e, se c'è, il movimento)"));
        command->add_option("--output", output, "File da scrivere")->required();
        yesOption(*command);
    }

    CLI::App* pdfCommand = addCommand("pdf", "Disegna un rapporto stampato in un file PDF, senza schermo.");
    // pdf on its own is refused: exactly one of ranking, hands or scorecards must follow.
    pdfCommand->require_subcommand(1);
    RankOptions pdfRank;
    std::string pdfOutput;
    CLI::App* pdfRanking = pdfCommand->add_subcommand(
        "ranking", "\"Classifica per MP\", poi la classifica stampata (\"Stampa Risultati\").");
    inItalian(pdfRanking);
    folderOption(pdfRanking->add_option("--folder", pdfRank.folder, "Cartella del torneo"));
    pdfRanking->add_flag("--per-table", pdfRank.perTable, perTableText);
    pdfRanking->add_flag("--no-neuberg", pdfRank.noNeuberg, "Matchpoints senza la correzione di Neuberg");
    pdfRanking->add_option("--output", pdfOutput, "File PDF da scrivere")->required();
    CLI::App* pdfHands =
        pdfCommand->add_subcommand("hands", "Le smazzate (\"Stampa Smazzate\"): sei boards per pagina.");
    inItalian(pdfHands);
    // hands keeps its folder in pdfRank.folder, the same field ranking uses, and shares pdfOutput
    // with the other two.
    folderOption(pdfHands->add_option("--folder", pdfRank.folder, "Cartella del torneo (con Smazzate.pbn)"));
    pdfHands->add_option("--output", pdfOutput, "File PDF da scrivere")->required();
    GenerateOptions pdfGenerate;
    CLI::App* pdfScorecards = pdfCommand->add_subcommand(
        "scorecards", "I cartellini stampati (\"Stampa Cartellini\")." + movementText);
    inItalian(pdfScorecards);
    // The printed scorecards fill pdfGenerate, not pdfRank, and runPdf is given both whatever the
    // report.
    addGenerateOptions(*pdfScorecards, pdfGenerate, false);
    folderOption(pdfScorecards->add_option("--folder", pdfGenerate.folder,
                                           "Cartella del torneo (con Coppie.txt e, se c'è, il movimento)"));
    pdfScorecards->add_option("--output", pdfOutput, "File PDF da scrivere")->required();
    yesOption(*pdfScorecards);

    DemoOptions demo;
    CLI::App* demoCommand = addCommand(
        "demo",
        "Una serata intera sui valori di partenza: genera, salva, gioca, dà i nomi, fa la classifica, salva "
        "i rapporti.");
    // Not through folderOption: demo never requires a folder, in a session or not.
    demoCommand->add_option("--folder", demo.folder,
                            "Cartella del torneo (altrimenti una nuova sotto Tornei)");
    demoCommand->add_option("--kind", demo.kind, "Movimento (di default quello di avvio)");
    demoCommand->add_option("--tables", demo.tables, "Tavoli")->type_name("NUMERO");
    demoCommand->add_option("--boards-per-round", demo.boardsPerRound, "Boards per turno")
        ->type_name("NUMERO");
    demoCommand->add_option("--rounds", demo.rounds, "Turni (solo \"Howell std\")")->type_name("NUMERO");
    addEveningOptions(*demoCommand, demo.evening);
    demoCommand->add_flag(
        "--live", demo.live,
        "Gioca la serata nel tempo, i tavoli un turno alla volta, con lo stato della serata "
        "e la classifica provvisoria sul terminale dopo ogni cambiamento");
    demoCommand->add_option("--pace", demo.pace, "Con --live: secondi che dura un turno (se no 6)")
        ->check(seconds())
        ->type_name("SECONDI");
    yesOption(*demoCommand);

    // The club's register of players and its season, in the club's database.
    SeasonOptions season;
    // Every season and register command gets --database, all into the one season.database.
    const auto databaseOption = [&season](CLI::App& command) {
        command.add_option("--database", season.database,
                           "Database del circolo (di default Circolo.sqlite nella cartella dei tornei)");
    };
    // Pairs each leaf command with its action; after parsing the list is scanned in order and the
    // first command that ran picks the action.
    std::vector<std::pair<CLI::App*, SeasonAction>> seasonActions;
    const auto addSeasonCommand = [&](CLI::App* parent, const char* name, const std::string& description,
                                      SeasonAction action) {
        CLI::App* command = inItalian(parent->add_subcommand(name, description));
        databaseOption(*command);
        seasonActions.emplace_back(command, action);
        return command;
    };
    CLI::App* playersCommand = addCommand("players", "L'anagrafica dei giocatori del circolo.");
    playersCommand->require_subcommand(1);
    CLI::App* playersList = addSeasonCommand(
        playersCommand, "list", "Elenca i giocatori: numero | cognome | nome | codice | e-mail | attivo.",
        SeasonAction::PlayersList);
    playersList->add_option("--find", season.find,
                            "Solo quelli il cui nome, codice o e-mail contiene il testo");
    CLI::App* playersAdd = addSeasonCommand(
        playersCommand, "add", "Aggiunge un giocatore e ne stampa il numero.", SeasonAction::PlayersAdd);
    playersAdd->add_option("--surname", season.surname, "Cognome")->required();
    playersAdd->add_option("--name", season.name, "Nome");
    playersAdd->add_option("--code", season.code, "Codice federale (unico)");
    playersAdd->add_option("--email", season.email, "E-mail");
    playersAdd->add_flag("--inactive", season.inactive, "Non attivo");
    CLI::App* playersEdit = addSeasonCommand(
        playersCommand, "edit",
        "Cambia un giocatore, dato il suo numero: solo i dati indicati (--code \"\" o --email \"\" li "
        "tolgono).",
        SeasonAction::PlayersEdit);
    // A positional argument: the number is given without an option name.
    playersEdit->add_option("ID", season.id, "Numero del giocatore (da players list)")->required();
    playersEdit->add_option("--surname", season.newSurname, "Cognome");
    playersEdit->add_option("--name", season.newName, "Nome");
    playersEdit->add_option("--code", season.newCode, "Codice federale (unico)");
    playersEdit->add_option("--email", season.newEmail, "E-mail");
    CLI::Option* editInactive = playersEdit->add_flag("--inactive", season.inactive, "Non più attivo");
    // Giving both --active and --inactive is refused by the parser.
    playersEdit->add_flag("--active", season.active, "Di nuovo attivo")->excludes(editInactive);
    CLI::App* playersImport = addSeasonCommand(
        playersCommand, "import",
        "Importa i giocatori da un file CSV (UTF-8, intestazione cognome,nome,codice,email,attivo): tutti, "
        "oppure, se una riga è sbagliata, nessuno.",
        SeasonAction::PlayersImport);
    playersImport->add_option("FILE", season.file, "File CSV")->required();
    CLI::App* playersExport = addSeasonCommand(
        playersCommand, "export", "Scrive l'anagrafica in un file CSV.", SeasonAction::PlayersExport);
    playersExport->add_option("FILE", season.file, "File CSV da scrivere")->required();
    CLI::App* playersMerge = addSeasonCommand(
        playersCommand, "merge",
        "Unisce due schede della stessa persona: serate e coppie della seconda passano alla prima, poi la "
        "seconda è tolta.",
        SeasonAction::PlayersMerge);
    playersMerge->add_option("--keep", season.kept, "Numero del giocatore che resta")->required();
    playersMerge->add_option("--merge", season.merged, "Numero del giocatore da unire e togliere")
        ->required();

    CLI::App* seasonCommand =
        addCommand("season", "Il campionato del circolo: le serate chiuse e le classifiche.");
    seasonCommand->require_subcommand(1);
    CLI::App* seasonAdd = addSeasonCommand(
        seasonCommand, "add",
        "\"Chiudi Serata\": legge e classifica la serata della cartella e la registra nel campionato (una "
        "cartella registrata di nuovo sostituisce la registrazione precedente); una serata con risultati "
        "mancanti è rifiutata.",
        SeasonAction::SeasonAdd);
    // Required directly, not through folderOption, so even in a session season add needs --folder.
    seasonAdd->add_option("--folder", season.folder, "Cartella del torneo")->required();
    seasonAdd->add_flag("--per-table", season.perTable, perTableText);
    CLI::App* seasonList =
        addSeasonCommand(seasonCommand, "list",
                         "Le serate registrate: data | evento | circolo | movimento | coppie | cartella.",
                         SeasonAction::SeasonList);
    CLI::App* seasonRank = addSeasonCommand(
        seasonCommand, "rank",
        "La classifica del campionato: posizione | nome | serate contate | serate scartate | valore. Di "
        "default la media delle percentuali di tutte le serate.",
        SeasonAction::SeasonRank);
    for (CLI::App* command : {seasonList, seasonRank}) {
        command->add_option("--from", season.from, "Dalla data (2026-09-01 o 01/09/2026)");
        command->add_option("--to", season.to, "Alla data");
        // A start after the end is a usage error, said before the database is opened.
        command->parse_complete_callback([&season] {
            const SeasonPeriod period = seasonPeriod(season.from, season.to);
            if (period.fault == PeriodFault::Reversed)
                throw CLI::ParseError(period.problem, CLI::ExitCodes::ValidationError);
        });
    }
    CLI::Option* best = seasonRank->add_option("--best", season.best, "Media delle migliori N serate")
                            ->check(wholeNumber(1, 1000))
                            ->type_name("N");
    CLI::Option* minimum =
        seasonRank
            ->add_option("--min", season.minimum, "Con la media: serate necessarie per essere classificati")
            ->check(wholeNumber(1, 1000))
            ->type_name("M");
    CLI::Option* sum = seasonRank->add_flag("--sum", season.sum, "Somma delle percentuali");
    CLI::Option* points = seasonRank->add_option(
        "--points", season.points,
        "Punti per piazzamento: i punti del 1°, 2°, 3°... (10,8,6,4); i pari merito si dividono i punti "
        "dei posti che occupano");
    // --sum cannot be given with --best, --min or --points, and --points not with --best or --min;
    // --best with --min is allowed.
    sum->excludes(best)->excludes(minimum)->excludes(points);
    points->excludes(best)->excludes(minimum);
    seasonRank->add_flag(
        "--players", season.byPlayer,
        "Classifica dei giocatori (altrimenti delle coppie): i giocatori dell'anagrafica, o i "
        "nomi della coppia divisi da \" - \"");
    seasonRank->add_option("--pdf", season.pdf, "Scrive anche la classifica stampata in questo file PDF")
        ->type_name("FILE");
    seasonRank
        ->add_option("--html", season.html, "Scrive anche la pagina web della classifica in questo file")
        ->type_name("FILE");

    CLI::App* sessionCommand = nullptr;
    // Only outside a session: a session line cannot start another session, and sessionCommand
    // stays null there.
    if (!inSession) {
        sessionCommand = addCommand(
            "session",
            "Esegue le righe dello standard input una dopo l'altra su un solo stato del programma, come gli "
            "stessi passi nelle finestre: uno dei comandi sopra (senza --folder lavora sulla cartella "
            "corrente) o un passo dell'immissione manuale: grid-open, grid-set TAVOLO BOARD "
            "ns|ew|contract|result|declarer|lead|split VALORE, grid-split TAVOLO BOARD [PUNTI_NS PUNTI_EO] "
            "(un punteggio diviso; senza punti lo toglie), grid-weighted TAVOLO BOARD [PERCENTUALE "
            "PUNTI_NS]... (uno ponderato), grid-save, penalty COPPIA PUNTI|1/4 [MOTIVO] (una "
            "penalità; 0 la toglie), grid-discard (scarta quanto digitato "
            "nella griglia e nella scheda), card-start, card-next [PUNTI], names-load [FILE], names-set "
            "COPPIA NOME, names-save (l'editor dei nomi: names-save scrive le sue righe come sono, come il "
            "suo Salva). Le parole sono separate come le separa una shell. Esce con 0 quando ogni riga è "
            "riuscita.");
    }

    // Any command may meet the folder held by a program on another machine:
    // it is taken only when the director said so.
    bool takeOver = false;
    // A std::function because the lambda calls itself: commands with no subcommands get
    // --take-over, and pdf, players and season are walked down to their leaves.
    std::function<void(CLI::App&)> takeOverOption = [&](CLI::App& parent) {
        for (CLI::App* command : parent.get_subcommands([](CLI::App*) { return true; })) {
            if (command->get_subcommands([](CLI::App*) { return true; }).empty()) {
                command->add_flag(
                    "--take-over", takeOver,
                    "Se la cartella è in uso da un programma su un altro computer, la prende (lo "
                    "annota in Correzioni.txt); senza, il comando non salva nulla");
            } else {
                takeOverOption(*command);
            }
        }
    };
    // Runs after every command is added, since commands added later would miss the flag.
    takeOverOption(app);

    try {
        std::reverse(words.begin(), words.end());  // the parser takes the words last first
        app.parse(words);
    } catch (const CLI::ParseError& error) {
        // app.exit prints the help, the version or failureText's message and returns CLI11's
        // status; help and version give 0, and every other failure is turned into 2.
        const int status = app.exit(error);
        return status == 0 ? 0 : 2;
    }
    // Set only after a parse that succeeded, so the permissions are in place before any command
    // runs and hold only for this call.
    program.ui.allowMovingAside(yes);
    program.ui.allowTakingOver(takeOver);
    // The session check comes first, before the single commands are tried.
    if (sessionCommand != nullptr && *sessionCommand) return runSession(std::cin, program);
    if (*generateCommand) return runGenerate(program, generate);
    if (*checkCommand) return runCheck(program, checkFolder, checkPerTable);
    if (*playCommand) return runPlay(program, play);
    if (*verifyCommand) {
        // File mode is set from --per-table before the check, for the results read with --results.
        setFileMode(*program.t, verifyPerTable);
        return runVerify(program, verifyFolder, verifyResults);
    }
    if (*rankCommand) return runRank(program, rank);
    if (*statusCommand) return runStatus(program, status);
    if (*restoreCommand) return runRestore(program, restoreFolder);
    if (*eveningCommand) return runEveningSettings(program, eveningSettings);
    if (*handsCommand) return runHands(program, hands);
    if (*watchCommand) return runWatch(program, status, watchHtml);
    if (*resultsCommand) return runResults(program, rank, output);
    if (*htmlCommand) return runHtml(program, rank, htmlOutput);
    if (*exportCommand) return runExport(program, rank, exportFormat == "pbn");
    if (*scorecardsCommand)
        return runMovementReport(program, reportGenerate, MovementReport::Scorecards, output);
    if (*centreCardsCommand) {
        return runMovementReport(program, reportGenerate, MovementReport::CentreCards, output);
    }
    if (*demoCommand) return runDemo(program, demo);
    // Reached only when no earlier command ran.
    for (const auto& command : seasonActions) {
        if (*command.first) return runSeason(program, command.second, season);
    }
    if (*pdfRanking) return runPdf(program, PrintedReport::Ranking, pdfRank, pdfGenerate, pdfOutput);
    if (*pdfScorecards) return runPdf(program, PrintedReport::Scorecards, pdfRank, pdfGenerate, pdfOutput);
    if (*pdfHands) return runPdf(program, PrintedReport::Hands, pdfRank, pdfGenerate, pdfOutput);
    // No command recognised gives 2, the same status as a parsing failure.
    return 2;
}

}  // namespace tavolario::cli
