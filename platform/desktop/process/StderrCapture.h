#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform::desktop {

/// Catches what is written to the process's standard error while it lives (libraries that print their own
/// complaints, such as the audio drivers, and the programs they start). Lines() hands the text back.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    /// Ends the capture (if still on) and returns the caught lines, empty ones left out.
    std::vector<std::string> Lines();

private:
    void Stop();

    int m_saved = -1;
    std::FILE* m_file = nullptr;
};

} // namespace platform::desktop
