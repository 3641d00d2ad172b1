#pragma once

namespace vantorel {

// Registers the program's own window faces (fonts/ in the data folder, cut
// by the build from Noto CJK SC), maps the Chinese face names the windows
// and reports ask for ("宋体", "仿宋_GB2312") to them or, without them, to
// the installed CJK faces, and sets the application font.
void setUpFonts();

} // namespace vantorel
