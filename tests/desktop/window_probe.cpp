// A small program that drives the Qt window layer the way the monitor does,
// for the desktop tests: commands come one per line on standard input, every
// window event and every answer goes to standard output, one per line.
//
//   push A            show the test frame with window alpha A (and again every 250 ms)
//   spot X Y ARGB     paint a 10 x 10 block of the test frame at X,Y (ARGB in hex) and push
//   hold              stop pushing again
//   move X Y | show | shownoactivate | hide | raise
//   layer top|bottom|normal      clickthrough 0|1
//   rect | input | status | quit
//
// The test frame is 120 x 80: its left half opaque red, its top right
// quarter a hole, its bottom right quarter green at half alpha.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <QApplication>
#include <QSocketNotifier>
#include <QStringList>

#include "platform/qt/qt_input.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_platform_setup.h"
#include "platform/qt/qt_timers.h"

namespace {

using namespace ostrel;

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string At(const char* what, Point p) {
    return std::string(what) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
}

Surface TestFrame() {
    Surface frame(120, 80);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            frame.at(x, y) = x < 60 ? 0xffff0000u : (y < 40 ? 0u : 0x80008000u);
        }
    }
    return frame;
}

class Probe : public MainWindowEvents, public TimerEvents {
public:
    Probe() {
        window_.SetEvents(this);
        timers_.SetEvents(this);
        window_.Resize({120, 80});
    }

    int Run() { return timers_.Run(); }

    void Command(const QString& line) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) return;
        const QString verb = words[0];
        const int a = words.size() > 1 ? words[1].toInt() : 0;
        const int b = words.size() > 2 ? words[2].toInt() : 0;
        if (verb == "push") {
            alpha_ = static_cast<uint8_t>(a);
            window_.PushFrame(frame_, alpha_);
            timers_.StartTimer(1, 250);
        } else if (verb == "spot") {
            const uint32_t colour = words.value(3).toUInt(nullptr, 16);
            for (int y = b; y < std::min(b + 10, frame_.height); ++y)
                for (int x = a; x < std::min(a + 10, frame_.width); ++x) frame_.at(x, y) = colour;
            window_.PushFrame(frame_, alpha_);
        } else if (verb == "hold") {
            timers_.StopTimer(1);
        } else if (verb == "move") {
            window_.Move({a, b});
        } else if (verb == "show") {
            window_.Show();
        } else if (verb == "shownoactivate") {
            window_.ShowWithoutActivation();
        } else if (verb == "hide") {
            window_.Hide();
        } else if (verb == "raise") {
            window_.Raise();
        } else if (verb == "layer") {
            const QString which = words.value(1);
            window_.SetLayer(which == "top"      ? WindowLayer::Topmost
                             : which == "bottom" ? WindowLayer::Bottom
                                                 : WindowLayer::Normal);
        } else if (verb == "clickthrough") {
            window_.SetClickThrough(a != 0);
        } else if (verb == "rect") {
            Rect r;
            window_.ScreenRect(r);
            Say("rect " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                std::to_string(r.right) + " " + std::to_string(r.bottom));
        } else if (verb == "input") {
            Point p;
            const int ok = input_.CursorPosition(p);
            Say(At("input", p) + " " + std::to_string(ok) + " shift " +
                std::to_string(input_.IsShiftDown()) + " ctrl " +
                std::to_string(input_.IsCtrlDown()) + " left " +
                std::to_string(input_.IsLeftButtonDown()));
        } else if (verb == "status") {
            Say(std::string("status visible ") + std::to_string(window_.IsVisible()) +
                " wallpaper " + std::to_string(window_.blendsOverWallpaper()) + " window " +
                std::to_string(window_.widget().winId()));
        } else if (verb == "quit") {
            timers_.Quit(0);
        }
        Say("ok " + line.toStdString());
    }

    void OnMouseMove(Point) override {}
    void OnLeftPress(Point p) override { Say(At("press", p)); }
    void OnLeftRelease(Point p) override { Say(At("release", p)); }
    void OnRightPress(Point p) override { Say(At("rightpress", p)); }
    void OnReloadKey() override { Say("reload"); }
    void OnDeactivated() override { Say("deactivated"); }
    void OnMoved() override {}
    void OnWorkAreaChanged() override { Say("workarea"); }
    void OnDisplayChanged() override { Say("display"); }
    void OnCloseRequest() override { Say("close"); }
    void OnSessionEnd() override {
        Say("sessionend");
        timers_.Quit(0);
    }
    void OnNotificationAreaRestarted() override { Say("tray"); }
    void OnDisplayLost() override { Say("display lost"); }
    void OnTimer(int) override { window_.PushFrame(frame_, alpha_); }
    void OnCommand(int) override {}

private:
    QtMainWindow window_;
    QtTimers timers_;
    // Readings outlive the test, so only raw input events can refresh them.
    QtInput input_{std::chrono::hours(1)};
    Surface frame_ = TestFrame();
    uint8_t alpha_ = 255;
};

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    if (!PrepareQtPlatform(problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    Probe probe;
    std::string pending;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            commands.setEnabled(false);  // input closed: wait for a signal or quit
            return;
        }
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            probe.Command(QString::fromStdString(pending.substr(0, end)));
            pending.erase(0, end + 1);
        }
    });
    Say("ready");
    return probe.Run();
}
