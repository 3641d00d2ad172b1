/*
 * Holds every window of the reference library as constexpr tables: one WindowDesign per
 * ReferenceWindow, with the pictures, vertical labels and buttons of each page, and the
 * catalogue's six buttons. windowDesign finds a design by using the enum's value as an index, and
 * a static_assert checks that order when the code is compiled. Picture, label and button places
 * are in pixels, while client sizes go through sizeFromTwips. The buttons of Form7 and Form8 carry
 * lists of show and close steps, which is how the two pages of the module table lead to each
 * other.
 */
#include "ui/reference/referencepages.h"

#include "ui/app/twips.h"

#include <array>

namespace vantorel {

namespace {

using enum ReferenceWindow;

// Each entry is file, x, y, width, height in pixels, and each of these five pages holds one
// picture at its top left. Form6's and Form7's pictures start one pixel in from the left.
constexpr std::array<PagePicture, 1> form4Pictures{{{"ref-solar-radiation.svg", 0, 0, 443, 453}}};
constexpr std::array<PagePicture, 1> form5Pictures{{{"ref-gel-batteries.svg", 0, 0, 450, 362}}};
constexpr std::array<PagePicture, 1> form6Pictures{{{"ref-tilt-latitude.svg", 1, 0, 508, 70}}};
constexpr std::array<PagePicture, 1> form7Pictures{{{"ref-modules-12v.svg", 1, 0, 782, 369}}};
constexpr std::array<PagePicture, 1> form8Pictures{{{"ref-modules-24v.svg", 0, 0, 616, 569}}};
constexpr std::array<PagePicture, 1> form10Pictures{{{"ref-utilization-factor.svg", 0, 0, 657, 490}}};

// The four diagrams together are larger than the 826 x 694 window; they
// overlap only where the pictures are drawn empty (transparent), so nothing
// drawn is covered. The mains-complementary light stands at the top left under
// its label; the stand-alone system across the bottom is detailed by the
// controller and lamp wiring on the right.
constexpr std::array<PagePicture, 4> form9Pictures{{
    {"ref-circuit-mains.svg", 0, 0, 450, 313},
    {"ref-circuit-controller.svg", 416, 0, 388, 154},
    {"ref-circuit-lamp.svg", 417, 154, 387, 176},
    {"ref-circuit-offgrid.svg", 0, 289, 827, 405},
}};
constexpr std::array<VerticalLabel, 2> form9Labels{{
    {"Label1", u"市电互补", 2, 24, 20, 84},
    {"Label2", u"太阳能路灯电路示意图", 806, 45, 20, 240},
}};

// 下一页 on Form7 shows Form8 and then closes Form7. 返回 on Form8 closes Form8 and then shows Form7.
// 结束 on Form7 closes only Form7, and 结束 on Form8 closes Form8 and then Form7.
constexpr std::array<PageStep, 2> nextPage{{{PageStep::Show, Form8}, {PageStep::Close, Form7}}};
constexpr std::array<PageStep, 1> endPageOne{{{PageStep::Close, Form7}}};
constexpr std::array<PageStep, 2> backPage{{{PageStep::Close, Form8}, {PageStep::Show, Form7}}};
constexpr std::array<PageStep, 2> endPageTwo{{{PageStep::Close, Form8}, {PageStep::Close, Form7}}};

// Below the picture, at the right; 1215 x 375 twips each.
constexpr std::array<PageButton, 2> form7Buttons{{
    {"Command1", u"下一页", 603, 373, 81, 25, nextPage},
    {"Command2", u"结 束", 692, 373, 81, 25, endPageOne},
}};
// The buttons sit just under each page's picture. Form8's picture is 569 pixels high, so its
// buttons start at y 572, and Form7's 369-pixel picture puts its buttons at 373. The two buttons
// stand 8 pixels apart: 434 + 81 = 515, and the next starts at 523.
constexpr std::array<PageButton, 2> form8Buttons{{
    {"Command1", u"返 回", 434, 572, 81, 25, backPage},
    {"Command2", u"结 束", 523, 572, 81, 25, endPageTwo},
}};

// The entries must stay in ReferenceWindow order, because windowDesign indexes this array by the
// enum value. Form3 has no pictures, labels or buttons of its own here, and its contents come from
// catalogueButtons.
constexpr std::array<WindowDesign, 8> windows{{
    {Form3, "Form3", u"资料查询目录", sizeFromTwips(4095, 3180), {}, {}, {}},
    {Form4,
     "Form4",
     u"全国各地太阳能总辐射量与年平均日照当量",
     sizeFromTwips(6630, 6810),
     form4Pictures,
     {},
     {}},
    {Form5, "Form5", u"太阳能路灯专用胶体蓄电池 ", sizeFromTwips(6735, 5415), form5Pictures, {}, {}},
    {Form6, "Form6", u"          纬度和太阳能电池板倾角关系", sizeFromTwips(7650, 1050), form6Pictures, {}, {}},
    {Form7,
     "Form7",
     u"太阳能组件标准规格参数表一",
     sizeFromTwips(11775, 6015),
     form7Pictures,
     {},
     form7Buttons},
    {Form8, "Form8", u"太阳能组件标准规格参数表二", sizeFromTwips(9240, 9000), form8Pictures, {}, form8Buttons},
    {Form9, "Form9", u"图片阅览", sizeFromTwips(12390, 10410), form9Pictures, form9Labels, {}},
    {Form10, "Form10", u"利用系数", sizeFromTwips(9840, 7350), form10Pictures, {}, {}},
}};

// The order is Form3's top-to-bottom order, not the order of the names, so Command5, which opens
// Form7, is third. Of the two table pages, only Form7 is opened from here, and these tables reach
// Form8 only through Form7's 下一页.
constexpr std::array<CatalogueButton, 6> catalogue{{
    {"Command1", u"全国各地太阳能总辐射量与年平均日照当量", Form4},
    {"Command2", u"太阳能路灯专用胶体蓄电池", Form5},
    {"Command5", u"太阳能组件标准规格参数表", Form7},
    {"Command3", u"纬度和太阳能电池板倾角关系", Form6},
    {"Command4", u"图片阅览", Form9},
    {"Command6", u"LED路灯照明利用系数", Form10},
}};

// Runs when the code is compiled and fails the build if any entry's window is not the enumerator
// at its position. For example, Form5 must be at index 2.
static_assert(
    [] {
        for (std::size_t i = 0; i < windows.size(); ++i)
            if (windows[i].window != ReferenceWindow(i))
                return false;
        return true;
    }(),
    "the table is indexed by ReferenceWindow");

} // namespace

// Precondition: window is one of the eight enumerators. Its position, 0 for Form3 up to 7 for
// Form10, is the index the static_assert above checks.
const WindowDesign &windowDesign(ReferenceWindow window)
{
    return windows[std::size_t(window)];
}

// The span views a static table, so it stays valid for the whole run of the program.
std::span<const CatalogueButton> catalogueButtons()
{
    return catalogue;
}

} // namespace vantorel
