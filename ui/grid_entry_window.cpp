// The grid entry window: "Leggi" reloads the OUT files per table, "Salva"
// stores every row or none, writes the OUT files and makes the ranking again
// when it is shown; closing with typed rows asks whether to save them.
#include "ui/grid_entry_window.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "core/commands/manual_entry.h"
#include "ui/message_boxes.h"
#include "ui/shown_text.h"
#include "ui/split_score_dialog.h"
#include "ui/table_editing.h"
#include "ui/window_keys.h"

namespace tavolario::ui {
namespace {

const int kColumnWidths[kGridColumns] = {45, 32, 32, 32, 58, 62, 62, 34, 34, 50, 120};

}  // namespace

void GridEntryModel::refresh() {
    beginResetModel();
    endResetModel();
}

int GridEntryModel::rowCount(const QModelIndex& parent) const {
    // The listing's heading row is the header, which stays while the rows scroll.
    return parent.isValid() || t_.edit.gridRows.empty() ? 0 : static_cast<int>(t_.edit.gridRows.size()) - 1;
}

int GridEntryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kGridColumns;
}

QVariant GridEntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kGridColumns || t_.edit.gridRows.empty())
        return {};
    if (role == Qt::DisplayRole) return shownText(t_.edit.gridRows[0][static_cast<size_t>(section)]);
    if (role == Qt::BackgroundRole) return shownColour(colours::kGridHeading);
    return {};
}

QVariant GridEntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const size_t row = static_cast<size_t>(index.row()) + 1;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return shownText(t_.edit.gridRows[row][static_cast<size_t>(index.column())]);
        case Qt::BackgroundRole:
            switch (index.column()) {
                case kGridNs:
                    return shownColour(colours::kNsColumn);
                case kGridEw:
                    return shownColour(colours::kEwColumn);
                case kGridNsPoints:
                case kGridEwPoints:
                    if (gridRowScoreDiffers(t_, row)) return shownColour(colours::kScoreDiffers);
                    return shownColour(index.column() == kGridNsPoints ? colours::kNsPoints
                                                                       : colours::kEwPoints);
                default:
                    return {};
            }
        case Qt::ToolTipRole:
            if (gridRowScoreDiffers(t_, row)) return QString("Punteggio diverso dal contratto");
            if (index.column() == kGridSplit)
                return QString(
                    "Punteggio diviso (N/S 620 E/O -170) o ponderato (70% 420 30% 450): "
                    "\"Punteggio diviso/ponderato...\"");
            return {};
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

bool GridEntryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() >= rowCount())
        return false;
    const size_t row = static_cast<size_t>(index.row()) + 1;
    const GridColumn column = static_cast<GridColumn>(index.column());
    const std::string typed = typedText(value.toString());
    if (t_.edit.gridRows[row][column] == typed) return false;
    if (!typeGridCell(t_, row, column, typed)) return false;
    // The row follows what was typed: the points from the contract, or the
    // contract cleared by a pass or an assigned score.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kGridColumns - 1));
    return true;
}

Qt::ItemFlags GridEntryModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Board, table and pairs come from the files; the rest is typed.
    if (index.column() >= kGridNsPoints) flags |= Qt::ItemIsEditable;
    return flags;
}

