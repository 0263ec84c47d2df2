#pragma once
#include <windows.h>
#include <wlanapi.h>

#include <cstdint>
#include <vector>

#include "platform/extra_system_info.h"

namespace ostrel {

// The Wi-Fi interfaces through the WLAN API. wlanapi.dll is loaded when first
// asked for, not linked, so the program starts on systems that lack it (Server
// editions without the wireless feature); while the WLAN service is not
// running, a new session is tried once a minute, not on every reading.
class WlanClient {
public:
    WlanClient() = default;
    ~WlanClient();
    WlanClient(const WlanClient&) = delete;
    WlanClient& operator=(const WlanClient&) = delete;

    // 1 with one reading per wireless interface, or 0 without the API, the
    // service or any wireless interface.
    int Read(std::vector<WifiReading>& out);

private:
    bool Load();
    bool Open();
    void ReadInterface(const WLAN_INTERFACE_INFO& info, std::vector<WifiReading>& out);

    bool loadTried_ = false;
    HMODULE library_ = nullptr;
    decltype(&WlanOpenHandle) open_ = nullptr;
    decltype(&WlanCloseHandle) close_ = nullptr;
    decltype(&WlanEnumInterfaces) enumerate_ = nullptr;
    decltype(&WlanQueryInterface) query_ = nullptr;
    decltype(&WlanFreeMemory) free_ = nullptr;
    HANDLE client_ = nullptr;
    ULONGLONG nextOpenMs_ = 0;
};

}  // namespace ostrel
