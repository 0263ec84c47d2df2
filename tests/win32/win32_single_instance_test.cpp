/*
 * Checks that a name belongs to one live object at a time. A second claim is turned away and shows
 * up as a request on the holder's events, and destroying the holder frees the name for the next
 * claim.
 */
#include "platform/win32/win32_single_instance.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "message_pump.h"

namespace ostrel {
namespace {

struct ActivationCount : SingleInstanceEvents {
    int requests = 0;
    void OnActivateRequest() override { ++requests; }
};

// A name no other test run holds.
std::string UniqueName(const char* base) {
    // The process id keeps parallel runs apart, and the tick count separates a later run that
    // happens to get the same id.
    return std::string(base) + "-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount64());
}

TEST(Win32SingleInstance, ALaterStartAsksTheFirstToComeForward) {
    const std::string name = UniqueName("OstrelMonitorTest");
    ActivationCount first;
    // Held by pointer so that reset() can end this claim in the middle of the test.
    auto holder = std::make_unique<Win32SingleInstance>();
    holder->SetEvents(&first);
    ASSERT_EQ(holder->Claim(name), InstanceClaim::First);
    {
        Win32SingleInstance second;
        EXPECT_EQ(second.Claim(name), InstanceClaim::AlreadyRunning);
    }
    // The second object is already destroyed here, so its request has to outlive it.
    EXPECT_TRUE(PumpUntil([&] { return first.requests == 1; }));
    // Another name is free.
    Win32SingleInstance other;
    EXPECT_EQ(other.Claim(name + "-other"), InstanceClaim::First);
    // Once the first goes, the name is free again.
    holder.reset();
    Win32SingleInstance next;
    EXPECT_EQ(next.Claim(name), InstanceClaim::First);
}

TEST(Win32SingleInstance, NamesWithBackslashesAndEmptyNames) {
    Win32SingleInstance empty;
    EXPECT_EQ(empty.Claim(""), InstanceClaim::Failed);
    const std::string name = UniqueName("Ostrel\\Monitor");
    Win32SingleInstance first;
    ASSERT_EQ(first.Claim(name), InstanceClaim::First);
    EXPECT_EQ(first.Claim(name), InstanceClaim::Failed);  // one claim per object
}

}  // namespace
}  // namespace ostrel
