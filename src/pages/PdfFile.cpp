#include "pages/PdfFile.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

#include "document/CalculationDocument.h"
#include "i18n/TextLines.h"
#include "pages/PageText.h"

namespace zelmora::pages {
namespace {

constexpr qreal MarginMillimetres = 15;
constexpr int PdfResolution = 600;

[[noreturn]] void fail(const std::string& path, const QString& reason) {
    throw i18n::FileError(path + ": " + reason.toStdString());
}

}  // namespace

QPageSize::PageSizeId PaperOf(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::MetricSystem ? QPageSize::A4 : QPageSize::Letter;
}

void PreparePages(QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(PaperOf(QLocale::system())));
    const QMarginsF margins(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres);
    device.setPageMargins(margins, QPageLayout::Millimeter);
}

void WritePdf(const std::string& path, const std::string& documentTitle,
              const std::function<int(QPagedPaintDevice&)>& paint) {
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly)) fail(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setCreator(PageString(document::DocumentDialogTitle));
        writer.setTitle(PageString(documentTitle));
        PreparePages(writer);
        paint(writer);
    }
    if (!file.commit()) fail(path, file.errorString());
}

}  // namespace zelmora::pages
