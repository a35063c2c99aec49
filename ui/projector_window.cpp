// The projector: black ground, white type sized to the screen, a row per
// pair (position, pair, names, percentage), pages turned by a timer.
#include "ui/projector_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "core/commands/evening_settings_commands.h"
#include "core/commands/result_commands.h"
#include "core/state/display_text.h"
#include "ui/shown_text.h"
#include "ui/window_keys.h"

namespace tavolario::ui {
TProiezione::TProiezione(const Tournament& t, QWidget* parent) : QWidget(parent, Qt::Window), t_(t) {
    setWindowTitle("Proiezione");
    setObjectName("Proiezione");
    closeOnEscape(this);
    setStyleSheet("QWidget#Proiezione { background: black; } QLabel { color: white; }");
    setAttribute(Qt::WA_StyledBackground, true);
    LabelClub = new QLabel(this);
    LabelClub->setObjectName("LabelClub");
    LabelClub->setAlignment(Qt::AlignCenter);
    LabelTitolo = new QLabel(this);
    LabelTitolo->setObjectName("LabelTitolo");
    LabelTitolo->setAlignment(Qt::AlignCenter);
    LabelTitolo->setStyleSheet("color: #ffd966;");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 24, 40, 24);
    layout->addWidget(LabelClub);
    layout->addWidget(LabelTitolo);
    layout->setSpacing(0);
    // The rows are sized from the window's height, never the other way round.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    rowsGrid_ = new QGridLayout();
    rowsGrid_->setHorizontalSpacing(36);
    rowsGrid_->setVerticalSpacing(0);
    rowsGrid_->setColumnStretch(2, 1);
    layout->addLayout(rowsGrid_);
    layout->addStretch(1);
    // What the penalty and the notes mean, under the rows.
    LabelNote = new QLabel(this);
    LabelNote->setObjectName("LabelNote");
    LabelNote->setStyleSheet("color: #bbbbbb;");
    LabelNote->setWordWrap(true);
    LabelNote->hide();
    layout->addWidget(LabelNote);
    connect(&turn_, &QTimer::timeout, this, [this] { nextPage(); });
    resize(1280, 720);
}

void TProiezione::showOnScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        const int chosen = t_.live.screen >= 0 && t_.live.screen < screens.size()
                               ? t_.live.screen
                               : static_cast<int>(screens.size()) - 1;
        setGeometry(screens[chosen]->geometry());
    }
    showFullScreen();
    raise();
}

int TProiezione::pages() const {
    const int perPage = std::max(t_.live.rowsPerPage, 1);
    const int rows = std::max(static_cast<int>(rows_.size()) - 1, 0);
    return std::max((rows + perPage - 1) / perPage, 1);
}

void TProiezione::showRanking(const EveningStatus& status) {
    rows_ = t_.rankingRows;
    page_ = 0;
    // What the penalty and the notes mean, under the rows of every page.
    QString words;
    for (const std::string& line : rankingFootnoteLines(t_))
        words += (words.isEmpty() ? "" : "\n") + shownText(line);
    LabelNote->setText(words);
    LabelNote->setVisible(!words.isEmpty());
    // The club as set for the projector, else the event's own heading.
    const std::string club = t_.live.clubName.empty() ? eventHeadingOf(t_) : t_.live.clubName;
    LabelClub->setText(shownText(club));
    LabelClub->setVisible(!club.empty());
    // The heading says whether the ranking is provisional, with the round and the counts.
    LabelTitolo->setText(
        shownText(status.complete() && status.expected > 0 ? std::string(kFinalTitle) : t_.rankingHeading));
    turn_.start(std::max(t_.live.secondsPerPage, 2) * 1000);
    showPage();
}

void TProiezione::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!rows_.empty()) showPage();
}

void TProiezione::nextPage() {
    page_ = (page_ + 1) % pages();
    showPage();
}

