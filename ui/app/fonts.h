#pragma once

namespace vantorel {

// Maps the Chinese face names the windows and reports ask for ("宋体",
// "仿宋_GB2312") to the installed CJK faces, and sets the application font.
void setUpFonts();

} // namespace vantorel
