#pragma once
#include <linux/netlink.h>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace ostrel {

// Where a netlink reply stands after one received buffer (netlink(7)).
enum class DumpState { More, Done, Failed };

// Walks the messages of one received buffer that answer the request with the
// given sequence number, handing each other message's header and payload to
// visit(header, payload, length). NLMSG_DONE ends the reply; NLMSG_ERROR, or
// a message that does not fit the buffer, fails it. Headers are copied out,
// so nothing is read through a misaligned pointer.
template <typename Visit>
DumpState WalkNetlinkReply(std::string_view bytes, uint32_t sequence, Visit visit) {
    size_t offset = 0;
    while (offset + sizeof(nlmsghdr) <= bytes.size()) {
        nlmsghdr header;
        std::memcpy(&header, bytes.data() + offset, sizeof header);
        if (header.nlmsg_len < sizeof header || offset + header.nlmsg_len > bytes.size()) {
            return DumpState::Failed;
        }
        if (header.nlmsg_seq == sequence) {
            if (header.nlmsg_type == NLMSG_DONE) return DumpState::Done;
            // The requests ask for no acknowledgement: an error message is a refusal.
            if (header.nlmsg_type == NLMSG_ERROR) return DumpState::Failed;
            visit(header, bytes.data() + offset + NLMSG_HDRLEN, header.nlmsg_len - NLMSG_HDRLEN);
        }
        offset += NLMSG_ALIGN(header.nlmsg_len);
    }
    return DumpState::More;
}

}  // namespace ostrel
