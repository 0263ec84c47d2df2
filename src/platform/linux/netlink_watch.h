#pragma once
#include <cstdint>

namespace ostrel {

// A route netlink socket joined to notification groups (rtnetlink(7),
// RTMGRP_*): the kernel sends a message there whenever what the groups cover
// changes, so a table read from the kernel stays valid while it is silent.
class NetlinkWatch {
public:
    explicit NetlinkWatch(uint32_t groups) : groups_(groups) {}
    ~NetlinkWatch();
    NetlinkWatch(const NetlinkWatch&) = delete;
    NetlinkWatch& operator=(const NetlinkWatch&) = delete;

    // Joins the groups on the first call; false when that failed or the
    // socket broke since, and then for good: every read must then be fresh.
    bool Live();
    // Drains what arrived since the last call: true when anything did, when
    // notifications were lost (ENOBUFS) or when the socket broke.
    bool Changed();

private:
    uint32_t groups_;
    int socket_ = -1;
    bool tried_ = false;
};

}  // namespace ostrel
