// The printed page on a Qt paint device (a printer or a PDF file): the
// reports' printer units are the device's dots, at 360 dots per inch over
// the whole sheet, and the layouts' font names map to installed fonts.
#pragma once

#include <QBuffer>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string>

#include "core/state/page_canvas.h"

namespace tavolario::ui {

// The resolution the reports' coordinates are made for.
inline constexpr int kPrinterDotsPerInch = 360;

class PainterCanvas : public PageCanvas {
  public:
    // Draws on device, which must already have its resolution and page size set.
    explicit PainterCanvas(QPagedPaintDevice& device) : device_(device) {}
    void beginJob(const std::string& title) override;
    void endJob() override;
    void newPage() override;
    void setFontHeight(int height) override;
    void setFontName(const std::string& name) override;
    void setDefaultCharset() override {}
    int textHeight(const std::string& sample) override;
    int textWidth(const std::string& text) override;
    void textOut(int x, int y, const std::string& text) override;
    int penY() const override { return penY_; }
    // Returns true when the job could be started on the device.
    bool started() const { return painter_.isActive(); }

  private:
    void applyFont();
    void fitHeight();

    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    int height_ = 50;  // the character cell height the layout asked for
    int penY_ = 0;
};

// A print dialog that always chooses one copy on an A4 PDF document held in
// memory, at 360 dots per inch over the whole sheet.
class PdfPrinter : public PrintDialog {
  public:
    PdfPrinter();
    PageCanvas* choosePrinter(int& copies, const std::string& pdfPath) override;
    // The PDF's bytes, once the report has been printed.
    std::string bytes() const;

  private:
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace tavolario::ui
