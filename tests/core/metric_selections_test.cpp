#include "shell/metric_selections.h"

#include <gtest/gtest.h>

#include "fakes/fake_system_info.h"
#include "metrics/network_interfaces.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

TEST(MetricSelections, StoredAdapterKeepsItsChoiceAcrossARestart) {
    AppSettings settings;
    settings.interfaces[3] = {0, "02:00:00:00:00:bb", 1690000000};  // unticked by the user
    settings.interfaces[4] = {1, std::string(30, 'x'), 5};          // an overlong address text
    settings.drives['C' - 'A'] = 0;
    settings.drives['D' - 'A'] = 1;
    auto store = FreshStore();
    CopySelectionsIntoStore(settings, *store);
    EXPECT_EQ(store->interfaces[4].macText.size(), MacTextMaxBytes);
    EXPECT_EQ(store->drives['C' - 'A'].selected, 0);
    EXPECT_EQ(store->drives['D' - 'A'].selected, 1);

    // The adapter comes back under another index: its slot and choice follow it.
    FakeSystemInfo system;
    InterfaceTables tables;
    system.ipRows = {{0x0100000A, 9, 0x00FFFFFF}};
    system.interfaceRows = {MakeInterfaceRow(9, InterfaceTypeEthernet, {2, 0, 0, 0, 0, 0xbb},
                                             "eth0", OperStatusOperational)};
    SampleInterfaces(*store, tables, system, 0, 1);

    AppSettings saved;
    CopySelectionsIntoSettings(*store, saved);
    // Sorted first by its interface index; not selected again by itself.
    EXPECT_EQ(saved.interfaces[0].macText, "02:00:00:00:00:bb");
    EXPECT_EQ(saved.interfaces[0].selected, 0);
    EXPECT_EQ(saved.interfaces[0].lastSeen, system.unixTime);
    EXPECT_EQ(saved.drives, settings.drives);
    int remembered = 0;
    for (const InterfaceSetting& entry : saved.interfaces) remembered += !entry.macText.empty();
    EXPECT_EQ(remembered, 2);
}

}  // namespace
}  // namespace ostrel::test
