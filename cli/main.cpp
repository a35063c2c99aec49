// tavolario-cli: the command-line front end that runs every step of a
// tournament on the same core as the windows.
#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace {

void addGenerateOptions(CLI::App& command, tavolario::cli::GenerateOptions& o) {
    command.add_option("--kind", o.kind, "Movement kind: \"Mitchell\", \"Howell std\" or \"Howell 234\"")->required();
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
        "Read the IN files and the OUT files of the file mode as \"Classifica per MP\" would, without scoring, "
        "and print every result: table,line,board,ns,ew,dealer,contract,result,declarer,lead,score, then the "
        "call codes of its auction.");
    checkCommand->add_option("--folder", checkFolder, "Tournament folder")->required();
    checkCommand->add_flag("--per-table", checkPerTable, "Read OUT_T files (default: OUT_ files per pair)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : 2;
    }
    if (*generateCommand) return tavolario::cli::runGenerate(generate);
    if (*checkCommand) return tavolario::cli::runCheck(checkFolder, checkPerTable);
    return 2;
}
