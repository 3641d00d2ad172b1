#pragma once
// "照度标准": the standard average road illuminance by road class, low and
// high grade. A click on a value writes it into the main window's hidden
// Text28, from which the road-surface choice derives the standard value.

#include "ui/lighting/standardwindow.h"

namespace vantorel {

class Form12 : public StandardWindow
{
    Q_OBJECT

public:
    // Shows the one Form12 for `mainWindow`, building it when none is open;
    // an open one stays as it is. Modeless.
    static Form12 *showFor(QWidget *mainWindow);

private:
    explicit Form12(QWidget *mainWindow);
    void copyToMainWindow(const QString &text) override;
};

} // namespace vantorel
