// The words of one command, from the program's arguments or from a line of
// a session, parsed and run on the program's state.
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "core/commands/setup_commands.h"
#include "session.h"

namespace tavolario::cli {
namespace {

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

void addGenerateOptions(CLI::App& command, GenerateOptions& o) {
    command.add_option("--kind", o.kind, "Movement kind: \"Mitchell\", \"Howell std\" or \"Howell 234\"")
        ->required();
    command.add_option("--tables", o.tables, "Number of tables")->required();
    command.add_option("--boards-per-round", o.boardsPerRound, "Boards per round")->required();
    command.add_option("--rounds", o.rounds, "Rounds (\"Howell std\" only; the others set their own)");
    command.add_flag("--extend-rounds", o.extendRounds,
                     "Add a round of 3 boards to the 3-table \"Howell std\" of 4 rounds and 2 boards");
    command.add_flag("--show-table", o.showTable, "Print the boards-by-round summary of a \"Howell std\"");
    command.add_flag("--per-table", o.perTable, "File mode per table (default: per pair)");
    addEveningOptions(command, o.evening);
}

}  // namespace

int runWords(std::vector<std::string> words, Program& program, bool inSession) {
    CLI::App app{
        "Tavolario: duplicate bridge pairs tournaments from the movement to the ranking.\n"
        "Messages go to standard error as \"CAPTION: text\"."};
    app.require_subcommand(1);
    // In a session a command without --folder works on the current folder.
    const auto folderOption = [inSession](CLI::Option* option) {
        if (!inSession) option->required();
    };

    GenerateOptions generate;
    CLI::App* generateCommand = app.add_subcommand(
        "generate",
        "Generate a movement (\"Genera Torneo\"). With --folder the IN files are saved there; without it the "
        "per-table IN lines are printed on standard output.");
    addGenerateOptions(*generateCommand, generate);
    generateCommand->add_option("--folder", generate.folder, "Tournament folder to save the IN files into");

    std::optional<std::string> checkFolder;
    bool checkPerTable = false;
    CLI::App* checkCommand = app.add_subcommand(
        "check",
        "Read the IN files and the OUT files of the file mode as \"Classifica per MP\" would, without "
        "scoring, "
        "and print every result: table,line,board,ns,ew,dealer,contract,result,declarer,lead,score, then the "
        "call codes of its auction.");
    folderOption(checkCommand->add_option("--folder", checkFolder, "Tournament folder"));
    checkCommand->add_flag("--per-table", checkPerTable, "Read OUT_T files (default: OUT_ files per pair)");

    std::optional<std::string> verifyFolder;
    CLI::App* verifyCommand = app.add_subcommand(
        "verify",
        "Check the movement of the IN files before play: one line per problem (a pair at two tables in a "
        "round, a board played twice by a pair, pairs meeting twice in a Howell, boards played unevenly, "
        "tables with a different number of lines, pairs that never play), or \"Movimento corretto\".");
    folderOption(verifyCommand->add_option("--folder", verifyFolder, "Tournament folder"));
    bool verifyResults = false;
    verifyCommand->add_flag(
        "--results", verifyResults,
        "Check the played results instead: one line per score that differs from its "
        "contract, or \"Punteggi corretti\" (OUT files of the file mode: add --per-table)");
    bool verifyPerTable = false;
    verifyCommand->add_flag("--per-table", verifyPerTable, "With --results: read OUT_T files");

    PlayOptions play;
    CLI::App* playCommand = app.add_subcommand(
        "play",
        "Stand in for the table terminals: play every board of the IN files and write the OUT files.");
    folderOption(playCommand->add_option("--folder", play.folder, "Tournament folder"));
    playCommand->add_option("--seed", play.seed, "Seed of the played results (same seed, same results)");
    playCommand->add_option("--deal", play.deal,
                            "Deal random hands with this seed (Smazzate.pbn) and play what they allow");
    playCommand->add_flag("--per-table", play.perTable, "Write OUT_T files (default: OUT_ files per pair)");
    playCommand->add_flag("--names", play.names, "Also write a Coppie.txt of sample names");
    playCommand
        ->add_option("--rounds", play.rounds, "Play only the first K rounds (an evening still in play)")
        ->check(CLI::PositiveNumber);
    playCommand
        ->add_option("--pace", play.pace,
                     "Seconds a round takes: each table writes its results one round at a time, "
                     "some tables a little quicker, some slower")
        ->check(CLI::PositiveNumber);

    RankOptions rank;
    CLI::App* rankCommand = app.add_subcommand(
        "rank",
        "\"Classifica per MP\" (or \"Classifica per Voti\" with --voti): the ranking rows on standard "
        "output, columns separated by \" | \".");
    auto addRankOptions = [&rank, &folderOption](CLI::App& command) {
        folderOption(command.add_option("--folder", rank.folder, "Tournament folder"));
        command.add_flag("--per-table", rank.perTable, "Read OUT_T files (default: OUT_ files per pair)");
        command.add_flag("--no-neuberg", rank.noNeuberg, "Matchpoints without the Neuberg adjustment");
    };
    addRankOptions(*rankCommand);
    rankCommand->add_flag("--voti", rank.voti, "Rank by Voti");
    rankCommand->add_flag("--provisional", rank.provisional,
                          "\"Classifica provvisoria\": rank on the results received so far");

    HandsOptions hands;
    CLI::App* handsCommand = app.add_subcommand(
        "hands",
        "The hands: import a dealing machine's PBN file (--pbn, kept as Smazzate.pbn), analyse every deal "
        "double dummy (cached in Smazzate-analisi.pbn), and print for each board one line per declarer "
        "BOARD,SEAT,NT,S,H,D,C with the tricks, then BOARD,par,CONTRACT,SIDE,SCORE (score from "
        "North-South).");
    folderOption(handsCommand->add_option("--folder", hands.folder, "Tournament folder"));
    handsCommand->add_option("--pbn", hands.pbn, "PBN file of the deals to import");
    handsCommand->add_flag("--per-table", hands.perTable, "Read OUT_T files (default: OUT_ files per pair)");

    EveningSettingsOptions eveningSettings;
    CLI::App* eveningCommand = app.add_subcommand(
        "evening",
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
    CLI::App* statusCommand = app.add_subcommand(
        "status",
        "\"Stato della Serata\": where play stands at every table, round by round (done/due, ! when missing "
        "while the table played later, . when not yet due), and the counts. Exit 0 when every result is in, "
        "3 while some are missing.");
    folderOption(statusCommand->add_option("--folder", status.folder, "Tournament folder"));
    statusCommand->add_flag("--per-table", status.perTable,
                            "Read OUT_T files (default: OUT_ files per pair)");
    std::optional<std::string> watchHtml;
    CLI::App* watchCommand = app.add_subcommand(
        "watch",
        "Follow the evening: a line per change with the counts and the provisional top of the ranking; ends "
        "when every result is in, or on Ctrl-C.");
    folderOption(watchCommand->add_option("--folder", status.folder, "Tournament folder"));
    watchCommand->add_flag("--per-table", status.perTable, "Read OUT_T files (default: OUT_ files per pair)");
    watchCommand->add_option("--html", watchHtml, "Write the results page there after each change");

    std::string output;
    CLI::App* resultsCommand = app.add_subcommand(
        "results", "\"Classifica per MP\", then the results text file (\"Salva Risultati\").");
    addRankOptions(*resultsCommand);
    resultsCommand->add_option("--output", output, "Results file to write")->required();

    std::string htmlOutput;
    CLI::App* htmlCommand = app.add_subcommand(
        "html",
        "\"Classifica per MP\", then the results page for the club's website (\"Pubblica Risultati\").");
    addRankOptions(*htmlCommand);
    htmlCommand->add_option("--output", htmlOutput, "HTML file to write")->required();

    GenerateOptions reportGenerate;
    CLI::App* scorecardsCommand = app.add_subcommand(
        "scorecards",
        "Generate and save the IN files, then save every pair's scorecard (\"Salva Cartellini\").");
    CLI::App* centreCardsCommand = app.add_subcommand(
        "centre-cards",
        "Generate and save the IN files, then save every table's centre card (\"Salva Centri Tavolo\").");
    for (CLI::App* command : {scorecardsCommand, centreCardsCommand}) {
        addGenerateOptions(*command, reportGenerate);
        folderOption(
            command->add_option("--folder", reportGenerate.folder, "Tournament folder (holds Coppie.txt)"));
        command->add_option("--output", output, "Report file to write")->required();
    }

    CLI::App* pdfCommand =
        app.add_subcommand("pdf", "Draw a printed report into a PDF file, without a display.");
    pdfCommand->require_subcommand(1);
    RankOptions pdfRank;
    std::string pdfOutput;
    CLI::App* pdfRanking = pdfCommand->add_subcommand(
        "ranking", "\"Classifica per MP\", then the printed ranking (\"Stampa Risultati\").");
    folderOption(pdfRanking->add_option("--folder", pdfRank.folder, "Tournament folder"));
    pdfRanking->add_flag("--per-table", pdfRank.perTable, "Read OUT_T files (default: OUT_ files per pair)");
    pdfRanking->add_flag("--no-neuberg", pdfRank.noNeuberg, "Matchpoints without the Neuberg adjustment");
    pdfRanking->add_option("--output", pdfOutput, "PDF file to write")->required();
    CLI::App* pdfHands =
        pdfCommand->add_subcommand("hands", "The hand records (\"Stampa Smazzate\"): six boards to a page.");
    folderOption(pdfHands->add_option("--folder", pdfRank.folder, "Tournament folder (holds Smazzate.pbn)"));
    pdfHands->add_option("--output", pdfOutput, "PDF file to write")->required();
    GenerateOptions pdfGenerate;
    CLI::App* pdfScorecards = pdfCommand->add_subcommand(
        "scorecards", "Generate and save the IN files, then the printed scorecards (\"Stampa Cartellini\").");
    addGenerateOptions(*pdfScorecards, pdfGenerate);
    folderOption(
        pdfScorecards->add_option("--folder", pdfGenerate.folder, "Tournament folder (holds Coppie.txt)"));
    pdfScorecards->add_option("--output", pdfOutput, "PDF file to write")->required();

    DemoOptions demo;
    CLI::App* demoCommand = app.add_subcommand(
        "demo",
        "A whole evening on the start-up defaults: generate, save, play, name, rank, save the reports.");
    demoCommand->add_option("--folder", demo.folder, "Tournament folder (default: a new one under Tornei)");
    demoCommand->add_option("--kind", demo.kind, "Movimento (di default quello di avvio)");
    demoCommand->add_option("--tables", demo.tables, "Tavoli");
    demoCommand->add_option("--boards-per-round", demo.boardsPerRound, "Boards per turno");
    demoCommand->add_option("--rounds", demo.rounds, "Turni (solo \"Howell std\")");
    addEveningOptions(*demoCommand, demo.evening);
    demoCommand->add_flag("--live", demo.live,
                          "Play the evening over time, the tables a round at a time, with where play stands "
                          "and the provisional ranking on the terminal after each change");
    demoCommand->add_option("--pace", demo.pace, "With --live: seconds a round takes (default 6)")
        ->check(CLI::PositiveNumber);

    CLI::App* sessionCommand = nullptr;
    if (!inSession) {
        sessionCommand = app.add_subcommand(
            "session",
            "Run the lines of standard input one after another on one program state, as the same steps in "
            "the windows would: any command above (without --folder it works on the current folder) or a "
            "manual-entry step: grid-open, grid-set TABLE BOARD ns|ew|contract|result|declarer|lead VALUE, "
            "grid-save, grid-discard (drops what the grid and the card hold typed), card-start, "
            "card-next [POINTS], names-load [FILE], names-set PAIR NAME, names-save (the pair-names editor: "
            "names-save writes its rows as they stand, as the editor's Salva does). Words are split as a "
            "shell splits them. "
            "The status is 0 when every line succeeded.");
    }

    try {
        std::reverse(words.begin(), words.end());  // the parser takes the words last first
        app.parse(words);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : 2;
    }
    if (sessionCommand != nullptr && *sessionCommand) return runSession(std::cin, program);
    if (*generateCommand) return runGenerate(program, generate);
    if (*checkCommand) return runCheck(program, checkFolder, checkPerTable);
    if (*playCommand) return runPlay(program, play);
    if (*verifyCommand) {
        setFileMode(*program.t, verifyPerTable);
        return runVerify(program, verifyFolder, verifyResults);
    }
    if (*rankCommand) return runRank(program, rank);
    if (*statusCommand) return runStatus(program, status);
    if (*eveningCommand) return runEveningSettings(program, eveningSettings);
    if (*handsCommand) return runHands(program, hands);
    if (*watchCommand) return runWatch(program, status, watchHtml);
    if (*resultsCommand) return runResults(program, rank, output);
    if (*htmlCommand) return runHtml(program, rank, htmlOutput);
    if (*scorecardsCommand)
        return runMovementReport(program, reportGenerate, MovementReport::Scorecards, output);
    if (*centreCardsCommand) {
        return runMovementReport(program, reportGenerate, MovementReport::CentreCards, output);
    }
    if (*demoCommand) return runDemo(program, demo);
    if (*pdfRanking) return runPdf(program, PrintedReport::Ranking, pdfRank, pdfGenerate, pdfOutput);
    if (*pdfScorecards) return runPdf(program, PrintedReport::Scorecards, pdfRank, pdfGenerate, pdfOutput);
    if (*pdfHands) return runPdf(program, PrintedReport::Hands, pdfRank, pdfGenerate, pdfOutput);
    return 2;
}

}  // namespace tavolario::cli
