/*
 * Reads the state of the wireless interfaces through functions resolved from wlanapi.dll at run
 * time. Read asks Open for a session, Open asks Load for the library, and both keep what they got
 * for later calls. Each interface then becomes one WifiReading. A failed open or enumeration sets
 * a time before which no new session is tried.
 */
#include "platform/win32/wlan_client.h"

#include <winsock2.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>
#include <netioapi.h>

#include "platform/win32/wlan_readings.h"

namespace ostrel {
namespace {

constexpr ULONGLONG kReopenMs = 60 * 1000;

template <typename Function>
bool Resolve(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return function != nullptr;
}

// Goes from GUID to LUID to index, as there is no direct conversion; 0, which no interface has,
// stands for a failure.
uint32_t IndexOf(const GUID& guid) {
    NET_LUID luid{};
    NET_IFINDEX index = 0;
    if (ConvertInterfaceGuidToLuid(&guid, &luid) != NO_ERROR ||
        ConvertInterfaceLuidToIndex(&luid, &index) != NO_ERROR) {
        return 0;
    }
    return index;
}

}  // namespace

WlanClient::~WlanClient() {
    // The session must be closed first, because close_ points into the library freed next.
    if (client_ != nullptr) close_(client_, nullptr);
    if (library_ != nullptr) FreeLibrary(library_);
}

bool WlanClient::Load() {
    // The library is tried once per object; after a failure library_ stays null and later calls
    // return false at once.
    if (loadTried_) return library_ != nullptr;
    loadTried_ = true;
    // Only from the system folder: a wlanapi.dll beside the program is not ours.
    library_ = LoadLibraryExW(L"wlanapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library_ == nullptr) return false;
    if (!Resolve(library_, "WlanOpenHandle", open_) || !Resolve(library_, "WlanCloseHandle", close_) ||
        !Resolve(library_, "WlanEnumInterfaces", enumerate_) ||
        !Resolve(library_, "WlanQueryInterface", query_) ||
        !Resolve(library_, "WlanFreeMemory", free_)) {
        // A library lacking one function is given up whole, so a non-null library_ means that all
        // five pointers can be called.
        FreeLibrary(library_);
        library_ = nullptr;
        return false;
    }
    return true;
}

bool WlanClient::Open() {
    if (client_ != nullptr) return true;
    if (!Load()) return false;
    const ULONGLONG now = GetTickCount64();
    // After a failure at tick 100000, calls return here until tick 160000; the initial 0 lets the
    // first attempt through.
    if (now < nextOpenMs_) return false;
    DWORD negotiated = 0;
    if (open_(2, nullptr, &negotiated, &client_) != ERROR_SUCCESS) {
        client_ = nullptr;
        nextOpenMs_ = now + kReopenMs;
        return false;
    }
    return true;
}

void WlanClient::ReadInterface(const WLAN_INTERFACE_INFO& info, std::vector<WifiReading>& out) {
    DWORD size = 0;
    void* data = nullptr;
    const WLAN_CONNECTION_ATTRIBUTES* connection = nullptr;
    if (info.isState == wlan_interface_state_connected &&
        query_(client_, &info.InterfaceGuid, wlan_intf_opcode_current_connection, nullptr, &size,
               &data, nullptr) == ERROR_SUCCESS &&
        size >= sizeof(WLAN_CONNECTION_ATTRIBUTES)) {
        connection = static_cast<const WLAN_CONNECTION_ATTRIBUTES*>(data);
    }
    void* rssiData = nullptr;
    DWORD rssiSize = 0;
    const LONG* rssi = nullptr;
    // Signal strength is asked for only when the connection was read, so rssi is never set without
    // connection.
    if (connection != nullptr &&
        query_(client_, &info.InterfaceGuid, wlan_intf_opcode_rssi, nullptr, &rssiSize, &rssiData,
               nullptr) == ERROR_SUCCESS &&
        rssiSize >= sizeof(LONG)) {
        rssi = static_cast<const LONG*>(rssiData);
    }
    // An interface that is not connected is reported too, with null pointers. Both pointers lead
    // into the WLAN buffers, so these are freed only after the reading is made.
    out.push_back(WifiReadingFrom(IndexOf(info.InterfaceGuid), connection, rssi));
    if (rssiData != nullptr) free_(rssiData);
    if (data != nullptr) free_(data);
}

int WlanClient::Read(std::vector<WifiReading>& out) {
    out.clear();
    if (!Open()) return 0;
    WLAN_INTERFACE_INFO_LIST* list = nullptr;
    const DWORD rc = enumerate_(client_, nullptr, &list);
    if (rc != ERROR_SUCCESS) {
        // The service stopped under the session: begin a new one later.
        if (list != nullptr) free_(list);
        // Dropping the session here makes the next Read go through Open again, once the wait is
        // over.
        close_(client_, nullptr);
        client_ = nullptr;
        nextOpenMs_ = GetTickCount64() + kReopenMs;
        return 0;
    }
    for (DWORD i = 0; i < list->dwNumberOfItems; ++i) ReadInterface(list->InterfaceInfo[i], out);
    free_(list);
    return out.empty() ? 0 : 1;
}

}  // namespace ostrel
