#pragma once
#include <functional>
#include <string>

#include "base/surface.h"

namespace ostrel {

enum class TrayEvent { LeftPress, DoubleClick, RightRelease };

// The program's one icon in the notification area. On a desktop that has no
// notification area yet the icon counts as added and appears when one starts, and
// again whenever the notification area restarts.
class Tray {
public:
    using Handler = std::function<void(TrayEvent event)>;

    virtual ~Tray() = default;
    // Each returns 1 on success. An empty image fails; Modify and Remove
    // fail while no icon is added. A tip longer than the platform shows is cut.
    virtual int Add(const Surface& icon, const std::string& tip) = 0;
    virtual int Modify(const Surface& icon, const std::string& tip) = 0;
    virtual int Remove() = 0;
    // Called on the UI thread, after the click that caused it has been handled.
    // A double click arrives as LeftPress followed by DoubleClick.
    virtual void SetHandler(Handler handler) = 0;
};

}  // namespace ostrel
