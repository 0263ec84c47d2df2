#pragma once

namespace ostrel {

// GDI+ must be started before its first object is made and stays started for
// the rest of the process: canvases, fonts and decoded images are made and
// dropped at any time, and a shutdown while one lives would crash it. Returns
// whether GDI+ is usable; safe to call from every user, every time.
bool EnsureGdiplus();

}  // namespace ostrel
