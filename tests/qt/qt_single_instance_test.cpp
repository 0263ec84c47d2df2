#include "platform/qt/qt_single_instance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "qt/event_wait.h"

namespace ostrel {
namespace {

class CountingEvents : public SingleInstanceEvents {
public:
    void OnActivateRequest() override { ++requests; }
    int requests = 0;
};

std::string UniqueName(const char* test) {
    return std::string("OstrelTest-") + test + "-" + std::to_string(getpid());
}

TEST(QtSingleInstance, ASecondClaimAsksTheFirstToComeForward) {
    const std::string name = UniqueName("second");
    CountingEvents events;
    auto first = std::make_unique<QtSingleInstance>();
    first->SetEvents(&events);
    ASSERT_EQ(first->Claim(name), InstanceClaim::First);

    QtSingleInstance second;
    EXPECT_EQ(second.Claim(name), InstanceClaim::AlreadyRunning);
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return events.requests == 1; }, 3000));

    // The name is free again as soon as its holder goes away.
    first.reset();
    QtSingleInstance third;
    EXPECT_EQ(third.Claim(name), InstanceClaim::First);
}

TEST(QtSingleInstance, NamesDifferBetweenUsersAndSessions) {
    const std::string session = QtSingleInstance::SessionName("Ostrel");
    std::string user = "-";
    user += std::to_string(getuid());
    user += "-";
    EXPECT_NE(session.find(user), std::string::npos);
    EXPECT_EQ(session.find('/'), std::string::npos);
    EXPECT_EQ(session.find(':'), std::string::npos);
}

TEST(QtSingleInstance, OtherNamesDoNotCollide) {
    QtSingleInstance a, b;
    EXPECT_EQ(a.Claim(UniqueName("a")), InstanceClaim::First);
    EXPECT_EQ(b.Claim(UniqueName("b")), InstanceClaim::First);
}

}  // namespace
}  // namespace ostrel
