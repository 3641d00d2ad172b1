#pragma once
// "照度标准": the standard average road illuminance by road class, low and
// high grade. A click on a value hands it on; the lighting tab keeps it, and
// its road-surface choice derives the standard value from it.

#include "ui/lighting/standardwindow.h"

namespace vantorel {

class IlluminanceStandardWindow : public StandardWindow
{
    Q_OBJECT

public:
    explicit IlluminanceStandardWindow(QWidget *parent);
};

} // namespace vantorel
