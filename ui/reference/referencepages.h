#pragma once
// The reference library's windows as data: the catalogue Form3 with its six
// buttons, and the picture pages Form4 to Form10. Window sizes come from
// twips as the designer set them; picture places are in pixels.

#include <QSize>

#include <span>

namespace vantorel {

enum class ReferenceWindow { Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10 };

struct PagePicture {
    const char *file; // in the pictures folder
    int x, y, width, height;
};

// Text written top to bottom, one character under the other.
struct VerticalLabel {
    const char *name;
    const char16_t *text;
    int x, y, width, height;
};

struct PageStep {
    enum Kind { Show, Close } kind;
    ReferenceWindow window;
};

struct PageButton {
    const char *name;
    const char16_t *caption;
    int x, y, width, height;
    std::span<const PageStep> steps; // run in order on a click
};

struct WindowDesign {
    ReferenceWindow window;
    const char *name;
    const char16_t *caption;
    QSize clientSize;
    std::span<const PagePicture> pictures;
    std::span<const VerticalLabel> labels;
    std::span<const PageButton> buttons;
};

struct CatalogueButton {
    const char *name;
    const char16_t *caption;
    ReferenceWindow opens;
};

// The design of one window of the library.
const WindowDesign &windowDesign(ReferenceWindow window);

// Form3's buttons from top to bottom.
std::span<const CatalogueButton> catalogueButtons();

} // namespace vantorel
