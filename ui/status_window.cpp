// The status window: one row per table, one column per round; each cell the
// round's boards with a result over those it plays, coloured green when all
// are in, amber for some, red when none while the table played later, grey
// when not yet due.
#include "ui/status_window.h"

#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

#include "core/commands/live_commands.h"
#include "core/records/row_models.h"
#include "ui/shown_text.h"
#include "ui/window_keys.h"

namespace tavolario::ui {
namespace {

Rgb colourOf(RoundState state) {
    switch (state) {
        case RoundState::Complete:
            return colours::kRoundComplete;
        case RoundState::Partial:
            return colours::kRoundPartial;
        case RoundState::Missing:
            return colours::kRoundMissing;
        case RoundState::NotDue:
        case RoundState::SitOut:
            break;
    }
    return colours::kRoundNotDue;
}

}  // namespace

TStatoSerata::TStatoSerata(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Stato della Serata");
    closeOnEscape(this);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(52);
    StringGrid1->verticalHeader()->setDefaultSectionSize(26);
    LabelConteggi = new QLabel(this);
    LabelConteggi->setObjectName("LabelConteggi");
    QFont large = LabelConteggi->font();
    large.setBold(true);
    large.setPointSize(large.pointSize() + 3);
    LabelConteggi->setFont(large);
    LabelRitardo = new QLabel(this);
    LabelRitardo->setObjectName("LabelRitardo");
    LabelAttesa = new QLabel(this);
    LabelAttesa->setObjectName("LabelAttesa");
    LabelAttesa->setStyleSheet("color: #8a5a00;");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(LabelConteggi);
    layout->addWidget(LabelRitardo);
    layout->addWidget(LabelAttesa);
    resize(520, 420);
}

void TStatoSerata::showStatus(const EveningStatus& status, const std::string& pending) {
    StringGrid1->clear();
    StringGrid1->setRowCount(status.tables);
    const bool times = !status.lastSent.empty();
    StringGrid1->setColumnCount(status.rounds + (times ? 1 : 0));
    QStringList rounds, tables;
    for (int round = 1; round <= status.rounds; ++round)
        rounds << QString("Turno %1").arg(round);
    if (times) rounds << "Ultimo risultato";
    for (int table = 1; table <= status.tables; ++table)
        tables << QString("Tavolo %1").arg(table);
    StringGrid1->setHorizontalHeaderLabels(rounds);
    StringGrid1->setVerticalHeaderLabels(tables);
    for (int table = 0; table < status.tables; ++table) {
        for (int round = 0; round < status.rounds; ++round) {
            const StatusCell& cell = status.cells[table][round];
            auto* item =
                new QTableWidgetItem(cell.state == RoundState::SitOut ? QString("Riposo")
                                     : cell.due == 0                  ? QString()
                                                     : QString("%1/%2").arg(cell.done).arg(cell.due));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(shownColour(colourOf(cell.state)));
            if (cell.state == RoundState::Missing)
                item->setToolTip("Nessun risultato, ma il tavolo ha giocato dopo");
            StringGrid1->setItem(table, round, item);
        }
        if (times) {
            auto* item = new QTableWidgetItem(shownText(status.lastSent[static_cast<size_t>(table)]));
            item->setTextAlignment(Qt::AlignCenter);
            StringGrid1->setItem(table, status.rounds, item);
        }
    }
    StringGrid1->resizeColumnsToContents();
    // As large as the grid, within the screen; beyond, it scrolls.
    int width = StringGrid1->verticalHeader()->sizeHint().width() + 2 * StringGrid1->frameWidth() + 40;
    for (int column = 0; column < StringGrid1->columnCount(); ++column)
        width += StringGrid1->columnWidth(column);
    const int height = StringGrid1->horizontalHeader()->sizeHint().height() + status.tables * 26 + 150;
    QSize size(std::max(width, 420), std::max(height, 260));
    if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize());
    resize(size);
    QString counts = shownText(tavolario::countsText(status));
    if (status.currentRound > 0) counts += QString("   ·   turno %1").arg(status.currentRound);
    if (status.complete() && status.expected > 0) counts += "   ·   serata completa";
    LabelConteggi->setText(counts);
    QString late;
    for (const int table : status.lateTables)
        late += (late.isEmpty() ? "Tavoli indietro: " : ", ") + QString::number(table);
    LabelRitardo->setText(late);
    LabelRitardo->setVisible(!late.isEmpty());
    LabelAttesa->setText(pending.empty() ? QString() : "In attesa: " + shownText(pending));
    LabelAttesa->setVisible(!pending.empty());
    show();
    raise();
}

}  // namespace tavolario::ui