// The rows of a page share the screen's height below the headings: the club
// a row high, the title three quarters of one. The type is as large as a row
// allows, and narrower when the names would not fit the width.
void TProiezione::showPage() {
    const int perPage = std::max(t_.live.rowsPerPage, 1);
    const QMargins margins = layout()->contentsMargins();
    const int free = std::max(height() - margins.top() - margins.bottom(), 100);
    const int headingQuarters = (LabelClub->isVisibleTo(this) ? 4 : 0) + 3;
    // The lines that say what the penalty and the notes mean, under the
    // rows, half a row each.
    const int noteLines =
        LabelNote->isVisibleTo(this) ? static_cast<int>(LabelNote->text().count('\n')) + 1 : 0;
    const int rowHeight = std::max(free * 4 / (4 * perPage + headingQuarters + 2 * noteLines), 12);
    QFont rowFont = font();
    rowFont.setPixelSize(std::max(rowHeight * 62 / 100, 10));
    QFont titleFont = rowFont;
    titleFont.setBold(true);
    LabelClub->setFont(titleFont);
    LabelClub->setFixedHeight(rowHeight);
    QFont subtitle = rowFont;
    subtitle.setPixelSize(std::max(rowFont.pixelSize() * 3 / 4, 10));
    LabelTitolo->setFont(subtitle);
    LabelTitolo->setFixedHeight(rowHeight * 3 / 4);
    for (int row = 0; row < std::max(perPage, rowsGrid_->rowCount()); ++row)
        rowsGrid_->setRowMinimumHeight(row, row < perPage ? rowHeight : 0);
    for (QLabel* label : rowLabels_)
        delete label;
    rowLabels_.clear();
    // Position, pair and names, and the percentage: nothing of any board.
    const size_t first = 1 + static_cast<size_t>(page_ * perPage);
    int gridRow = 0;
    for (size_t row = first; row < rows_.size() && row < first + static_cast<size_t>(perPage);
         ++row, ++gridRow) {
        const RankingRow& r = rows_[row];
        // A list's title row (two winners) has no place: its title alone.
        const bool listTitle = trimmed(r[0]).empty();
        // A place two pairs share reads "2=".
        const bool shared = !listTitle && ((row > 1 && rows_[row - 1][0] == r[0]) ||
                                           (row + 1 < rows_.size() && rows_[row + 1][0] == r[0]));
        // The penalty and the note, as every ranking shows them, when a pair has one.
        std::vector<std::pair<std::string, size_t>> cells{
            {listTitle ? "" : trimmed(r[0]) + (shared ? "=" : "."), 0},
            {trimmed(r[1]), 1},
            {trimmed(r[2]), 2},
            {listTitle ? "" : trimmed(r[4]) + " %", 4}};
        for (const size_t extra : shownRankingColumns(rows_)) {
            if (extra >= kRankingPenalty) cells.emplace_back(trimmed(r[extra]), extra);
        }
        for (size_t column = 0; column < cells.size(); ++column) {
            const size_t kind = cells[column].second;
            auto* label = new QLabel(this);
            QFont cellFont = listTitle ? titleFont : rowFont;
            if (kind == kRankingNote) cellFont.setPixelSize(std::max(rowFont.pixelSize() * 2 / 3, 12));
            label->setFont(cellFont);
            label->setTextFormat(Qt::PlainText);
            label->setText(shownText(cells[column].first));
            label->setAlignment(kind == 2 || kind == kRankingNote ? Qt::AlignLeft | Qt::AlignVCenter
                                                                  : Qt::AlignRight | Qt::AlignVCenter);
            if (kind == kRankingPenalty) label->setStyleSheet("color: #ff8080;");
            rowsGrid_->addWidget(label, gridRow, static_cast<int>(column));
            rowLabels_.push_back(label);
        }
        cellsPerRow_ = cells.size();
    }
    QFont footFont = rowFont;
    footFont.setPixelSize(std::max(rowFont.pixelSize() * 2 / 3, 12));
    LabelNote->setFont(footFont);
    LabelNote->setFixedHeight(noteLines * rowHeight / 2);
    if (pages() > 1)
        LabelTitolo->setText(LabelTitolo->text().section("  (", 0, 0) +
                             QString("  (pagina %1 di %2)").arg(page_ + 1).arg(pages()));
}

std::vector<QString> TProiezione::rowTexts() const {
    std::vector<QString> texts;
    const size_t cells = std::max<size_t>(cellsPerRow_, 1);
    for (size_t k = 0; k + cells - 1 < rowLabels_.size(); k += cells) {
        QString row = rowLabels_[k]->text();
        for (size_t c = 1; c < cells; ++c)
            row += " " + rowLabels_[k + c]->text();
        texts.push_back(row.trimmed());
    }
    return texts;
}

}  // namespace tavolario::ui
