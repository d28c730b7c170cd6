// The names the desktop knows the window by: the menu entry's file name (without ".desktop")
// and, on X11, the window class, which Qt takes from the application name.
#pragma once

namespace scalindo {

inline constexpr char kDesktopFileName[] = "org.example.Scalindo";

}  // namespace scalindo
