/*
 * Feeds hand-made interface rows from the Windows IP Helper API to the conversion that yields an
 * InterfaceRow, and checks what is copied, translated or cut. SampleRow gives an ordinary Ethernet
 * adapter that is up, and the tests change single fields of it to reach the special cases. A
 * separate table checks how operational states map to the older numbering.
 */
#include "platform/win32/ip_helper_tables.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace ostrel::test {
namespace {

MIB_IF_ROW2 SampleRow() {
    MIB_IF_ROW2 row{};
    row.InterfaceIndex = 7;
    row.Type = IF_TYPE_ETHERNET_CSMACD;
    row.PhysicalAddressLength = 6;
    const unsigned char mac[] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    std::copy(std::begin(mac), std::end(mac), row.PhysicalAddress);
    // "Intel(R) Ethernet 日本 " with its trailing blank
    std::wcscpy(row.Description, L"Intel(R) Ethernet \u65E5\u672C ");
    row.TransmitLinkSpeed = 1'000'000'000;
    row.OperStatus = IfOperStatusUp;
    row.OutOctets = 0x1'0000'0010ull;  // past 2^32
    row.InOctets = 123;
    return row;
}

TEST(IpHelperTables, InterfaceRowTakesTheFieldsTheSamplersRead) {
    const InterfaceRow row = InterfaceRowFrom(SampleRow());
    EXPECT_EQ(row.ifIndex, 7u);
    EXPECT_EQ(row.type, InterfaceTypeEthernet);
    // The length is asserted before the address bytes are read by index.
    ASSERT_EQ(row.physAddrLength, 6u);
    EXPECT_EQ(row.physAddr[0], 0x00);
    EXPECT_EQ(row.physAddr[5], 0x5E);
    // The description becomes UTF-8 and keeps its trailing blank: 21 characters turn into 25
    // bytes, as the two Japanese ones take three bytes each.
    EXPECT_EQ(std::string(row.description.data(), row.descriptionLength),
              "Intel(R) Ethernet \xE6\x97\xA5\xE6\x9C\xAC ");
    EXPECT_EQ(row.speed, 1'000'000'000u);
    MIB_IF_ROW2 down = SampleRow();
    down.TransmitLinkSpeed = 0;
    // A speed of zero is reported as unknown, not as zero.
    EXPECT_EQ(InterfaceRowFrom(down).speed, LinkSpeedUnknown);
    EXPECT_EQ(row.operStatus, OperStatusOperational);
    EXPECT_EQ(row.outOctets, 0x1'0000'0010ull);  // past 2^32, kept whole
    EXPECT_EQ(row.inOctets, 123u);
}

TEST(IpHelperTables, LongAddressesAndDescriptionsAreCutToWhatTheRowHolds) {
    MIB_IF_ROW2 source = SampleRow();
    source.PhysicalAddressLength = 20;  // an address longer than the row keeps
    source.TransmitLinkSpeed = 25'000'000'000ull;  // beyond 32 bits
    // 200 characters of three UTF-8 bytes each: cut at a character's end.
    std::wstring long_text(200, L'\u65E5');
    std::wcscpy(source.Description, long_text.c_str());
    const InterfaceRow row = InterfaceRowFrom(source);
    // Of the 20 address bytes 8 remain, and the length says 8 too, so it never points past what
    // was kept.
    EXPECT_EQ(row.physAddrLength, 8u);
    EXPECT_EQ(row.speed, 25'000'000'000ull);
    // 255 is 85 whole characters of three bytes out of the 600 bytes the text would need.
    EXPECT_EQ(row.descriptionLength, 255u);
}

TEST(IpHelperTables, OperationalStatusInTheOlderNumbers) {
    const struct {
        IF_OPER_STATUS status;
        uint32_t older;
    } cases[] = {
        {IfOperStatusUp, OperStatusOperational},   {IfOperStatusDormant, OperStatusConnecting},
        {IfOperStatusDown, OperStatusNonOperational}, {IfOperStatusNotPresent, OperStatusNonOperational},
        {IfOperStatusLowerLayerDown, OperStatusNonOperational},
        {IfOperStatusUnknown, OperStatusNonOperational},
    };
    // Only up and dormant have a counterpart of their own; the other states listed count as not
    // operational.
    for (const auto& c : cases) EXPECT_EQ(OperStatusFrom(c.status), c.older) << c.status;
}

}  // namespace
}  // namespace ostrel::test
