// Printing and PDF from the windows: the system's print dialog, the print preview and the save
// dialog of a PDF file (".pdf", asking before it replaces a file). What is printed comes from
// the pages library, the same layout the command-line tool writes.
#pragma once

#include <QPagedPaintDevice>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace zelmora::ui {

// Paints the whole document on the device; gives the number of pages.
using PagePainter = std::function<int(QPagedPaintDevice&)>;

// The print dialog, then the pages on the chosen printer; nothing when cancelled. Both start
// on the paper chosen in File > Paper.
void PrintWithDialog(QWidget* parent, const PagePainter& paint);

// The print preview, from which the user may print.
void ShowPrintPreview(QWidget* parent, const PagePainter& paint);

// A path ending in ".pdf" (added when typed without it), or nothing when the dialog is cancelled
// or the user declines to replace an existing file. Title is cp1252.
std::optional<std::string> ChoosePdfToSave(QWidget* parent, const char* objectName, const std::string& title);

}  // namespace zelmora::ui
