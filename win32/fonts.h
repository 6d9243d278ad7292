// The window's faces and fonts: the first face of the design's list that the system has, never
// one the font mapper picks, at a row's size for the window's density.
#pragma once

#include <windows.h>

#include <string>

// The first of form::Faces that the system lists under that name; the first of the list where
// it lists none of them.
[[nodiscard]] std::wstring ChooseFace();

// A regular Japanese font of the face at `points` for `dpi` dots per inch; the caller owns it.
[[nodiscard]] HFONT MakeFont(const std::wstring &face, double points, int dpi);
