#pragma once

#include "colourpainters.h"
#include "engine/colourmodel.h"
#include "engine/pickermode.h"
#include "localisation/colourpickertexts.h"

#include <QDialog>
#include <QLineF>

#include <array>
#include <cstdint>
#include <optional>

class ColourSurface;
class Prompts;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ClickableLabel;

// The colour picker: one new colour chosen in a colour box and a strip in six modes, or typed
// as hue, saturation and brightness, red, green and blue or hexadecimal digits. The owner
// shows it modally with pickColour(); OK hands the new colour back (a colour that came in as
// a system colour and was not changed goes back unchanged); Cancel and the close box hand
// nothing back.
class frmColourPicker final : public QDialog {
    Q_OBJECT
public:
    frmColourPicker(Prompts &prompts, QWidget *owner);

    // Loads the window for the colour, in the owner's current language, and runs it.
    std::optional<uint32_t> pickColour(uint32_t colour, int languageIndex);

    // The steps pickColour() runs, for a caller that shows the window itself.
    void Form_Load(uint32_t pickedColour, int languageIndex);
    // The colour OK handed back since the last Form_Load; nullopt before OK.
    std::optional<uint32_t> acceptedColour() const { return m_acceptedColour; }

    void ApplyLanguage(int languageIndex);

    // The window's state, read by its tests.
    uint32_t newColour() const { return m_newColour; }
    uint32_t oldColour() const { return m_oldColour; }
    const ColourModel::Hsb &model() const { return m_hsb; }
    PickerMode mode() const { return m_mode; }
    QPoint markerCentre() const { return m_marker; }
    bool markerPlaced() const { return m_markerPlaced; }
    const std::array<QLineF, 6> &stripMarkers() const { return m_stripMarkers; }
    const ColourPickerTexts &texts() const { return m_texts; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void done(int result) override;

private:
    void createControls();
    void placeControls();
    void connectControls();

    // The model and the boxes.
    uint32_t HSLToRGB(int hue, int saturation, int brightness, bool updateTextBoxes);
    void RGBToHSB(uint32_t colour);
    void SplitlblNewColorToRGBboxes();
    void NudgeHueValue(int direction);
    void takeColour(uint32_t colour);
    void takeNewSwatchColour();
    void setNewColour(uint32_t colour);
    void setBoxText(int index, const QString &text);
    void showRangeMessage(const QString &text);
    void showBoxEntry(int index, const ColourModel::BoxEntry &entry, const QString &message);
    uint32_t colourOfComponentBoxes();
    PickerState state() const;

    // Handlers.
    void Command1_Click();
    void cmdCancel_Click();
    void Text1_LostFocus(int index);
    void hueBoxLeft();
    void percentBoxLeft(int index);
    void componentBoxLeft();
    void txtHexColor_LostFocus();
    void lblNewColor_Click();
    void lblOldColor_Click();
    void lblComplementaryColor_Click();
    void picThinBox_KeyDown(int keyCode);
    void objOption_Click(int index);
    void picBigBox_MouseDown(QPoint position);
    void picBigBox_MouseMove(QPoint position);
    void picBigBox_MouseUp(QPoint position);
    void picThinBox_MouseDown(QPoint position);
    void picThinBox_MouseMove(QPoint position);
    void picThinBox_MouseUp(QPoint position);

    // Painting.
    void picBigBox_Colorize();
    void markerAndRepaint();
    void PaintStrip();
    void PaintMarker(QPoint centre);
    void boxPick(QPoint position);
    void boxReaction(QPoint position);
    void PositionStripMarkers();
    void MoveStripMarkers(double row);

    Prompts &m_prompts;

    ColourSurface *picBigBox = nullptr;
    ColourSurface *lblThinContainer = nullptr;
    ColourSurface *picThinBox = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdCancel = nullptr;
    ClickableLabel *lblComplementaryColor = nullptr;
    ClickableLabel *lblNewColor = nullptr;
    ClickableLabel *lblOldColor = nullptr;
    QFrame *lblContainer = nullptr;
    std::array<QRadioButton *, PickerModeCount> objOption{};
    std::array<QLineEdit *, PickerModeCount> Text1{};
    std::array<QLabel *, 3> lblSuffix{};
    QLabel *Label1 = nullptr;
    QLineEdit *txtHexColor = nullptr;

    ColourModel::Hsb m_hsb; // intColorAngle, bteSaturation, bteBrightness
    ColourValue::Rgb m_components; // sngRed, sngGreen, sngBlue
    uint32_t m_newColour = 0; // lblNewColor
    uint32_t m_oldColour = 0; // lblOldColor
    PickerMode m_mode = PickerMode::Hue;
    ColourPickerTexts m_texts;
    std::optional<uint32_t> m_acceptedColour;

    QPoint m_marker; // intMarkerX, intMarkerY
    bool m_mouseDown = false;
    bool m_markerSaved = false;
    bool m_markerPlaced = false;
    MarkerBackground m_underMarker;
    std::array<QLineF, 6> m_stripMarkers;

    // A box is checked once per edit when it loses the focus: Text1_0..5, then txtHexColor.
    std::array<bool, PickerModeCount + 1> m_boxEdited{};
    bool m_closing = false;
};
