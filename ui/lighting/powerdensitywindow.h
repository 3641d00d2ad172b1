#pragma once
// "功率密度值": the lighting power density limits for motor-vehicle roads.
// A click on a cell hands its text on; the lighting tab writes it into its
// LPD standard fields.

#include "ui/lighting/standardwindow.h"

namespace vantorel {

class PowerDensityStandardWindow : public StandardWindow
{
    Q_OBJECT

public:
    explicit PowerDensityStandardWindow(QWidget *parent);
};

} // namespace vantorel
