// Writes a Cairo image surface as PNG: a palette PNG where that keeps the picture and makes the file smaller
// (PngEncoding.h says which), else full colour, at zlib's highest level.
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

/// Throws std::runtime_error naming the file on failure; with a PngWriting alive, perhaps only at its finish().
void writePng(cairo_surface_t* surface, const std::string& path);

} // namespace assetgen
