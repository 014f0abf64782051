// The program's start: the main window and one hidden instance of each other window. The
// hidden ones run their creation code (reading LC.INI, CONFIG.INI and the help topics) once at
// start and are never shown; every command opens a fresh instance of its own. They are made
// right after the main window's first painting, so that they do not hold up its first showing.
#pragma once

#include <memory>

namespace zelmora::ui {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

struct ProgramWindows {
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm3> Form3;
    std::unique_ptr<TForm4> Form4;
    std::unique_ptr<TForm5> Form5;
    std::unique_ptr<TForm6> Form6;

private:
    void createHiddenWindows();
};

}  // namespace zelmora::ui
