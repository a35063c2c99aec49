// The pair-names editor: a grid of two columns over the core's editor rows,
// and the buttons that save and load the names.
#include "ui/pair_names_editor.h"

#include <QCloseEvent>
#include <QLineEdit>

#include <QHeaderView>
#include <QVBoxLayout>

#include "core/commands/entry_commands.h"
#include "core/commands/evening.h"
#include "ui/message_boxes.h"
#include "ui/shown_text.h"
#include "ui/table_editing.h"
#include "ui/window_keys.h"

namespace tavolario::ui {

void PairNamesModel::refresh() {
    beginResetModel();
    endResetModel();
}

int PairNamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(t_.edit.pairEditorRows.size());
}

int PairNamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PairNamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return shownText(t_.edit.pairEditorRows[index.row()][index.column()]);
    if (role == Qt::BackgroundRole && (index.row() == 0 || index.column() == 0))
        return shownColour(colours::kEditorFixed);
    return {};
}

bool PairNamesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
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

TCoppie::TCoppie(Tournament& t, Dialogs& ui, WindowDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), t_(t), ui_(ui), dialogs_(dialogs), model_(t) {
    setWindowTitle("Coppie");
    closeOnEscape(this);
    resize(320, 480);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(&model_);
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

void TCoppie::showPairs() {
    model_.refresh();
    show();
    raise();
}

bool TCoppie::ButSaveClick() {
    commitOpenEditor(StringGrid1);
    return savePairNames(t_, ui_, dialogs_);
}

bool TCoppie::ButCaricaClick() {
    const bool loaded = loadPairNames(t_, ui_, dialogs_);
    model_.refresh();
    return loaded;
}

void TCoppie::closeEvent(QCloseEvent* event) {
    commitOpenEditor(StringGrid1);
    // Names typed and not saved: asked about, and a save not done keeps the window.
    if (typingOf(t_.edit).pairNames && !settleWindowTyping(
                                           ui_, pairNamesSaveQuestion(t_), [this] { return ButSaveClick(); },
                                           [this] {
                                               t_.edit.pairEditorRows = t_.edit.pairEditorSaved;
                                           })) {  // the names as last read or saved
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace tavolario::ui
