#include "platform/win32/gdiplus_font_provider.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// The program's own names, not the wide-or-narrow Win32 macros.
#undef CreateFont

#include <memory>
#include <vector>

#include "platform/win32/gdiplus_session.h"
#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

INT StyleOf(int style) {
    INT result = Gdiplus::FontStyleRegular;
    if ((style & kFontBold) != 0) result |= Gdiplus::FontStyleBold;
    if ((style & kFontItalic) != 0) result |= Gdiplus::FontStyleItalic;
    if ((style & kFontUnderline) != 0) result |= Gdiplus::FontStyleUnderline;
    return result;
}

std::string FamilyName(const Gdiplus::FontFamily& family) {
    WCHAR name[LF_FACESIZE] = {};
    if (family.GetFamilyName(name) != Gdiplus::Ok) return std::string();
    return Utf8FromWide(name);
}

// The face dialogs and message boxes use on this system, which every install
// has; then the sans-serif faces a system without one most likely holds.
std::vector<std::wstring> FallbackFaces() {
    std::vector<std::wstring> faces;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0] != L'\0') {
        faces.emplace_back(metrics.lfMessageFont.lfFaceName);
    }
    for (const wchar_t* face : {L"Segoe UI", L"Tahoma", L"Arial", L"Liberation Sans", L"DejaVu Sans"}) {
        faces.emplace_back(face);
    }
    return faces;
}

// The first installed family of `faces`, or null.
std::unique_ptr<Gdiplus::FontFamily> FirstInstalled(const std::vector<std::wstring>& faces) {
    for (const std::wstring& face : faces) {
        auto family = std::make_unique<Gdiplus::FontFamily>(face.c_str());
        if (family->GetLastStatus() == Gdiplus::Ok && family->IsAvailable()) return family;
    }
    return nullptr;
}

}  // namespace

GdiplusFont::GdiplusFont(std::unique_ptr<Gdiplus::Font> font) : font_(std::move(font)) {}
GdiplusFont::~GdiplusFont() = default;

FontCreation GdiplusFontProvider::CreateFont(const std::string& face, float emSizePoints,
                                             int style) {
    FontCreation result;
    if (!EnsureGdiplus() || Blank(face)) {
        result.status = FontStatus::FontFamilyNotFound;
        return result;
    }
    if (!(emSizePoints > 0)) {
        result.status = FontStatus::InvalidParameter;
        return result;
    }
    const std::wstring wideFace = WideFromUtf8(face);
    std::unique_ptr<Gdiplus::FontFamily> family = FirstInstalled({wideFace});
    result.match = FontFaceMatch::Named;
    if (!family) {
        // Text is never left out while any font exists.
        family = FirstInstalled(FallbackFaces());
        result.match = FontFaceMatch::Closest;
        if (!family) {
            result.status = FontStatus::FontFamilyNotFound;
            return result;
        }
    }
    const int dpi = ScreenDpi() > 0 ? ScreenDpi() : kGdiplusCanvasDpi;
    const float size = emSizePoints * static_cast<float>(dpi) / kGdiplusCanvasDpi;
    auto font = std::make_unique<Gdiplus::Font>(family.get(), size, StyleOf(style), Gdiplus::UnitPoint);
    if (font->GetLastStatus() != Gdiplus::Ok) {
        result.status = FontStatus::FontFamilyNotFound;
        return result;
    }
    result.usedFace = FamilyName(*family);
    result.font = std::make_unique<GdiplusFont>(std::move(font));
    result.status = FontStatus::Ok;
    return result;
}

int GdiplusFontProvider::ScreenDpi() {
    if (fixedDpi_ > 0) return fixedDpi_;
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return 0;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 0;
}

}  // namespace ostrel
