// The pair-names editor: a grid of two columns over the core's editor rows,
// and the buttons that save and load the names.
#include "ui/pair_names_editor.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <QHeaderView>
#include <QVBoxLayout>

#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "ui/message_boxes.h"
#include "ui/shown_text.h"
#include "ui/table_editing.h"
#include "ui/window_keys.h"

namespace tavolario::ui {
namespace {

// Completes the player being typed, the text after the last "-": the first
// player, then, after " - ", the second; the pair written "Rossi Mario -
// Bianchi Anna".
class PartnerCompleter : public QCompleter {
  public:
    using QCompleter::QCompleter;
    // The completer matches only the text after the last dash, trimmed. For "Rossi Mario - Bia" it
    // searches "Bia". With no dash, lastIndexOf gives -1, so mid(0) searches the whole text.
    QStringList splitPath(const QString& path) const override {
        return {path.mid(path.lastIndexOf('-') + 1).trimmed()};
    }
    // The chosen name replaces only the part after the last dash, and the earlier partner is kept
    // with " - " between. For "Rossi Mario - Bia", choosing "Bianchi Anna" gives "Rossi Mario -
    // Bianchi Anna". With no dash the chosen name replaces the text.
    QString pathFromIndex(const QModelIndex& index) const override {
        const QString chosen = QCompleter::pathFromIndex(index);
        const auto* edit = qobject_cast<const QLineEdit*>(widget());
        const int dash = edit != nullptr ? edit->text().lastIndexOf('-') : -1;
        return dash < 0 ? chosen : edit->text().left(dash).trimmed() + " - " + chosen;
    }
};

// The names' editor with the register's players offered; any other text
// typed is kept as typed.
class PairNameDelegate : public QStyledItemDelegate {
  public:
    // offered_ is a reference to the list model that TCoppie owns. The delegate is parented to
    // that window's grid, so the list model outlives it.
    PairNameDelegate(QStringListModel& offered, QObject* parent)
        : QStyledItemDelegate(parent), offered_(offered) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        // With no register names there is no completer, and the cell is a plain line edit. Each
        // editor gets its own completer, parented to the line edit and deleted with it.
        if (line != nullptr && offered_.rowCount() > 0) {
            auto* completer = new PartnerCompleter(&offered_, line);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            // Matching anywhere in the name, ignoring case, lets "anna" find "Bianchi Anna".
            completer->setFilterMode(Qt::MatchContains);
            completer->setCompletionMode(QCompleter::PopupCompletion);
            line->setCompleter(completer);
        }
        return editor;
    }

  private:
    QStringListModel& offered_;
};

}  // namespace

// A full reset, because the core may change both the number and the content of its rows (on load
// or "Input Coppie") without telling the model.
void PairNamesModel::refresh() {
    beginResetModel();
    endResetModel();
}

int PairNamesModel::rowCount(const QModelIndex& parent) const {
    // The rows are read at columns 0 and 1, so every row of pairEditorRows must hold at least two
    // strings.
    return parent.isValid() ? 0 : static_cast<int>(t_.edit.pairEditorRows.size());
}

int PairNamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PairNamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return shownText(t_.edit.pairEditorRows[index.row()][index.column()]);
    // Row 0 and column 0 are the fixed cells. flags() leaves exactly these read-only, and they get
    // the editor's fixed colour.
    if (role == Qt::BackgroundRole && (index.row() == 0 || index.column() == 0))
        return shownColour(colours::kEditorFixed);
    return {};
}

bool PairNamesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Checking flags() restricts writes to column 1 of rows after the first. The cell is always
    // written at column 1 of the core's row, converted back from the shown form by typedText.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    t_.edit.pairEditorRows[index.row()][1] = typedText(value.toString());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags PairNamesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.row() > 0 && index.column() == 1) flags |= Qt::ItemIsEditable;
    return flags;
}

// The model refers to the same tournament, so the grid shows the core's rows directly, with no
// copy to keep in step.
TCoppie::TCoppie(Tournament& t, Dialogs& ui, WindowDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(t), ui_(ui), dialogs_(dialogs), model_(t) {
    setWindowTitle("Coppie");
    closeOnEscape(this);
    resize(320, 480);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(&model_);
    // Only the names column gets the completing delegate, which the grid owns.
    StringGrid1->setItemDelegateForColumn(1, new PairNameDelegate(offered_, StringGrid1));
    StringGrid1->setToolTip("Le coppie dai giocatori dell'anagrafica: \"Rossi Mario - Bianchi Anna\"");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 40);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    auto* ButSave = new QPushButton("Salva", this);
    ButSave->setObjectName("ButSave");
    auto* ButCarica = new QPushButton("Carica", this);
    ButCarica->setObjectName("ButCarica");
    connect(ButSave, &QPushButton::clicked, this, [this] { ButSaveClick(); });
    connect(ButCarica, &QPushButton::clicked, this, [this] { ButCaricaClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(ButSave);
    buttons->addWidget(ButCarica);
    layout->addLayout(buttons);
}

// The register is asked again on each show, so players added since then are offered. With no
// source set, the list is empty and no completer is made.
void TCoppie::showPairs() {
    QStringList names;
    if (registerNames_)
        for (const std::string& name : registerNames_())
            names << shownText(name);
    offered_.setStringList(names);
    model_.refresh();
    show();
    raise();
}

bool TCoppie::ButSaveClick() {
    // A cell still being edited is committed first; otherwise its text would not reach the core's
    // rows before the save.
    commitOpenEditor(StringGrid1);
    return savePairNames(t_, ui_, dialogs_);
}

bool TCoppie::ButCaricaClick() {
    // The grid is refreshed whether or not the load succeeded, so it always shows what the core
    // now holds.
    const bool loaded = loadPairNames(t_, ui_, dialogs_);
    model_.refresh();
    return loaded;
}

void TCoppie::closeEvent(QCloseEvent* event) {
    // Committing first makes a cell still open count as typing before typingOf is asked.
    commitOpenEditor(StringGrid1);
    // Names typed and not saved: asked about, and a save not done keeps the window.
    if (typingOf(t_.edit).pairNames && !settleWindowTyping(
                                           ui_, pairNamesSaveQuestion(t_), [this] { return ButSaveClick(); },
                                           [this] {
                                               // "Non salvare" copies the saved rows back over the
                                               // edited ones.
                                               t_.edit.pairEditorRows = t_.edit.pairEditorSaved;
                                           })) {  // the names as last read or saved
        // Ignoring the event keeps the window open on "Annulla" or after a save that failed.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace tavolario::ui
