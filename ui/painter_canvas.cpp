// The page canvas on QPainter, and PDF files of the printed reports.
#include "ui/painter_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPdfWriter>

#include "ui/shown_text.h"

namespace tavolario::ui {
namespace {

// Per cent of its natural width at which the monospace face is drawn.
constexpr int kCourierStretch = 52;

// The layouts name "Courier" for their fixed-pitch parts; any other name, and
// the canvas's default, is the proportional font.
QString familyFor(const std::string& name) {
    if (name == "Courier") return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

void PainterCanvas::beginJob(const std::string& title) {
    if (auto* pdf = dynamic_cast<QPdfWriter*>(&device_)) pdf->setTitle(QString::fromStdString(title));
    font_ = QFont(familyFor(""));
    height_ = 50;
    fitHeight();
    penY_ = 0;
    if (painter_.begin(&device_)) applyFont();
}

void PainterCanvas::endJob() {
    if (painter_.isActive()) painter_.end();
}

void PainterCanvas::newPage() {
    device_.newPage();
    penY_ = 0;
}

void PainterCanvas::setFontHeight(int height) {
    height_ = std::max(height, 1);
    fitHeight();
    applyFont();
}

// The layouts give the height of a character cell (ascent and descent), as
// tall as a line of their text; the face is sized so that its cell is that.
void PainterCanvas::fitHeight() {
    font_.setPixelSize(height_);
    const int cell = QFontMetrics(font_, &device_).height();
    if (cell > 0) font_.setPixelSize(std::max(height_ * height_ / cell, 1));
}

void PainterCanvas::setFontName(const std::string& name) {
    font_ = QFont(familyFor(name));
    if (name == "Courier") {
        // The fixed-pitch layouts put the next column (the opponent at x
        // 1000, the right-hand card at x 1400) where characters of about 0.31
        // of the font height end; at its natural width the face would print
        // over them.
        font_.setStyleHint(QFont::Monospace);
        font_.setStretch(kCourierStretch);
    }
    fitHeight();
    applyFont();
}

int PainterCanvas::textHeight(const std::string& sample) {
    return QFontMetrics(font_, &device_).boundingRect(shownText(sample)).height();
}

int PainterCanvas::textWidth(const std::string& text) {
    return QFontMetrics(font_, &device_).horizontalAdvance(shownText(text));
}

void PainterCanvas::textOut(int x, int y, const std::string& text) {
    // A text hands its first line only: the layouts' trailing line feeds
    // move nothing on the page.
    const std::string firstLine = text.substr(0, text.find('\n'));
    if (painter_.isActive()) {
        painter_.drawText(x, y + QFontMetrics(font_, &device_).ascent(), shownText(firstLine));
    }
    penY_ = y;
}

void PainterCanvas::applyFont() {
    if (painter_.isActive()) painter_.setFont(font_);
}

PdfPrinter::PdfPrinter() {
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(kPrinterDotsPerInch);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer_->setCreator("Tavolario V2.2");
    canvas_ = std::make_unique<PainterCanvas>(*writer_);
}

PageCanvas* PdfPrinter::choosePrinter(int& copies, const std::string&) {
    copies = 1;
    return canvas_.get();
}

std::string PdfPrinter::bytes() const {
    return buffer_.data().toStdString();
}

}  // namespace tavolario::ui
