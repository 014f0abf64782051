// The paper of the printed documents and their PDF files. A4, or Letter where the locale
// measures in inches; the same margins on the printer and in the PDF.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>

#include <functional>
#include <string>

namespace zelmora::pages {

QPageSize::PageSizeId PaperOf(const QLocale& locale);

// The paper of the system's locale and the margins, set on a printer or PDF writer.
void PreparePages(QPagedPaintDevice& device);

// The creation date a PDF records: the moment it is written, or a fixed one for files that must
// come out byte for byte the same when made again (the exercise sheets of one seed).
enum class PdfDate { Now, Fixed };

// Writes a PDF through paint, replacing the file only when complete. Throws base::FileError.
void WritePdf(const std::string& path, const std::string& documentTitle,
              const std::function<int(QPagedPaintDevice&)>& paint, PdfDate date = PdfDate::Now);

}  // namespace zelmora::pages
