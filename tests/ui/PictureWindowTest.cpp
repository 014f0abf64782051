// A calculation as a picture from the main window: Copy as image puts both an image and the
// worksheet's text on the clipboard; Export image writes the file the extension names, with the
// dialog's colours and scale.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>

#include "MainWindowTestSupport.h"
#include "base/Cp1252.h"
#include "base/TextLines.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "pages/WorksheetImage.h"

namespace zelmora::ui {
namespace {

using testing_support::ButtonWithText;
using testing_support::MainWindowTest;
using testing_support::OnNextModal;

class PictureWindow : public MainWindowTest {
protected:
    // TypeInto replaces whatever the field holds, so a second call would not append to the first
    // radicand; F5 in the field then starts the calculation.
    void Calculate(const char* radicand) {
        TypeInto(Find<QLineEdit>("Edit_Valor01"), QtFromCp1252(radicand));
        QTest::keyClick(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    }
    // Gets the expected lines straight from the engine, bypassing the window, so the tests have
    // something independent to compare the window's output with.
    static base::Lines Worksheet(const char* radicand) {
        return base::SplitLines(engine::RaizQuadrada(engine::PCFormatNum(radicand)));
    }
};

TEST_F(PictureWindow, CopyAsImagePutsTheImageAndTheTextOnTheClipboard) {
    Calculate("2");
    // Emptied first, so that whatever is found afterwards was put there by the command.
    QApplication::clipboard()->clear();
    Find<QAction>("MI_CopiarImagem")->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    const base::Lines lines = Worksheet("2");
    // Only the size and one corner pixel are compared with this rendering; the size depends on the
    // scale, here 2.0.
    const QImage expected = pages::WorksheetImage(lines, {2.0, pictures::PictureTheme::Light, false});
    EXPECT_EQ(image.size(), expected.size());
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 255, 255, 255));
    QString text;
    // Every line, the last one included, ends in a bare line feed, so the expected text has a
    // trailing newline.
    for (const std::string& line : lines) text += QtFromCp1252(line) + QLatin1Char('\n');
    EXPECT_EQ(data->text(), text);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
}

TEST_F(PictureWindow, ExportImageWritesTheFormatOfTheExtensionInTheDialogsColours) {
    Calculate("39601");
    // trigger() below blocks while the dialog is open, so each answer is armed before the step
    // that opens its window: this one for the export dialog, the next for the file dialog, the
    // innermost for the message after saving.
    OnNextModal([&](QWidget* dialog) {
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("SpinBox_Escala"))->setValue(1.0);
        dialog->findChild<QComboBox*>(QStringLiteral("ComboBox_Cores"))->setCurrentIndex(1);
        OnNextModal([&](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(files, nullptr);
            // Must be armed before Return is pressed, as that key accepts the name and brings up
            // the message.
            OnNextModal(
                [](QWidget* box) { QTest::mouseClick(ButtonWithText(box, QStringLiteral("OK")), Qt::LeftButton); });
            auto* field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            field->setText(QtFromCp1252(Path("w.png")));
            QTest::keyClick(field, Qt::Key_Return);
        });
        QTest::mouseClick(ButtonWithText(dialog, QStringLiteral("Save...")), Qt::LeftButton);
    });
    Find<QAction>("MI_ExportarImagem")->trigger();
    const QImage image(QtFromCp1252(Path("w.png")));
    ASSERT_FALSE(image.isNull());
    // The scale has to match the 1.0 set in the dialog, or the sizes differ.
    const pictures::PictureGeometry g = pictures::GeometryOf(Worksheet("39601"), 1.0);
    EXPECT_EQ(image.size(), QSize(g.width, g.height));
    // The dark corner shows that entry 1 of the colour box reached the file; the light theme gives
    // white there.
    EXPECT_EQ(image.pixel(0, 0), qRgba(0x1E, 0x1E, 0x1E, 255));
}

TEST_F(PictureWindow, ItemsFollowTheLanguage) {
    window->PTraduzir("ES");
    EXPECT_EQ(Find<QAction>("MI_ExportarImagem")->text(), QStringLiteral("Exportar imagen..."));
    window->PTraduzir("PT");
    EXPECT_EQ(Find<QAction>("MI_CopiarImagem")->text(), QStringLiteral("Copiar como imagem"));
}

}  // namespace
}  // namespace zelmora::ui