TImmissione::TImmissione(Tournament& t, Dialogs& ui, std::function<void()> afterSave, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(t), ui_(ui), afterSave_(std::move(afterSave)), model_(t) {
    setWindowTitle("Immissione");
    closeOnEscape(this);
    resize(300, 520);
    auto* ButLeggi = new QPushButton("Leggi", this);
    ButLeggi->setObjectName("ButLeggi");
    auto* ButSalva = new QPushButton("Salva", this);
    ButSalva->setObjectName("ButSalva");
    connect(ButLeggi, &QPushButton::clicked, this, [this] { ButLeggiClick(); });
    connect(ButSalva, &QPushButton::clicked, this, [this] { ButSalvaClick(); });
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(&model_);
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    StringGrid1->horizontalHeader()->setStyleSheet(headerStyle(colours::kGridHeading, "#a0a060"));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The row's menu: its split or weighted score.
    StringGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* splitAction = new QAction("Punteggio diviso/ponderato...", StringGrid1);
    splitAction->setObjectName("PunteggioDiviso1");
    connect(splitAction, &QAction::triggered, this, [this] { ButDivisoClick(); });
    StringGrid1->addAction(splitAction);
    connect(
        StringGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
        [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
            if (hint == QAbstractItemDelegate::SubmitModelCache) editBelow();
        },
        Qt::QueuedConnection);
    auto* ButDiviso = new QPushButton("Punteggio diviso/ponderato...", this);
    ButDiviso->setObjectName("ButDiviso");
    connect(ButDiviso, &QPushButton::clicked, this, [this] { ButDivisoClick(); });
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(ButLeggi);
    buttons->addWidget(ButSalva);
    buttons->addWidget(ButDiviso);
    auto* legend = new QHBoxLayout();
    legend->addWidget(new QLabel("P= tutti passano", this));
    legend->addWidget(new QLabel("R= riposo", this));
    legend->addWidget(new QLabel("A+ A= A-= arbitrale", this));
    legend->addStretch();
    auto* outcomeLegend = new QLabel(
        "Contratto: 4P, 3SA, 2CX (F Q C P SA)   Ris.: = +1 -2   Dich.: N E S O   Attacco: KC, 10P", this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(legend);
    layout->addWidget(outcomeLegend);
    layout->addWidget(StringGrid1);
}

void TImmissione::showRows() {
    model_.refresh();
    // Every heading whole, never narrower than the grid's own columns.
    int width = 0;
    for (int column = 0; column < kGridColumns; ++column) {
        StringGrid1->resizeColumnToContents(column);
        StringGrid1->setColumnWidth(column,
                                    std::max(StringGrid1->columnWidth(column), kColumnWidths[column]));
        width += StringGrid1->columnWidth(column);
    }
    resize(std::max(width + 44, 300), std::max(height(), 560));
    show();
    raise();
}

void TImmissione::followStore() {
    if (isVisible()) model_.refresh();
}

void TImmissione::editBelow() {
    const QModelIndex current = StringGrid1->currentIndex();
    const QModelIndex below = model_.index(current.row() + 1, current.column());
    if (!below.isValid()) return;
    StringGrid1->setCurrentIndex(below);
    StringGrid1->edit(below);
}

void TImmissione::ButLeggiClick() {
    reloadGridEntry(t_, ui_);
    model_.refresh();
}

bool TImmissione::ButSalvaClick() {
    commitOpenEditor(StringGrid1);
    const GridSaveResult saved = saveGridEntry(t_, ui_);
    // Not written (the folder another program's, a file changed since it
    // was read, a full disk): the typed rows stay, still to be saved.
    if (!saved.stored || !saved.written) {
        // The refused row is selected, ready to be typed again.
        if (saved.failedRow > 0) {
            const int row = saved.failedRow - 1;
            const QModelIndex cell = model_.index(row, kGridNsPoints);
            StringGrid1->setCurrentIndex(cell);
            StringGrid1->selectRow(row);
            StringGrid1->scrollTo(cell);
        }
        return false;
    }
    if (afterSave_) afterSave_();
    model_.refresh();  // a new ranking lists the rows again
    return true;
}

bool TImmissione::ButDivisoClick() {
    commitOpenEditor(StringGrid1);
    const QModelIndex current = StringGrid1->currentIndex();
    if (!current.isValid()) {
        ui_.message("Scegliere prima la riga del board e del tavolo", "ATTENZIONE");
        return false;
    }
    const size_t row = static_cast<size_t>(current.row()) + 1;
    TPunteggioDiviso dialog(splitFields(t_, row), this);
    if (dialog.exec() != QDialog::Accepted) return false;
    const bool typed = typeSplitFields(t_, row, dialog.fields(), ui_);
    emit model_.dataChanged(model_.index(current.row(), 0), model_.index(current.row(), kGridColumns - 1));
    return typed;
}

void TImmissione::closeEvent(QCloseEvent* event) {
    commitOpenEditor(StringGrid1);
    // A save that was refused keeps the window open, the refused row selected.
    if (model_.changed() &&
        !settleWindowTyping(
            ui_, gridSaveQuestion(t_), [this] { return ButSalvaClick(); },
            [this] { discardGridTyping(t_); })) {  // the rows go back to the evening as read
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace tavolario::ui
