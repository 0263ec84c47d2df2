#pragma once
// The WLAN API's types; its functions are looked up at run time (wlan_client.h).
#include <windows.h>
#include <wlanapi.h>

#include <cstdint>

#include "platform/extra_system_info.h"

namespace ostrel {

// One interface as the samplers take it. connection is its current
// connection's attributes, or null when the query was refused (not
// connected); rssiDbm the signal the driver reports, or null. The signal comes
// from the RSSI where the driver gives one, else from the signal quality,
// which the API defines as a straight line from -100 dBm (0) to -50 dBm (100).
// The bit rate is the transmit rate, as on Linux. What is not known is not a number.
WifiReading WifiReadingFrom(uint32_t ifIndex, const WLAN_CONNECTION_ATTRIBUTES* connection,
                            const LONG* rssiDbm);

}  // namespace ostrel
