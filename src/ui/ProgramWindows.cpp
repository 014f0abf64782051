/*
 * Creates the main window at once and the five others from a callback, so their pointers stay null
 * until it runs.
 */
#include "ui/ProgramWindows.h"

#include "ui/Unit01Principal.h"
#include "ui/Unit02Apresentacao.h"
#include "ui/Unit03Sobre.h"
#include "ui/Unit04Idioma.h"
#include "ui/Unit05Ajuda.h"
#include "ui/Unit6Config.h"
#include "ui/mainwindow/AfterFirstPaint.h"

namespace zelmora::ui {

ProgramWindows::ProgramWindows() : Form1(std::make_unique<TForm1>()) {
    // The callback uses this object, which must still exist then.
    new AfterFirstPaint(Form1.get(), [this] { createHiddenWindows(); });
}

// In this order; none of them is shown here.
void ProgramWindows::createHiddenWindows() {
    Form2 = std::make_unique<TForm2>();
    Form3 = std::make_unique<TForm3>();
    Form4 = std::make_unique<TForm4>();
    Form5 = std::make_unique<TForm5>();
    Form6 = std::make_unique<TForm6>();
}

// Defaulted here, where the form types are complete, as unique_ptr needs to delete them.
ProgramWindows::~ProgramWindows() = default;

}  // namespace zelmora::ui
