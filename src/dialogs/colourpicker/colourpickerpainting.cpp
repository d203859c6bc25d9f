// The colour picker's box and strip: painting for the mode, the markers, the mode switch and
// the mouse.

#include "colourpicker.h"

#include "coloursurface.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

using namespace ColourModel;

namespace {

// A drag can leave the box while the button is down, so positions may lie outside the image: (300,
// -5) becomes (255, 0), a pixel that exists.
QPoint clampedToBox(QPoint position)
{
    return {std::clamp(position.x(), 0, ColourBoxSize - 1),
        std::clamp(position.y(), 0, ColourBoxSize - 1)};
}

int clampedRow(QPoint position)
{
    return std::clamp(position.y(), 0, ColourBoxSize - 1);
}

} // namespace

void frmColourPicker::markerAndRepaint()
{
    PositionStripMarkers();
    picBigBox_Colorize();
}

// Repaints the whole box for the mode, then deals with the marker on the new pixels. A caller that
// wants the marker worked out and drawn anew clears m_markerPlaced first.
void frmColourPicker::picBigBox_Colorize()
{
    QImage &box = picBigBox->image();
    paintColourBox(box, m_mode, state());
    if (m_markerSaved)
        sampleMarkerBackground(box, m_marker, m_underMarker);
    // While the marker is placed a repaint only saves the pixels under it anew.
    if (!m_markerPlaced) {
        m_markerSaved = true;
        m_marker = markerPosition(m_mode, state());
        // Sampled before PaintMarker(), so that m_underMarker holds the bare box and eraseMarker
        // can put it back.
        sampleMarkerBackground(box, m_marker, m_underMarker);
        PaintMarker(m_marker);
        m_markerPlaced = true;
    }
    picBigBox->update();
    picThinBox->update();
}

void frmColourPicker::PaintMarker(QPoint centre)
{
    const MarkerStyle style
        = markerStyle(m_hsb.brightness, state().hueBoxDegrees, m_hsb.saturation);
    paintMarker(picBigBox->image(), centre, style);
    picBigBox->update();
}

void frmColourPicker::PaintStrip()
{
    paintStrip(picThinBox->image(), m_mode, state());
    picThinBox->update();
}

// The mode comes first because the painting and both marker positions depend on it. m_marker is
// set before the box is repainted, since the background of a marker already placed is sampled
// where m_marker points.
void frmColourPicker::objOption_Click(int index)
{
    m_mode = static_cast<PickerMode>(index);
    PaintStrip();
    m_marker = markerPosition(m_mode, state());
    picBigBox_Colorize();
    PositionStripMarkers();
}

void frmColourPicker::PositionStripMarkers()
{
    MoveStripMarkers(stripRow(m_mode, state()));
}

void frmColourPicker::MoveStripMarkers(double row)
{
    const QRect strip = lblThinContainer->geometry();
    const double l = strip.left();
    const double w = strip.width();
    const double y = strip.top() + row;
    m_stripMarkers = {
        QLineF(l - 1, y - 5, l - 1, y + 6), // linTriang1Vert
        QLineF(l, y - 5, l + 6, y + 1), // linTriang1Rising
        QLineF(l, y + 5, l + 6, y - 1), // linTriang1Falling
        QLineF(l + w, y - 5, l + w, y + 6), // linTriang2Vert
        QLineF(l + w - 6, y, l + w, y + 6), // linTriang2Rising
        QLineF(l + w - 6, y, l + w, y - 6), // linTriang2Falling
    };
    // The old row is not remembered, so the full height is repainted; the two extra pixels on each
    // side take in the lines at l - 1 and l + w.
    update(QRect(strip.left() - 2, 0, strip.width() + 4, height()));
}

