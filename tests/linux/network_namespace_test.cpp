/*
 * Makes real network devices in a namespace of its own and checks that the interface and address
 * readers follow what happens to them. Each test forks a child through RunInChild; the child
 * enters the namespace, runs ip commands, sends traffic, samples, and writes a plain result struct
 * back through a pipe. The parent does the asserting. The tests need root and are skipped without
 * it, or when the child reports that it could not set up its devices.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/if_packet.h>
#include <linux/if_tun.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "metrics/network_interfaces.h"
#include "platform/linux/linux_system_info.h"
#include "platform/linux/netlink_addresses.h"
#include "platform/linux/sysfs_net.h"
#include "support/fresh_store.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// One tick carries 25 * 1000 = 25,000 bytes, and the four measured ticks 100,000.
constexpr int FramesPerTick = 25;
constexpr size_t FrameBytes = 1000;
constexpr int MeasuredTicks = 4;

// What the child, inside its own network namespace, saw.
struct TrafficResult {
    // Stays 0 when the links could not be made, which skips the test. Once it is 1, a later early
    // return leaves found at 0 and the test fails.
    int ran = 0;
    // A char array and not a std::string, because the struct crosses the pipe as raw bytes and a
    // pointer into the child's memory would mean nothing to the parent.
    char reason[160] = {};
    int found = 0;
    int macMatches = 0;
    int selected = 0;
    int displayed = 0;
    uint32_t ipAddress = 0;
    uint32_t subnetMask = 0;
    // The -1 marks a rate that was not measured, since 0 could be a real one.
    double upRate = -1;
    double downRate = -1;
    uint32_t outDelta = 0;
    uint32_t inDelta = 0;
};

double Now() {
    // The monotonic clock keeps the deadlines below right when the wall clock is set.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

std::string Attribute(const std::string& name, const char* attribute) {
    // Sysfs ends its values with a newline, which has to go before they are compared with "up" or
    // with a slot's address text.
    std::string text = ReadWholeFile("/sys/class/net/" + name + "/" + attribute);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

bool WaitUntilUp(const std::string& name) {
    const double deadline = Now() + 10.0;
    // Looks every 10 ms for up to ten seconds, because a link reaches "up" some time after the
    // command that asked for it has returned.
    while (Now() < deadline) {
        if (Attribute(name, "operstate") == "up") return true;
        usleep(10'000);
    }
    return false;
}

void WriteSetting(const char* path, const char* value) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    // A setting that doesn't exist is passed over, as on a kernel without IPv6.
    if (fd < 0) return;
    if (write(fd, value, std::strlen(value)) < 0) {
        // IPv6 may be absent; nothing then speaks on the links anyway.
    }
    close(fd);
}

// A network namespace of the child's own, with a sysfs that lists its links.
bool EnterOwnNetwork(char (&reason)[160]) {
    // The mount namespace is needed as well as the network one, so that the sysfs mounted below
    // covers /sys for this child and not for the whole machine.
    if (unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) {
        std::snprintf(reason, sizeof reason, "unshare: %s", std::strerror(errno));
        return false;
    }
    // Mounts may be shared with the parent namespace, and then the new sysfs would spread there,
    // so they are made private first. The fresh mount is needed because a sysfs shows the links of
    // the namespace it was mounted from.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("sysfs", "/sys", "sysfs", 0, nullptr) != 0) {
        std::snprintf(reason, sizeof reason, "mount sysfs: %s", std::strerror(errno));
        return false;
    }
    // No IPv6 autoconfiguration chatter: the links carry only the test's frames.
    WriteSetting("/proc/sys/net/ipv6/conf/default/disable_ipv6", "1");
    // "default" reaches links made later, "all" those that are already there.
    WriteSetting("/proc/sys/net/ipv6/conf/all/disable_ipv6", "1");
    return true;
}

bool SetUpLinks(TrafficResult& result) {
    // Changes the namespaces of the calling process, so this belongs in a child made by
    // RunInChild.
    if (!EnterOwnNetwork(result.reason)) return false;
    // The commands are joined with &&, so the first that fails ends the chain and gives a status
    // other than 0.
    const int status = std::system(
        "ip link add ostrel-a type veth peer name ostrel-b && "
        "ip addr add 10.77.0.1/24 dev ostrel-a && ip addr add 10.77.0.2/24 dev ostrel-b && "
        "ip link set ostrel-a up && ip link set ostrel-b up");
    if (status != 0) {
        std::snprintf(result.reason, sizeof result.reason, "ip could not make a veth pair");
        return false;
    }
    // An end of a veth pair has a carrier when its peer is up too, so both are waited for after
    // both were set up.
    if (!WaitUntilUp("ostrel-a") || !WaitUntilUp("ostrel-b")) {
        std::snprintf(result.reason, sizeof result.reason, "the veth pair did not come up");
        return false;
    }
    return true;
}

// Raw frames from a to b: each is counted as sent on a and received on b.
bool SendFrames(int count) {
    // The same protocol number goes into bytes 12 and 13 of the frame, where an Ethernet header
    // holds its type.
    const int fd = socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, htons(0x88B5));
    if (fd < 0) return false;
    sockaddr_ll to{};
    to.sll_family = AF_PACKET;
    to.sll_ifindex = static_cast<int>(if_nametoindex("ostrel-a"));
    to.sll_halen = ETH_ALEN;
    // The 1000 bytes include the 14 of the Ethernet header, so the byte counters grow by exactly
    // FrameBytes for each frame.
    unsigned char frame[FrameBytes] = {};
    // The destination address is parsed straight into the first six bytes of the frame. The source
    // address after it stays zero.
    std::sscanf(Attribute("ostrel-b", "address").c_str(), "%hhx:%hhx:%hhx:%hhx:%hhx:%hhx",
                &frame[0], &frame[1], &frame[2], &frame[3], &frame[4], &frame[5]);
    std::memcpy(to.sll_addr, frame, ETH_ALEN);
    frame[12] = 0x88;
    frame[13] = 0xB5;
    bool ok = true;
    for (int k = 0; k < count && ok; ++k) {
        // A short or failed send ends the loop and returns false, since the totals are later
        // compared exactly.
        ok = sendto(fd, frame, sizeof frame, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
             static_cast<ssize_t>(sizeof frame);
    }
    close(fd);
    return ok;
}

const InterfaceSlot* SlotByDescription(const MetricStore& store, std::string_view name) {
    // The pointer returned leads into the store itself, and is null when no present slot has that
    // description.
    for (const InterfaceSlot& slot : store.interfaces) {
        if (slot.present && slot.description == name) return &slot;
    }
    return nullptr;
}

void MeasureTraffic(TrafficResult& result) {
    if (!SetUpLinks(result)) return;
    result.ran = 1;
    LinuxSystemInfo system;
    InterfaceTables tables;
    auto store = FreshStore();
    // A counter reading of 0 counts as "no reading yet", so the fresh links
    // carry one frame before the first scan.
    if (!SendFrames(1)) return;
    // Sets the starting point: the totals kept from this scan already contain the first frame, so
    // it doesn't count in the differences.
    SampleInterfaces(*store, tables, system, 0, 2);
    const InterfaceSlot* a = SlotByDescription(*store, "ostrel-a");
    const InterfaceSlot* b = SlotByDescription(*store, "ostrel-b");
    if (!a || !b) return;
    const uint64_t outAtStart = a->outOctets;
    const uint64_t inAtStart = b->inOctets;
    for (int32_t tick = 1; tick <= MeasuredTicks; ++tick) {
        // Frames go out before the scan, so that each scan finds one tick's traffic of 25,000
        // bytes.
        if (!SendFrames(FramesPerTick)) return;
        SampleInterfaces(*store, tables, system, tick, 2);
    }
    // Looked up again by name after the scans, so the results don't depend on the links staying in
    // the slots they had.
    a = SlotByDescription(*store, "ostrel-a");
    b = SlotByDescription(*store, "ostrel-b");
    if (!a || !b) return;
    result.found = 1;
    result.macMatches = a->macText == Attribute("ostrel-a", "address") &&
                        b->macText == Attribute("ostrel-b", "address");
    result.selected = a->selected && b->selected;
    result.displayed = a->displayed && b->displayed;
    result.ipAddress = a->ipAddress;
    result.subnetMask = a->subnetMask;
    result.upRate = a->upHistory[a->historyIndex];
    result.downRate = b->downHistory[b->historyIndex];
    // The totals have 64 bits and the difference is stored in 32, which 100,000 bytes fit easily.
    result.outDelta = a->outOctets - outAtStart;
    result.inDelta = b->inOctets - inAtStart;
}

// Runs measure(result) in a forked child, which may change its namespaces
// freely, and returns what it wrote back; false when the child wrote nothing.
template <typename Result, typename Measure>
bool RunInChild(Result& result, Measure measure) {
    // The child writes to channel[1] and the parent reads from channel[0]; each closes the end it
    // doesn't use.
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(channel[0]);
        Result inside;
        measure(inside);
        const ssize_t written = write(channel[1], &inside, sizeof inside);
        // Leaves without running the exit handlers or flushing the buffers that the child
        // inherited from the test program.
        _exit(written == static_cast<ssize_t>(sizeof inside) ? 0 : 1);
    }
    // Must come before the read: while the parent held a write end itself, a child that died
    // without writing would leave the read waiting forever.
    close(channel[1]);
    // One read is enough, as the structs are a few hundred bytes and a pipe takes so small a write
    // in one piece.
    const ssize_t got = read(channel[0], &result, sizeof result);
    close(channel[0]);
    int status = 0;
    // Collects the child so that it doesn't stay behind as a zombie; the byte count decides the
    // result.
    waitpid(child, &status, 0);
    return got == static_cast<ssize_t>(sizeof result);
}

TEST(NetworkNamespace, RatesAndTotalsMatchTheTrafficSent) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a network namespace";
    TrafficResult result;
    ASSERT_TRUE(RunInChild(result, MeasureTraffic));
    // The child did answer, but its setup failed; that is a limit of the machine, not an error in
    // the readers.
    if (!result.ran) GTEST_SKIP() << "cannot make a network namespace here: " << result.reason;

    const uint32_t sent = MeasuredTicks * FramesPerTick * FrameBytes;
    ASSERT_TRUE(result.found);
    EXPECT_TRUE(result.macMatches);
    EXPECT_TRUE(result.selected);  // operational Ethernet
    EXPECT_TRUE(result.displayed);
    EXPECT_EQ(result.ipAddress, 0x01004D0Au);  // 10.77.0.1
    EXPECT_EQ(result.subnetMask, 0x00FFFFFFu);
    EXPECT_EQ(result.outDelta, sent);
    EXPECT_EQ(result.inDelta, sent);
    // The rate equals the bytes of all four ticks, 100,000, and not the 25,000 of the last one.
    EXPECT_EQ(result.upRate, double(sent));
    EXPECT_EQ(result.downRate, double(sent));
}

// Whether 10.78.0.1/24 was in the table: before it was added, after, and
// after it was deleted again, each read from the same reader.
struct AddressResult {
    int ran = 0;
    char reason[160] = {};
    // Counts the steps that were completed, so a command that fails midway shows as fewer than 3.
    int reads = 0;
    // 1 is present, 0 absent, -1 a failed read or a step not reached, and -2 two reads in a row
    // that disagree.
    int seen[3] = {-1, -1, -1};
    uint32_t mask = 0;
};

int HasTestAddress(NetlinkAddressReader& reader, uint32_t& mask) {
    std::vector<IpAddressRow> rows;
    // A failed read gives -1, so it can't pass for a missing address.
    if (reader.Read(rows) != 1) return -1;
    for (const IpAddressRow& row : rows) {
        if (row.address == 0x01004E0Au) {  // 10.78.0.1
            mask = row.mask;
            return 1;
        }
    }
    return 0;
}

void FollowAddressChanges(AddressResult& result) {
    // The network namespace is enough here, because the addresses come over netlink and not from
    // sysfs.
    if (unshare(CLONE_NEWNET) != 0) {
        std::snprintf(result.reason, sizeof result.reason, "unshare: %s", std::strerror(errno));
        return;
    }
    result.ran = 1;
    // Made after unshare, because a socket belongs to the network namespace it was opened in. The
    // one reader serves every step, so anything it keeps has to follow the changes.
    NetlinkAddressReader reader;
    // The order gives the expected answers: absent with just the loopback up, present after the
    // add, absent after the delete.
    const char* steps[] = {"ip link set lo up", "ip addr add 10.78.0.1/24 dev lo",
                           "ip addr del 10.78.0.1/24 dev lo"};
    for (int step = 0; step < 3; ++step) {
        if (std::system(steps[step]) != 0) {
            std::snprintf(result.reason, sizeof result.reason, "%s failed", steps[step]);
            return;
        }
        // A second read in a row must give the same table from what it kept.
        const int first = HasTestAddress(reader, result.mask);
        const int again = HasTestAddress(reader, result.mask);
        result.seen[step] = first == again ? first : -2;
        ++result.reads;
    }
}

TEST(NetworkNamespace, AddressTableFollowsAddedAndDeletedAddresses) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a network namespace";
    AddressResult result;
    ASSERT_TRUE(RunInChild(result, FollowAddressChanges));
    if (!result.ran) GTEST_SKIP() << "cannot make a network namespace here: " << result.reason;
    ASSERT_EQ(result.reads, 3) << result.reason;
    EXPECT_EQ(result.seen[0], 0);
    EXPECT_EQ(result.seen[1], 1);
    // The mask comes from the step in which the address was present; the reads that don't find it
    // leave the value alone.
    EXPECT_EQ(result.mask, 0x00FFFFFFu);
    EXPECT_EQ(result.seen[2], 0);
}

// Each change made to the veth pair, and whether the interface table read
// after it showed the change before the deadline.
struct LinkResult {
    int ran = 0;
    char reason[160] = {};
    // The first entry is for both links coming up, the other four for the changes in
    // FollowLinkChanges, in order. A -1 means the child did not get that far.
    int shown[5] = {-1, -1, -1, -1, -1};
};

const InterfaceRow* RowNamed(const std::vector<InterfaceRow>& rows, std::string_view name) {
    for (const InterfaceRow& row : rows) {
        // Compares by the stored length, so nothing here relies on a terminating zero.
        if (std::string_view(row.description.data(), row.descriptionLength) == name) return &row;
    }
    return nullptr;
}

// Reads until shows(rows) holds; the kernel applies a link's state a little
// after the command that changed it.
template <typename Shows>
int ReadUntil(InterfaceTableReader& reader, Shows shows) {
    std::vector<InterfaceRow> rows;
    const double deadline = Now() + 10.0;
    while (Now() < deadline) {
        // A failed read gives 0 at once, the same answer as a deadline that passes.
        if (reader.Read(rows) != 1) return 0;
        if (shows(rows)) return 1;
        usleep(10'000);
    }
    return 0;
}

void FollowLinkChanges(LinkResult& result) {
    // SetUpLinks reports through a TrafficResult, so its reason is copied over when it fails.
    TrafficResult setup;
    if (!SetUpLinks(setup)) {
        std::snprintf(result.reason, sizeof result.reason, "%s", setup.reason);
        return;
    }
    result.ran = 1;
    // One reader is kept for all the changes, so a table it remembers from before a change would
    // fail the wait.
    InterfaceTableReader reader("/");
    auto status = [](const std::vector<InterfaceRow>& rows, const char* name) {
        const InterfaceRow* row = RowNamed(rows, name);
        // The -1 for a missing row differs from any state waited for, so a link not yet listed
        // keeps the loop going.
        return row ? static_cast<int>(row->operStatus) : -1;
    };
    result.shown[0] = ReadUntil(reader, [&](const std::vector<InterfaceRow>& rows) {
        return status(rows, "ostrel-a") == OperStatusOperational &&
               status(rows, "ostrel-b") == OperStatusOperational;
    });
    // The lambdas capture nothing, which lets them be stored as plain function pointers beside
    // their commands.
    const struct {
        const char* command;
        bool (*shows)(const std::vector<InterfaceRow>&);
    } changes[] = {
        {"ip link set ostrel-b down",
         [](const std::vector<InterfaceRow>& rows) {
             const InterfaceRow* b = RowNamed(rows, "ostrel-b");
             return b && b->operStatus == OperStatusNonOperational;
         }},
        {"ip link set ostrel-a address 02:00:00:00:00:aa",
         [](const std::vector<InterfaceRow>& rows) {
             const InterfaceRow* a = RowNamed(rows, "ostrel-a");
             // Looks at the length and the last byte, 0xaa, which the command above sets.
             return a && a->physAddrLength == 6 && a->physAddr[5] == 0xaa;
         }},
        {"ip link add ostrel-c type veth peer name ostrel-d",
         [](const std::vector<InterfaceRow>& rows) {
             return RowNamed(rows, "ostrel-c") && RowNamed(rows, "ostrel-d");
         }},
        {"ip link del ostrel-c",
         [](const std::vector<InterfaceRow>& rows) {
             // Deleting one end of a veth pair removes the other with it. Asking for ostrel-a as
             // well keeps an empty table from passing.
             return !RowNamed(rows, "ostrel-c") && !RowNamed(rows, "ostrel-d") &&
                    RowNamed(rows, "ostrel-a");
         }},
    };
    for (int k = 0; k < 4; ++k) {
        if (std::system(changes[k].command) != 0) {
            std::snprintf(result.reason, sizeof result.reason, "%s failed", changes[k].command);
            return;
        }
        // Entry 0 is taken by the wait for both links, so change k goes to k + 1.
        result.shown[k + 1] = ReadUntil(reader, changes[k].shows);
    }
}

TEST(NetworkNamespace, InterfaceTableFollowsLinkChanges) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a network namespace";
    LinkResult result;
    ASSERT_TRUE(RunInChild(result, FollowLinkChanges));
    if (!result.ran) GTEST_SKIP() << "cannot make a network namespace here: " << result.reason;
    const char* what[] = {"both links up", "a link set down", "a new hardware address",
                          "a new pair", "the pair deleted"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(result.shown[k], 1) << what[k] << " " << result.reason;
}

// A tun device, which has no hardware address, made, used, deleted and made
// again under the same name, as a VPN that reconnects does.
constexpr const char* TunName = "ostrel-t";
constexpr size_t DatagramBytes = 1000;  // IPv4 packet: 20 + 8 header bytes and the payload

struct TunnelResult {
    int ran = 0;
    char reason[160] = {};
    // 1 once the device has its slot, 2 after the scan without the device, 3 when the slot was
    // found again at the end.
    int steps = 0;  // how far the child got
    int slotsWithKey = 0;
    int keyedByName = 0;
    int selected = 0;
    int displayed = 0;
    uint32_t operStatus = 0;
    uint32_t ifIndexBefore = 0;
    uint32_t ifIndexAfter = 0;
    uint64_t outBefore = 0;  // the total just before the device went
    uint64_t outAfter = 0;   // the new device's total at the end
    double upRate = -1;
    double upMax = -1;
};

// The device lives while the returned descriptor is open.
int MakeTun(char (&reason)[160]) {
    // Nonblocking, so that the loop in SendThroughTun ends when the queue is empty instead of
    // waiting for another packet.
    const int fd = open("/dev/net/tun", O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::snprintf(reason, sizeof reason, "/dev/net/tun: %s", std::strerror(errno));
        return -1;
    }
    ifreq request{};
    // IFF_TUN carries IP packets without an Ethernet header, and IFF_NO_PI leaves out the extra
    // bytes that would come before each one.
    request.ifr_flags = IFF_TUN | IFF_NO_PI;
    std::snprintf(request.ifr_name, sizeof request.ifr_name, "%s", TunName);
    if (ioctl(fd, TUNSETIFF, &request) != 0 ||
        std::system("ip addr add 10.79.0.1/24 dev ostrel-t && ip link set ostrel-t up") != 0) {
        std::snprintf(reason, sizeof reason, "cannot make a tun device: %s", std::strerror(errno));
        // Closing the descriptor also removes the device, so a failed setup leaves none behind.
        close(fd);
        return -1;
    }
    return fd;
}

// Datagrams routed out through the tun device, each counted as sent there;
// the device's queue is read empty, as a VPN program would.
bool SendThroughTun(int tun, int count) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(9);
    // An address in the device's own /24 but not its own, so the route leads into the tunnel.
    to.sin_addr.s_addr = htonl(0x0A4F0002);  // 10.79.0.2
    // 1000 - 28 = 972 bytes of payload, so that each packet on the device counts as exactly
    // DatagramBytes.
    const char payload[DatagramBytes - 28] = {};
    bool ok = true;
    for (int k = 0; k < count && ok; ++k) {
        ok = sendto(fd, payload, sizeof payload, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
             static_cast<ssize_t>(sizeof payload);
    }
    close(fd);
    char packet[2048];
    // Empties the queue after each batch of at most 100 datagrams, so that packets don't pile up
    // from tick to tick.
    while (read(tun, packet, sizeof packet) > 0) {
    }
    return ok;
}

bool WaitUntilGone(const char* name) {
    const double deadline = Now() + 10.0;
    while (Now() < deadline) {
        // if_nametoindex gives 0 for a name that no link has.
        if (if_nametoindex(name) == 0) return true;
        usleep(10'000);
    }
    return false;
}

InterfaceSlot* SlotByKey(MetricStore& store, std::string_view key, int& count) {
    InterfaceSlot* found = nullptr;
    // Counts every slot with the key instead of stopping at the first, so a second slot for the
    // same device would be noticed.
    count = 0;
    for (InterfaceSlot& slot : store.interfaces) {
        if (slot.macText != key) continue;
        ++count;
        found = &slot;
    }
    return found;
}

void FollowTunnel(TunnelResult& result) {
    if (!EnterOwnNetwork(result.reason)) return;
    int tun = MakeTun(result.reason);
    if (tun < 0) return;
    result.ran = 1;
    LinuxSystemInfo system;
    InterfaceTables tables;
    auto store = FreshStore();
    int32_t tick = 0;
    // The same store and tables go through all the scans, as they would in a running program, and
    // the tick wraps to 0 after 14,399.
    auto scan = [&] { SampleInterfaces(*store, tables, system, tick++ % 14400, 2); };
    scan();
    int count = 0;
    // With no hardware address to use, the device's name stands in macText as its key.
    InterfaceSlot* slot = SlotByKey(*store, TunName, count);
    if (!slot) return;
    slot->selected = 1;  // the user picks it from the menu
    result.steps = 1;
    for (int k = 0; k < 8; ++k) {
        // 100 datagrams make 100,000 bytes a tick, four times what the second device will carry.
        if (!SendThroughTun(tun, 4 * FramesPerTick)) return;
        scan();
    }
    slot = SlotByKey(*store, TunName, count);
    result.ifIndexBefore = slot->ifIndex;
    result.outBefore = slot->outOctets;
    close(tun);
    // The name has to be free before the device is made again under it.
    if (!WaitUntilGone(TunName)) return;
    // One scan runs while the device is gone, so the slot must outlast its absence.
    scan();
    result.steps = 2;
    tun = MakeTun(result.reason);
    if (tun < 0) return;
    // The new device counts from zero: after its first batch it stands at 25,000, where the old
    // one ended at 800,000. A difference taken across the two would be wrong.
    for (int k = 0; k < 8; ++k) {
        if (!SendThroughTun(tun, FramesPerTick)) return;
        scan();
    }
    slot = SlotByKey(*store, TunName, result.slotsWithKey);
    if (!slot) return;
    result.steps = 3;
    result.keyedByName = slot->keyedByName;
    result.selected = slot->selected;
    result.displayed = slot->displayed;
    result.operStatus = slot->operStatus;
    result.ifIndexAfter = slot->ifIndex;
    result.outAfter = slot->outOctets;
    result.upRate = slot->upHistory[slot->historyIndex];
    result.upMax = slot->upMax;
    // The device had to stay until the last scan, so its descriptor is closed here at the end.
    close(tun);
}

TEST(NetworkNamespace, ATunnelMadeAgainKeepsItsSlotAndGivesNoSpike) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a network namespace";
    TunnelResult result;
    ASSERT_TRUE(RunInChild(result, FollowTunnel));
    if (!result.ran) GTEST_SKIP() << "cannot make a tun device here: " << result.reason;
    ASSERT_EQ(result.steps, 3) << result.reason;
    const uint64_t perTickBefore = 4 * FramesPerTick * DatagramBytes;
    const uint64_t perTickAfter = FramesPerTick * DatagramBytes;
    // Eight ticks of 100,000 bytes make 800,000.
    EXPECT_EQ(result.outBefore, 8 * perTickBefore);
    EXPECT_EQ(result.slotsWithKey, 1);  // the same slot, not a second one
    EXPECT_EQ(result.keyedByName, 1);
    EXPECT_EQ(result.selected, 1);      // the user's choice stays
    EXPECT_EQ(result.displayed, 1);
    EXPECT_EQ(result.operStatus, OperStatusOperational);
    // The kernel gave the new device another index, so the slot was found again by its key and not
    // by its index.
    EXPECT_NE(result.ifIndexAfter, result.ifIndexBefore);
    EXPECT_EQ(result.outAfter, 8 * perTickAfter);  // the new device's own count
    // Four ticks of 25,000 bytes, with nothing left in the rate from the first device.
    EXPECT_EQ(result.upRate, double(4 * perTickAfter));
    // The highest rate is the first device's traffic, rounded up as maxima
    // are; the change of device adds nothing to it.
    EXPECT_EQ(result.upMax, RoundUpMaxSpeed(double(4 * perTickBefore)));
}

}  // namespace
}  // namespace ostrel::test
