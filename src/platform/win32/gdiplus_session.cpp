#include "platform/win32/gdiplus_session.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

namespace ostrel {

bool EnsureGdiplus() {
    // Started once; never shut down, since static objects of other units may
    // still hold GDI+ objects while the process exits.
    static const bool started = [] {
        Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    return started;
}

}  // namespace ostrel
