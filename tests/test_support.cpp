// Shared helpers of the tests.
#include "test_support.h"

#include <fstream>
#include <iterator>
#include <random>

#include "core/commands/setup_commands.h"
#include "core/state/setup_rules.h"

namespace tavolario::testing {

Evening& editEvening(Tournament& t) {
    // Copies the shared evening into a new object and points t at it. Whoever still holds the old
    // pointer keeps the old values while the test edits the copy.
    auto next = std::make_shared<Evening>(*t.evening);
    t.evening = next;
    return *next;
}

std::unique_ptr<Tournament> freshTournament() {
    auto t = std::make_unique<Tournament>();
    startUp(*t, "/gare");
    return t;
}

ScratchFolder::ScratchFolder() {
    std::random_device device;
    // A random_device number in the name makes a clash between folders of separate tests unlikely.
    // create_directories does not fail when the folder already exists.
    path_ = std::filesystem::temp_directory_path() / ("tavolario-test-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps CR LF bytes exactly. A missing file leaves the stream unopened, so the
    // iterators meet at once and the result is empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const std::filesystem::path& path, const std::string& bytes) {
    // trunc drops any earlier content before the bytes are written.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void copyFixture(const std::string& name, const ScratchFolder& folder) {
    // Fixtures are read from the source tree named by the TAVOLARIO_SOURCE_DIR macro.
    // directory_iterator is not recursive and throws when the fixture folder does not exist.
    const auto source = std::filesystem::path(TAVOLARIO_SOURCE_DIR) / "tests/fixtures" / name;
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

void setUp(Tournament& t, const std::string& kind, const std::string& tables,
           const std::string& boardsPerRound, const std::string& rounds) {
    // Each field is set and its rule run in this order, because each rule rewrites the fields
    // after it. The kind sets the tables, and the tables set boards and rounds. Setting all the
    // fields first would let a later rule overwrite an earlier value.
    t.setup.movementKind = kind;
    ComboTorneoChange(t.setup);
    t.setup.tables = tables;
    ComboTavChange(t.setup);
    t.setup.boardsPerRound = boardsPerRound;
    ComboBxTChange(t.setup);
    if (!rounds.empty()) writeRoundsField(t.setup, rounds);
}

}  // namespace tavolario::testing
