// What the grids that take typing share: what is still in a cell's open
// editor goes into its cell before the window saves or closes.
#pragma once

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QTableView>

namespace tavolario::ui {

inline void commitOpenEditor(QTableView* grid) {
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid()) return;
    for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) grid->itemDelegate()->setModelData(editor, grid->model(), current);
    }
}

}  // namespace tavolario::ui
