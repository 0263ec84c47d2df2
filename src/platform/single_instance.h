#pragma once
#include <string>

namespace ostrel {

class SingleInstanceEvents {
public:
    virtual ~SingleInstanceEvents() = default;
    // Another start of the program in this session asked this one to come forward.
    virtual void OnActivateRequest() = 0;
};

enum class InstanceClaim {
    First,           // this process now holds the name
    AlreadyRunning,  // another holds it and has been asked to come forward
    Failed,          // neither: the name could not be held or reached
};

// One running program per user and desktop session.
class SingleInstance {
public:
    virtual ~SingleInstance() = default;

    virtual void SetEvents(SingleInstanceEvents* events) = 0;
    // Claims `name` for this user and session. The name stays held until the
    // object goes away.
    virtual InstanceClaim Claim(const std::string& name) = 0;
};

}  // namespace ostrel
