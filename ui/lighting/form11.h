#pragma once
// "功率密度值": the lighting power density limits for motor-vehicle roads.
// A click on a cell writes its text into the main window's Text34 and then
// Text32, the LPD standard fields.

#include "ui/lighting/standardwindow.h"

namespace vantorel {

class Form11 : public StandardWindow
{
    Q_OBJECT

public:
    // Shows the one Form11 for `mainWindow`, building it when none is open;
    // an open one stays as it is. Modeless.
    static Form11 *showFor(QWidget *mainWindow);

private:
    explicit Form11(QWidget *mainWindow);
    void copyToMainWindow(const QString &text) override;
};

} // namespace vantorel
