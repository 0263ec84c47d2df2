/*
 * Checks that the first claim of a name holds it, that a later claim is turned away and makes the
 * holder raise its activation event, and that a raw socket caller achieves this only with the
 * complete message. Everything runs in one process, so requests arrive only while a test pumps the
 * event loop.
 */
#include "platform/qt/qt_single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "qt/event_wait.h"

namespace ostrel {
namespace {

class CountingEvents : public SingleInstanceEvents {
public:
    void OnActivateRequest() override { ++requests; }
    int requests = 0;
};

std::string UniqueName(const char* test) {
    // The process id keeps test runs going on at the same time from claiming each other's names.
    return std::string("OstrelTest-") + test + "-" + std::to_string(getpid());
}

TEST(QtSingleInstance, ASecondClaimAsksTheFirstToComeForward) {
    const std::string name = UniqueName("second");
    CountingEvents events;
    // Held by pointer so that the holder can be destroyed midway and its name claimed again.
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

// A raw caller of the first instance's socket, saying `parts` one write each.
void Call(const std::string& name, const std::vector<std::string>& parts) {
    const std::string full = QtSingleInstance::SessionName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The first byte of sun_path stays zero, which puts the name in Linux's abstract namespace,
    // where no file is made. The name has to fit in the bytes after it.
    std::memcpy(address.sun_path + 1, full.data(), full.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The length ends exactly at the name: in the abstract namespace trailing zeros count as part
    // of it, so passing sizeof(address) would look for a different socket.
    ASSERT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address),
                      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + full.size())),
              0);
    for (const std::string& part : parts) {
        // With MSG_NOSIGNAL a closed peer fails this assertion instead of ending the process with
        // SIGPIPE.
        ASSERT_EQ(send(fd, part.data(), part.size(), MSG_NOSIGNAL), ssize_t(part.size()));
        test::ProcessEventsUntil([] { return false; }, 20);  // the first reads in between
    }
    close(fd);
}

TEST(QtSingleInstance, OnlyTheWholeMessageAsksToComeForward) {
    const std::string name = UniqueName("message");
    CountingEvents events;
    QtSingleInstance first;
    first.SetEvents(&events);
    ASSERT_EQ(first.Claim(name), InstanceClaim::First);
    struct CallCase {
        const char* what;
        std::vector<std::string> parts;
        int requests;
    };
    const CallCase cases[] = {
        {"in two pieces", {"acti", "vate\n"}, 1},
        {"something else", {"shutdown\n"}, 0},
        {"cut short", {"activ"}, 0},
        {"nothing said", {}, 0},
    };
    for (const CallCase& c : cases) {
        events.requests = 0;
        Call(name, c.parts);
        // A case expecting a request stops as soon as one comes; a case expecting none has to wait
        // out the shorter limit to show that nothing arrives.
        test::ProcessEventsUntil([&] { return events.requests > 0; }, c.requests ? 3000 : 200);
        EXPECT_EQ(events.requests, c.requests) << c.what;
    }
}

TEST(QtSingleInstance, NamesDifferBetweenUsersAndSessions) {
    const std::string session = QtSingleInstance::SessionName("Ostrel");
    // The dashes keep user id 100 from being found inside 1000.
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
