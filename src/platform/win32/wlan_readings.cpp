#include "platform/win32/wlan_readings.h"

#include <algorithm>
#include <limits>

namespace ostrel {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

WifiReading WifiReadingFrom(uint32_t ifIndex, const WLAN_CONNECTION_ATTRIBUTES* connection,
                            const LONG* rssiDbm) {
    WifiReading reading{ifIndex, {}, kNoValue, kNoValue};
    if (connection == nullptr || connection->isState != wlan_interface_state_connected) {
        return reading;
    }
    const WLAN_ASSOCIATION_ATTRIBUTES& association = connection->wlanAssociationAttributes;
    const DOT11_SSID& ssid = association.dot11Ssid;
    // The network's name is bytes, UTF-8 as far as its owner made it so.
    const ULONG length = std::min<ULONG>(ssid.uSSIDLength, DOT11_SSID_MAX_LENGTH);
    reading.ssid.assign(reinterpret_cast<const char*>(ssid.ucSSID), length);
    // Drivers that give no RSSI answer 0.
    if (rssiDbm != nullptr && *rssiDbm < 0 && *rssiDbm > -150) {
        reading.signalDbm = static_cast<double>(*rssiDbm);
    } else if (association.wlanSignalQuality <= 100) {
        reading.signalDbm = -100.0 + association.wlanSignalQuality / 2.0;
    }
    if (association.ulTxRate != 0) reading.bitRate = association.ulTxRate * 1000.0;  // kbit/s
    return reading;
}

}  // namespace ostrel
