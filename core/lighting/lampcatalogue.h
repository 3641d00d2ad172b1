#pragma once
// The fixed lamp catalogue behind the model list, and the efficacy and
// maintenance-factor lists of the luminaire frame.

#include <QString>
#include <QStringList>

#include <span>

namespace vantorel {

struct LampModel {
    int voltage; // working voltage, V
    int power;   // rated power, W

    // "<V>V <P>W LED灯", the text the model list shows.
    QString text() const;
};

// The 29 models in list order.
std::span<const LampModel> LampCatalogue();

// Index of the model whose text equals `text` exactly, or -1.
int findLampModel(QStringView text);

// "130" … "65", 13 items in list order, lm/W.
QStringList efficacyItems();

// "1.00" … "0.50", 11 items in list order.
QStringList maintenanceFactorItems();

} // namespace vantorel
