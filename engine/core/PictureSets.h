#pragma once

namespace engine {

/// A set of the pictures that a resource root may hold: in `folder` (empty for the plain set), drawn at `scale`
/// pixels a point. Files without pictures in them exist once, in the plain set.
struct PictureSet {
    const char* folder;
    float scale;
};

inline constexpr PictureSet kPlainPictures{"", 1.0f};
inline constexpr PictureSet kMiddlePictures{"1.5x", 1.5f};
inline constexpr PictureSet kDensePictures{"2x", 2.0f};

/// The set that fits a screen showing `pixelsPerPoint` pixels a point: the least dense one that is enlarged by
/// at most a quarter there (plain up to 1.25, 1.5x up to 1.875, the dense one beyond). Where a denser set is
/// taken it is shrunk at most to 1.25 / 1.5 of its pixels, so it stays sharp.
PictureSet PictureSetFor(float pixelsPerPoint);

/// Files are looked up in that set first, falling back to the plain one name by name.
void UsePictureSet(const PictureSet& set);

} // namespace engine
