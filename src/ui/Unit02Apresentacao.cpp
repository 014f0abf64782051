/*
 * Builds a frameless window of fixed size that stays on top and shows product labels, two logos
 * and a progress bar. The constructor places everything at fixed positions, then FormCreate reads
 * the language code and PTraduzir fills the labels from it. After that the window only reacts:
 * callers move the bar through SetProgressPosition, and a click on the maker's logo or the
 * invitation label opens the maker's site.
 */
#include "ui/Unit02Apresentacao.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

#include "i18n/LanguageSetting.h"
#include "ui/common/ProductLabelControls.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      labels_(std::make_unique<ProductLabelControls>(this)) {
    SetObjectName(this, "Form2");
    UseCompactFont(this);
    setFixedSize(DesignWidth, DesignHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    Image_logo_Software = Named(new QLabel(this), "Image_logo_Software");
    Image_logo_Software->setPixmap(ProductLogoPixmap());
    Image_logo_Software->setGeometry(2, 2, 198, 60);

    Image_logo = Named(new QLabel(this), "Image_logo");
    Image_logo->setPixmap(MakerLogoPixmap());
    Image_logo->setCursor(Qt::PointingHandCursor);
    Image_logo->setGeometry(248, 216, 136, 40);

    ProgressBar_Carregar = Named(new QProgressBar(this), "ProgressBar_Carregar");
    ProgressBar_Carregar->setRange(0, 100);
    ProgressBar_Carregar->setValue(0);
    ProgressBar_Carregar->setTextVisible(false);
    // Two pixels start outside the window on the left, and -2 + 392 = 390 ends exactly at its
    // right edge.
    ProgressBar_Carregar->setGeometry(-2, 122, 392, 14);

    ProductLabelControls& l = *labels_;
    l.Label_Versao->setGeometry(204, 2, 186, 16);
    l.Label_Ano_Software->setGeometry(204, 16, 186, 16);
    l.Label_Idioma1->setGeometry(204, 29, 186, 16);
    l.Label_Idioma2->setGeometry(204, 43, 186, 16);
    l.Label_Idioma3->setGeometry(204, 56, 186, 16);
    l.Label_Software->setGeometry(2, 72, 388, 16);
    l.Label_Distribuicao->setGeometry(2, 104, 388, 16);
    l.Label_Convite->setGeometry(2, 136, 388, 16);
    l.Label_Direito->setGeometry(2, 160, 388, 16);
    l.Label_Desenvolvedor->setGeometry(2, 184, 388, 16);
    l.Label_Documentacao->setGeometry(2, 200, 390, 16);
    l.Label_Pais->setGeometry(2, 224, 240, 16);
    l.Label_Ano->setGeometry(2, 240, 240, 16);

    OnClick(Image_logo, [this] { Image_logoClick(); });
    OnClick(l.Label_Convite, [this] { Label_ConviteClick(); });
    FormCreate();
    CentreOn(this, nullptr);
}

// Defined here because the header only declares ProductLabelControls, and unique_ptr needs the
// full type to delete it.
TForm2::~TForm2() = default;

void TForm2::FormCreate() { PTraduzir(i18n::ReadLanguageByRuleA()); }

void TForm2::PTraduzir(const std::string& code) {
    const auto language = i18n::LanguageFromCode(code);
    // An unknown code leaves the labels as they were.
    if (!language) return;
    labels_->Show(ProductLabelsOfThisBuild(*language));
}

int TForm2::ProgressPosition() const { return ProgressBar_Carregar->value(); }

void TForm2::SetProgressPosition(int position) {
    // QProgressBar ignores a value outside its range, so without the clamp a step from 95 to 105
    // would leave the bar at 95 instead of filling it.
    ProgressBar_Carregar->setValue(std::clamp(position, ProgressBar_Carregar->minimum(), ProgressBar_Carregar->maximum()));
}

void TForm2::Image_logoClick() { OpenMakerSite(); }

void TForm2::Label_ConviteClick() { OpenMakerSite(); }

}  // namespace zelmora::ui
