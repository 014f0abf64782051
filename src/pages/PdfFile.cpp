#include "pages/PdfFile.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>

#include <cctype>

#include "document/CalculationDocument.h"
#include "base/TextLines.h"
#include "pages/PageText.h"

namespace zelmora::pages {
namespace {

constexpr qreal MarginMillimetres = 15;
constexpr int PdfResolution = 600;

// The date every PDF written with PdfDate::Fixed records: D:20000101000000.
constexpr char FixedDateDigits[] = "20000101000000";

// Qt writes the date once, as "/CreationDate (D:YYYYMMDDHHmmSS...)"; digits of the same count
// keep every offset of the file valid.
void fixCreationDate(QByteArray& pdf) {
    const QByteArray marker = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(marker);
    // Without the marker the bytes stay as they are.
    if (at < 0) return;
    const qsizetype start = at + marker.size();
    // Overwrites digits in place and stops after 14, at the first other character or at the end of
    // the data. What follows, such as a time zone, is left as Qt wrote it.
    for (qsizetype i = 0; i < 14 && start + i < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[start + i])); ++i)
        pdf[start + i] = FixedDateDigits[i];
}

}  // namespace

QPageSize::PageSizeId PageSizeOf(base::Paper paper) {
    return paper == base::Paper::Letter ? QPageSize::Letter : QPageSize::A4;
}

void PreparePages(QPagedPaintDevice& device, std::optional<base::Paper> paper) {
    device.setPageSize(QPageSize(PageSizeOf(paper.value_or(base::PaperOfLocale("")))));
    const QMarginsF margins(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres);
    device.setPageMargins(margins, QPageLayout::Millimeter);
}

QByteArray PdfBytes(const std::string& documentTitle, const std::function<int(QPagedPaintDevice&)>& paint, PdfDate date,
                    std::optional<base::Paper> paper) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer's life before the buffer is read, as the PDF is
        // completed only when the writer is done.
        QPdfWriter writer(&pdf);
        writer.setResolution(PdfResolution);
        writer.setCreator(PageString(document::DocumentDialogTitle));
        writer.setTitle(PageString(documentTitle));
        PreparePages(writer, paper);
        paint(writer);
    }
    QByteArray bytes = pdf.buffer();
    if (date == PdfDate::Fixed) fixCreationDate(bytes);
    return bytes;
}

void WritePdf(const std::string& path, const std::string& documentTitle,
              const std::function<int(QPagedPaintDevice&)>& paint, PdfDate date, std::optional<base::Paper> paper) {
    // Rendered whole first, then handed to the program's one writer, so that a PDF meets the
    // same rules for links, devices, pipes, owners and sync errors as every other file.
    const QByteArray bytes = PdfBytes(documentTitle, paint, date, paper);
    base::WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace zelmora::pages
