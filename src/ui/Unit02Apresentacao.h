// The splash window: product information in the language of LC.INI, a progress bar the main
// window and the advertising start-up advance, and two links to the maker's web site. It never
// closes itself; the main window closes and destroys it when the bar is full.
#pragma once

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QProgressBar;

namespace zelmora::ui {

struct ProductLabelControls;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    static constexpr int DesignWidth = 390;
    static constexpr int DesignHeight = 260;

    // Creates the window hidden, translated by the language of LC.INI (language only).
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    void PTraduzir(const std::string& code);

    // ProgressBar_Carregar, 0 to 100. A position beyond the range is held at its end.
    int ProgressPosition() const;
    void SetProgressPosition(int position);

private:
    void FormCreate();
    void Image_logoClick();
    void Label_ConviteClick();

    std::unique_ptr<ProductLabelControls> labels_;
    QLabel* Image_logo_Software = nullptr;
    QLabel* Image_logo = nullptr;
    QProgressBar* ProgressBar_Carregar = nullptr;
};

}  // namespace zelmora::ui
