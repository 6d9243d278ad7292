/*
 * Finds the first face of form::Faces that the screen lists under its name and makes regular fonts
 * at a given size and density. Fonts come from that face in its Japanese character set or, with no
 * face, from the system's message font.
 */
#include "win32/fonts.h"

#include "form/design.h"
#include "win32/utf16.h"

namespace
{

// Returning 0 ends the listing at the first family found; the LPARAM must point to a bool.
int CALLBACK NoteFound(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found)
{
    *reinterpret_cast<bool *>(found) = true;
    return 0; // one is enough
}

bool IsInstalled(HDC dc, const std::wstring &face)
{
    LOGFONTW wanted {};
    wanted.lfCharSet = DEFAULT_CHARSET; // listed under any character set
    // At most LF_FACESIZE - 1 characters are copied, so the zeroed last one ends the name.
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

} // namespace

std::wstring ChooseFace()
{
    // The screen's device context is released after the loop, whether or not a face was found.
    HDC screen = GetDC(nullptr);
    std::wstring chosen;
    for (const std::string_view face : form::Faces) {
        if (IsInstalled(screen, Widen(face))) {
            chosen = Widen(face);
            break;
        }
    }
    ReleaseDC(nullptr, screen);
    return chosen;
}

HFONT MakeFont(const std::wstring &face, double points, int dpi)
{
    LOGFONTW font {};
    if (face.empty()) {
        NONCLIENTMETRICSW metrics {};
        metrics.cbSize = sizeof metrics;
        // Where this fails, the zeroed LOGFONTW is kept and only the fields below are set.
        if (SystemParametersInfoForDpi(
                SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi)))
            font = metrics.lfMessageFont;
        font.lfHeight = -form::PointsToPixels(points, dpi);
        // The message font's weight and style are the system's, so each is reset to plain here.
        font.lfWeight = FW_NORMAL;
        font.lfItalic = font.lfUnderline = font.lfStrikeOut = FALSE;
        return CreateFontIndirectW(&font);
    }
    font.lfHeight = -form::PointsToPixels(points, dpi); // the character height, not the cell's
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}
