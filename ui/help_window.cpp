// The manual window: the guide from the program's resources.
#include "ui/help_window.h"

#include <QVBoxLayout>

#include "ui/window_keys.h"

// The manual lives in a static library's resources, which must be
// registered by name before they are used.
static void loadManual() {
    Q_INIT_RESOURCE(help);
}

namespace tavolario::ui {

THelp::THelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Tavolario - Manuale");
    closeOnEscape(this);
    resize(720, 640);
    loadManual();
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl("qrc:/help/manuale.html"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

}  // namespace tavolario::ui
