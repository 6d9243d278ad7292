// The window's faces and fonts: the first face of the design's list that the system has, never
// one the font mapper picks, at a row's size for the window's density.
#pragma once

#include <windows.h>

#include <string>

// The first of form::Faces that the system lists under that name; empty where it lists none of
// them.
[[nodiscard]] std::wstring ChooseFace();

// A regular font at `points` for `dpi` dots per inch; the caller owns it. Of the face, in its
// Japanese character set; without a face, of the system's message font, which draws the
// system's own language whatever is installed (naming a face that is missing would let the
// font mapper pick any, even one that draws nothing in a text box).
[[nodiscard]] HFONT MakeFont(const std::wstring &face, double points, int dpi);
