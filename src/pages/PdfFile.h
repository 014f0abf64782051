// The paper of the printed documents and their PDF files: A4 or Letter, the one chosen or else
// the one of the locale's LC_PAPER; the same margins on the printer and in the PDF.
#pragma once

#include <QPageSize>
#include <QPagedPaintDevice>

#include <functional>
#include <optional>
#include <string>

#include "base/Paper.h"

namespace zelmora::pages {

QPageSize::PageSizeId PageSizeOf(base::Paper paper);

// The paper (the locale's when none is given) and the margins, set on a printer or PDF writer.
void PreparePages(QPagedPaintDevice& device, std::optional<base::Paper> paper = std::nullopt);

// The creation date a PDF records: the moment it is written, or a fixed one for files that must
// come out byte for byte the same when made again (the exercise sheets of one seed).
enum class PdfDate { Now, Fixed };

// The bytes of a PDF painted through paint.
QByteArray PdfBytes(const std::string& documentTitle, const std::function<int(QPagedPaintDevice&)>& paint,
                    PdfDate date = PdfDate::Now, std::optional<base::Paper> paper = std::nullopt);

// Writes a PDF through paint, replacing the file only when complete. Throws base::FileError.
void WritePdf(const std::string& path, const std::string& documentTitle,
              const std::function<int(QPagedPaintDevice&)>& paint, PdfDate date = PdfDate::Now,
              std::optional<base::Paper> paper = std::nullopt);

}  // namespace zelmora::pages
