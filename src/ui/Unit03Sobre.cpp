/*
 * Builds a resizable window with product labels, the licence text in a read-only memo and a close
 * button. The constructor creates the controls at their design bounds, wires the clicks and then
 * has FormCreate fill in the texts for the language that was read. Each resize passes through the
 * anchors, which lay the controls out again. The close button does not close the window itself but
 * sets a mark for other code to act on.
 */
#include "ui/Unit03Sobre.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "i18n/LanguageSetting.h"
#include "ui/common/EscapeKey.h"
#include "ui/common/ProductLabelControls.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

namespace {

constexpr Qt::Edges topLeft = Qt::TopEdge | Qt::LeftEdge;
constexpr Qt::Edges topLeftRight = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge;
constexpr Qt::Edges topRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges leftRightBottom = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges allEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;

// Lucida Console where it is installed, otherwise a common fixed-pitch font.
QFont licenceFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono"),
                      QStringLiteral("Courier New"), QStringLiteral("monospace")});
    // If none of the families is installed, the hint and the fixed pitch steer Qt to another
    // monospaced font, so text laid out in columns stays aligned.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(14);
    return font;
}

}  // namespace

// The anchors get the same design size the window is resized to, so the rectangles in
// createControls fit from the start. createControls must come before the connections and
// FormCreate, which use the button and labels it sets up.
TForm3::TForm3(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, Qt::Window),
      anchors_(this, QSize(DesignWidth, DesignHeight)),
      labels_(std::make_unique<ProductLabelControls>(this)) {
    SetObjectName(this, "Form3");
    UseCompactFont(this);
    resize(DesignWidth, DesignHeight);
    setMinimumSize(DesignWidth, DesignHeight);
    createControls();
    connect(Button_Fechar, &QPushButton::clicked, this, &TForm3::Button_FecharClick);
    EscapeClicks(this, Button_Fechar);
    OnClick(Image_logo, [this] { Image_logoClick(); });
    OnClick(labels_->Label_Convite, [this] { Label_ConviteClick(); });
    FormCreate();
    Memo_Licensa->setFocus();
}

TForm3::~TForm3() = default;

void TForm3::createControls() {
    ControlAnchors& place = anchors_;
    ProductLabelControls& l = *labels_;

    Image_logo_Software = Named(new QLabel(this), "Image_logo_Software");
    Image_logo_Software->setPixmap(ProductLogoPixmap());
    place.Place(Image_logo_Software, QRect(2, 2, 198, 60), topLeft);

    place.Place(l.Label_Versao, QRect(204, 2, 242, 16), topLeftRight);
    place.Place(l.Label_Ano_Software, QRect(204, 16, 242, 16), topLeftRight);
    // The three language labels end at 204 + 186 = 390, just short of the country and year labels
    // that start at 392 on the same rows. These stretch while those move with the right edge, so
    // the gap stays.
    place.Place(l.Label_Idioma1, QRect(204, 29, 186, 16), topLeftRight);
    place.Place(l.Label_Idioma2, QRect(204, 43, 186, 16), topLeftRight);
    place.Place(l.Label_Idioma3, QRect(204, 56, 186, 16), topLeftRight);

    Image_logo = Named(new QLabel(this), "Image_logo");
    Image_logo->setPixmap(MakerLogoPixmap());
    Image_logo->setCursor(Qt::PointingHandCursor);
    place.Place(Image_logo, QRect(448, 2, 136, 40), topRight);

    l.Label_Pais->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place.Place(l.Label_Pais, QRect(392, 43, 192, 16), topRight);
    l.Label_Ano->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place.Place(l.Label_Ano, QRect(392, 56, 192, 16), topRight);
    place.Place(l.Label_Software, QRect(2, 72, 582, 16), topLeftRight);
    place.Place(l.Label_Distribuicao, QRect(2, 88, 582, 16), topLeftRight);

    Panel1 = Named(new QFrame(this), "Panel1");
    // Without the automatic fill the frame would not paint the green set in its palette.
    Panel1->setAutoFillBackground(true);
    QPalette darkGreen = Panel1->palette();
    darkGreen.setColor(QPalette::Window, QColor(0, 64, 0));
    Panel1->setPalette(darkGreen);
    // Starts 16 pixels outside the window, so the left end of the bar is never seen.
    place.Place(Panel1, QRect(-16, 104, 603, 9), topLeftRight);

    place.Place(l.Label_Convite, QRect(2, 112, 582, 16), topLeftRight);

    Label_Licensa = Named(new QLabel(this), "Label_Licensa");
    MakeBold(Label_Licensa);
    place.Place(Label_Licensa, QRect(2, 128, 577, 16), topLeftRight);

    Memo_Licensa = Named(new QPlainTextEdit(this), "Memo_Licensa");
    Memo_Licensa->setReadOnly(true);
    // Keeps the licence's own line breaks; lines wider than the memo are reached with the
    // horizontal scroll bar.
    Memo_Licensa->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Licensa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Licensa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Licensa->setFont(licenceFont());
    // Paper and text colour are set together: with white paper alone, a dark system theme could
    // leave light text on it.
    QPalette memoColours = Memo_Licensa->palette();
    memoColours.setColor(QPalette::Base, Qt::white);
    memoColours.setColor(QPalette::Text, Qt::black);
    Memo_Licensa->setPalette(memoColours);
    // The only control held by all four edges, so it takes the extra height while the rows below
    // it move with the bottom edge.
    place.Place(Memo_Licensa, QRect(2, 144, 579, 192), allEdges);

    for (QLabel* control : {l.Label_Direito, l.Label_Desenvolvedor, l.Label_Documentacao}) {
        control->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    place.Place(l.Label_Direito, QRect(196, 342, 388, 16), leftRightBottom);
    place.Place(l.Label_Desenvolvedor, QRect(196, 358, 388, 16), leftRightBottom);
    place.Place(l.Label_Documentacao, QRect(194, 374, 390, 16), leftRightBottom);

    Button_Fechar = Named(new QPushButton(this), "Button_Fechar");
    MakeBold(Button_Fechar);
    place.Place(Button_Fechar, QRect(2, 358, 67, 29), Qt::LeftEdge | Qt::BottomEdge);
}

void TForm3::FormCreate() { PTraduzir(i18n::ReadLanguageByRuleA()); }

void TForm3::PTraduzir(const std::string& code) {
    const auto language = i18n::LanguageFromCode(code);
    // With an unknown code nothing is changed, neither captions nor licence.
    if (!language) return;
    const i18n::AboutTexts texts = AboutTextsOfThisBuild(*language);
    labels_->Show(texts.labels);
    Label_Licensa->setText(QtFromCp1252(texts.Label_Licensa));
    Button_Fechar->setText(QtFromCp1252(texts.Button_Fechar));
    // The licence text does not depend on the language; only the labels and captions above do.
    Memo_Licensa->setPlainText(MultiLineText(LicenseTextOfThisBuild()));
}

void TForm3::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Apply works from the size the window has now, so it is called on each resize event.
    anchors_.Apply();
}

// Only sets the mark; the window stays open until the code that reads it closes it. Escape comes
// here too, as EscapeClicks ties that key to the button.
void TForm3::Button_FecharClick() { closeMark_ = true; }

void TForm3::Image_logoClick() { OpenMakerSite(); }

void TForm3::Label_ConviteClick() { OpenMakerSite(); }

}  // namespace zelmora::ui
