#pragma once
// A short video made on the spot (an orange ball crossing a dark field), as
// an uncompressed YUV4MPEG2 file that players read without any codec.
#include <QString>

// Writes `frames` frames of width x height at 10 frames a second; false when the file cannot be written.
bool WriteDemoClip(const QString& fileName, int frames = 20, int width = 160, int height = 90);
