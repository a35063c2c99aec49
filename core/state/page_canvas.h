// The printed page as the reports draw on it: fonts, text at positions in
// printer units (x right, y down from the top-left corner), and page breaks;
// and the print dialog that chooses the printer and the copies.
#pragma once

#include <string>

namespace tavolario {

class PageCanvas {
  public:
    virtual ~PageCanvas() = default;
    // Opens a print job queued under title.
    virtual void beginJob(const std::string& title) = 0;
    // Closes the print job.
    virtual void endJob() = 0;
    // Ends the current page and starts the next.
    virtual void newPage() = 0;
    // Sets the height of the current font.
    virtual void setFontHeight(int height) = 0;
    // Sets the typeface of the current font.
    virtual void setFontName(const std::string& name) = 0;
    // Sets the default character set of the current font.
    virtual void setDefaultCharset() = 0;
    // Returns the height of sample in the current font.
    virtual int textHeight(const std::string& sample) = 0;
    // Returns the width of text in the current font.
    virtual int textWidth(const std::string& text) = 0;
    // Draws text with its top-left corner at (x, y).
    virtual void textOut(int x, int y, const std::string& text) = 0;
    // Returns the y of the last text drawn on the page (0 on a new page).
    virtual int penY() const = 0;
};

// The print dialog and the printer behind it.
class PrintDialog {
  public:
    virtual ~PrintDialog() = default;
    // Shows the print dialog, proposing pdfPath as the file when the person
    // prints to a PDF file; returns the canvas of the chosen printer and
    // sets copies, or returns nullptr when the person cancelled.
    virtual PageCanvas* choosePrinter(int& copies, const std::string& pdfPath) = 0;
};

}  // namespace tavolario
