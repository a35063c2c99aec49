// tavolario-cli: the command-line front end that runs every step of a
// tournament on the same core as the windows.
#include <CLI/CLI.hpp>

#include "commands.h"

namespace {

void addGenerateOptions(CLI::App& command, tavolario::cli::GenerateOptions& o) {
    command.add_option("--kind", o.kind, "Movement kind: \"Mitchell\", \"Howell std\" or \"Howell 234\"")
        ->required();
    command.add_option("--tables", o.tables, "Number of tables")->required();
    command.add_option("--boards-per-round", o.boardsPerRound, "Boards per round")->required();
    command.add_option("--rounds", o.rounds, "Rounds (\"Howell std\" only; the others set their own)");
    command.add_flag("--extend-rounds", o.extendRounds,
                     "Add a round of 3 boards to the 3-table \"Howell std\" of 4 rounds and 2 boards");
    command.add_flag("--show-table", o.showTable, "Print the boards-by-round summary of a \"Howell std\"");
    command.add_flag("--per-table", o.perTable, "File mode per table (default: per pair)");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Tavolario: duplicate bridge pairs tournaments from the movement to the ranking.\n"
        "Messages go to standard error as \"CAPTION: text\"."};
    app.require_subcommand(1);

    tavolario::cli::GenerateOptions generate;
    CLI::App* generateCommand = app.add_subcommand(
        "generate",
        "Generate a movement (\"Genera Torneo\"). With --folder the IN files are saved there; without it the "
        "per-table IN lines are printed on standard output.");
    addGenerateOptions(*generateCommand, generate);
    generateCommand->add_option("--folder", generate.folder, "Tournament folder to save the IN files into");

    std::string checkFolder;
    bool checkPerTable = false;
    CLI::App* checkCommand = app.add_subcommand(
        "check",
        "Read the IN files and the OUT files of the file mode as \"Classifica per MP\" would, without "
        "scoring, "
        "and print every result: table,line,board,ns,ew,dealer,contract,result,declarer,lead,score, then the "
        "call codes of its auction.");
    checkCommand->add_option("--folder", checkFolder, "Tournament folder")->required();
    checkCommand->add_flag("--per-table", checkPerTable, "Read OUT_T files (default: OUT_ files per pair)");

    std::string verifyFolder;
    CLI::App* verifyCommand = app.add_subcommand(
        "verify",
        "Check the movement of the IN files before play: one line per problem (a pair at two tables in a "
        "round, a board played twice by a pair, pairs meeting twice in a Howell, boards played unevenly, "
        "tables with a different number of lines, pairs that never play), or \"Movimento corretto\".");
    verifyCommand->add_option("--folder", verifyFolder, "Tournament folder")->required();

    tavolario::cli::PlayOptions play;
    CLI::App* playCommand = app.add_subcommand(
        "play",
        "Stand in for the table terminals: play every board of the IN files and write the OUT files.");
    playCommand->add_option("--folder", play.folder, "Tournament folder")->required();
    playCommand->add_option("--seed", play.seed, "Seed of the played results (same seed, same results)");
    playCommand->add_flag("--per-table", play.perTable, "Write OUT_T files (default: OUT_ files per pair)");
    playCommand->add_flag("--names", play.names, "Also write a Coppie.txt of sample names");

    tavolario::cli::RankOptions rank;
    CLI::App* rankCommand = app.add_subcommand(
        "rank",
        "\"Classifica per MP\" (or \"Classifica per Voti\" with --voti): the ranking rows on standard "
        "output, columns separated by \" | \".");
    auto addRankOptions = [&rank](CLI::App& command) {
        command.add_option("--folder", rank.folder, "Tournament folder")->required();
        command.add_flag("--per-table", rank.perTable, "Read OUT_T files (default: OUT_ files per pair)");
        command.add_flag("--no-neuberg", rank.noNeuberg, "Matchpoints without the Neuberg adjustment");
    };
    addRankOptions(*rankCommand);
    rankCommand->add_flag("--voti", rank.voti, "Rank by Voti");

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

