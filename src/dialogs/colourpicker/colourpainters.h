#pragma once

#include "engine/colourmodel.h"
#include "engine/pickermode.h"

#include <QImage>
#include <QPoint>

#include <array>

// What the colour picker paints into the persistent images of its box (256 x 256) and its
// strip (20 x 256), written row by row. Images are QImage::Format_RGB32.

QImage newSurfaceImage(int width, int height);

// 0x00BBGGRR as an image pixel, and back.
QRgb pixelOf(uint32_t colour);
uint32_t colourOfPixel(QRgb pixel);

void paintColourBox(QImage &box, PickerMode mode, const PickerState &state);
void paintStrip(QImage &strip, PickerMode mode, const PickerState &state);

// The 11 x 11 box pixels around the marker centre, saved so the marker can be taken away.
struct MarkerBackground {
    static constexpr int Size = 11;
    std::array<QRgb, Size * Size> pixels{};
};

// Pixels outside the box are neither read nor written.
void sampleMarkerBackground(const QImage &box, QPoint centre, MarkerBackground &saved);
void eraseMarker(QImage &box, QPoint centre, const MarkerBackground &saved);
// A ring of radius 5 around the centre: white, or every pixel under it inverted.
void paintMarker(QImage &box, QPoint centre, ColourModel::MarkerStyle style);