void frmColourPicker::picBigBox_MouseDown(QPoint position)
{
    if (!m_markerPlaced)
        return;
    m_mouseDown = true;
    // The marker comes off before the pick: in the red, green and blue modes boxReaction() reads
    // the colour from the image and could otherwise pick up a marker pixel.
    if (m_markerSaved)
        eraseMarker(picBigBox->image(), m_marker, m_underMarker);
    const QPoint pixel = clampedToBox(position);
    boxPick(pixel);
    m_marker = pixel;
    sampleMarkerBackground(picBigBox->image(), m_marker, m_underMarker);
    m_markerSaved = true;
    picBigBox->update();
}

void frmColourPicker::picBigBox_MouseMove(QPoint position)
{
    if (m_mouseDown)
        boxPick(clampedToBox(position));
}

void frmColourPicker::picBigBox_MouseUp(QPoint position)
{
    if (!m_markerPlaced)
        return;
    m_mouseDown = false;
    m_marker = clampedToBox(position);
    // The pixels at the final place are saved before the marker covers them, for the next press to
    // restore.
    sampleMarkerBackground(picBigBox->image(), m_marker, m_underMarker);
    PaintMarker(m_marker);
}

// The colour under a box pixel becomes the new colour; the marker is not drawn meanwhile.
void frmColourPicker::boxPick(QPoint pixel)
{
    const int x = pixel.x();
    const int y = pixel.y();
    // The reverse of markerPosition(): y runs down while the values run up, and a column is six
    // hue units wide. In the saturation mode pixel (100, 55) gives hue 600 and brightness 200.
    switch (m_mode) {
    case PickerMode::Hue: HSLToRGB(m_hsb.hue, x, 255 - y, true); break;
    case PickerMode::Saturation:
        HSLToRGB(6 * x, m_hsb.saturation, 255 - y, true);
        PaintStrip();
        break;
    case PickerMode::Brightness:
        HSLToRGB(6 * x, 255 - y, m_hsb.brightness, true);
        PaintStrip();
        break;
    case PickerMode::Red:
    case PickerMode::Green:
    case PickerMode::Blue: boxReaction(pixel); break;
    }
}

// BigBoxOpt3Reaction, BigBoxOpt4Reaction and BigBoxOpt5Reaction.
void frmColourPicker::boxReaction(QPoint pixel)
{
    // Each step feeds the next: the component boxes are split from m_newColour, and both the strip
    // and colourOfComponentBoxes() then read those boxes.
    setNewColour(colourOfPixel(picBigBox->image().pixel(pixel)));
    SplitlblNewColorToRGBboxes();
    PaintStrip();
    RGBToHSB(colourOfComponentBoxes());
}

void frmColourPicker::picThinBox_MouseDown(QPoint position)
{
    m_mouseDown = true;
    picThinBox_MouseMove(position);
}

void frmColourPicker::picThinBox_MouseMove(QPoint position)
{
    if (!m_mouseDown)
        return;
    const int row = clampedRow(position);
    MoveStripMarkers(row);
    // The top row is 255 and the bottom row 0; six times that spans the hues 0..1530, so row 155
    // gives 100, or hue 600.
    const int value = 255 - row;
    switch (m_mode) {
    case PickerMode::Hue: HSLToRGB(value * 6, m_hsb.saturation, m_hsb.brightness, true); break;
    case PickerMode::Saturation: HSLToRGB(m_hsb.hue, value, m_hsb.brightness, true); break;
    case PickerMode::Brightness: HSLToRGB(m_hsb.hue, m_hsb.saturation, value, true); break;
    case PickerMode::Red:
    case PickerMode::Green:
    case PickerMode::Blue: {
        // The mode's number is also its box's index, so Red, 3, writes the red box. This comes
        // before colourOfComponentBoxes(), which reads it back together with the other two.
        const int box = static_cast<int>(m_mode);
        setBoxText(box, QString::number(value));
        const uint32_t colour = colourOfComponentBoxes();
        RGBToHSB(colour);
        setNewColour(colour);
        break;
    }
    }
}

void frmColourPicker::picThinBox_MouseUp(QPoint)
{
    m_mouseDown = false;
    // Dragging on the strip does not repaint the box, so it catches up with the new value here, on
    // release.
    picBigBox_Colorize();
}