    tavolario::cli::GenerateOptions reportGenerate;
    CLI::App* scorecardsCommand = app.add_subcommand(
        "scorecards",
        "Generate and save the IN files, then save every pair's scorecard (\"Salva Cartellini\").");
    CLI::App* centreCardsCommand = app.add_subcommand(
        "centre-cards",
        "Generate and save the IN files, then save every table's centre card (\"Salva Centri Tavolo\").");
    for (CLI::App* command : {scorecardsCommand, centreCardsCommand}) {
        addGenerateOptions(*command, reportGenerate);
        command->add_option("--folder", reportGenerate.folder, "Tournament folder (holds Coppie.txt)")
            ->required();
        command->add_option("--output", output, "Report file to write")->required();
    }

    CLI::App* pdfCommand =
        app.add_subcommand("pdf", "Draw a printed report into a PDF file, without a display.");
    pdfCommand->require_subcommand(1);
    tavolario::cli::RankOptions pdfRank;
    std::string pdfOutput;
    CLI::App* pdfRanking = pdfCommand->add_subcommand(
        "ranking", "\"Classifica per MP\", then the printed ranking (\"Stampa Risultati\").");
    pdfRanking->add_option("--folder", pdfRank.folder, "Tournament folder")->required();
    pdfRanking->add_flag("--per-table", pdfRank.perTable, "Read OUT_T files (default: OUT_ files per pair)");
    pdfRanking->add_flag("--no-neuberg", pdfRank.noNeuberg, "Matchpoints without the Neuberg adjustment");
    pdfRanking->add_option("--output", pdfOutput, "PDF file to write")->required();
    tavolario::cli::GenerateOptions pdfGenerate;
    CLI::App* pdfScorecards = pdfCommand->add_subcommand(
        "scorecards", "Generate and save the IN files, then the printed scorecards (\"Stampa Cartellini\").");
    addGenerateOptions(*pdfScorecards, pdfGenerate);
    pdfScorecards->add_option("--folder", pdfGenerate.folder, "Tournament folder (holds Coppie.txt)")
        ->required();
    pdfScorecards->add_option("--output", pdfOutput, "PDF file to write")->required();

    std::optional<std::string> demoFolder;
    CLI::App* demoCommand = app.add_subcommand(
        "demo",
        "A whole evening on the start-up defaults: generate, save, play, name, rank, save the reports.");
    demoCommand->add_option("--folder", demoFolder, "Tournament folder (default: a new one under Tornei)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : 2;
    }
    if (*generateCommand) return tavolario::cli::runGenerate(generate);
    if (*checkCommand) return tavolario::cli::runCheck(checkFolder, checkPerTable);
    if (*playCommand) return tavolario::cli::runPlay(play);
    if (*verifyCommand) return tavolario::cli::runVerify(verifyFolder);
    if (*rankCommand) return tavolario::cli::runRank(rank);
    if (*resultsCommand) return tavolario::cli::runResults(rank, output);
    if (*htmlCommand) return tavolario::cli::runHtml(rank, htmlOutput);
    using tavolario::cli::MovementReport;
    if (*scorecardsCommand)
        return tavolario::cli::runMovementReport(reportGenerate, MovementReport::Scorecards, output);
    if (*centreCardsCommand) {
        return tavolario::cli::runMovementReport(reportGenerate, MovementReport::CentreCards, output);
    }
    if (*demoCommand) return tavolario::cli::runDemo(demoFolder);
    using tavolario::cli::PrintedReport;
    if (*pdfRanking) return tavolario::cli::runPdf(PrintedReport::Ranking, pdfRank, pdfGenerate, pdfOutput);
    if (*pdfScorecards)
        return tavolario::cli::runPdf(PrintedReport::Scorecards, pdfRank, pdfGenerate, pdfOutput);
    return 2;
}
