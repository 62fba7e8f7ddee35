// Writes a Cairo image surface as PNG, deflated as hard as libdeflate goes. The resource sets, written under a
// PngWriting, are palette files where that keeps the picture and makes the file smaller (PngEncoding.h says which);
// the pages for artists and the home-screen icons stay full colour: the icon's large dark glow banded in 256 colours
// though libimagequant scored it above its minimum.
#pragma once

#include "PngEncoding.h"
#include "WorkerQueue.h"

#include <cairo.h>

#include <string>

namespace assetgen {

/// While one lives, writePng stores pictures its way and encodes them on its threads, each file from its own
/// pixels alone: the bytes are the same whatever the number of threads.
class PngWriting {
public:
    PngWriting(PngColours colours, int threads);
    ~PngWriting();
    PngWriting(const PngWriting&) = delete;
    PngWriting& operator=(const PngWriting&) = delete;

    /// Waits for every picture handed over; throws std::runtime_error naming the first file that failed.
    void finish();

    /// One thread for each core, up to eight.
    static int threadsForThisMachine();

private:
    friend void writePng(cairo_surface_t* surface, const std::string& path);
    PngColours m_colours;
    WorkerQueue m_queue;
};

/// Full colour unless a PngWriting lives. Throws std::runtime_error naming the file on failure; with a
/// PngWriting alive, perhaps only at its finish().
void writePng(cairo_surface_t* surface, const std::string& path);

} // namespace assetgen
