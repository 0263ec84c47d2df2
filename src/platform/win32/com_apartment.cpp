#include "platform/win32/com_apartment.h"

#include <windows.h>
#include <objbase.h>

namespace ostrel {

ComApartment::ComApartment() {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // S_FALSE: already initialised in this model, and counted once more.
    owned_ = SUCCEEDED(result);
    ready_ = owned_ || result == RPC_E_CHANGED_MODE;
}

ComApartment::~ComApartment() {
    if (owned_) CoUninitialize();
}

}  // namespace ostrel
