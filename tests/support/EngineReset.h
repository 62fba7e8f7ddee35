#pragma once

// Free of GoogleTest, so that the fuzz targets can use it too.

namespace testsupport {

/// Puts the engine's singletons back as a fresh process has them (no scene, no view, no observers, the device's
/// own clock and language, no search paths or writable folder, no audio back-end, no ads plug-in) and forgets the
/// visible screen, so that each fixture starts from the same engine whatever ran before it.
void ResetEngine();

} // namespace testsupport
