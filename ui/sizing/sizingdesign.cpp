// The equipment tab as a design: its field texts out and back in.

#include "ui/sizing/sizingtab.h"

#include "core/design/design.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vantorel {

// Each member is read from the field built for it: the longitude bounds from Text9 to Text12, the
// latitude bounds from Text13 to Text16, and the results from Text7 and Text8. Only the texts are
// taken; nothing is checked or converted here.
SizingDesign SizingTab::design() const
{
    return {
        .lampPower = Text1->text(),
        .lampVoltage = Text2->text(),
        .lightingHours = Text3->text(),
        .sunHours = Text4->text(),
        .rainyDays = Text5->text(),
        .daysBetweenSpells = Text6->text(),
        .longitudeFromDeg = Text9->text(),
        .longitudeFromMin = Text10->text(),
        .longitudeToDeg = Text11->text(),
        .longitudeToMin = Text12->text(),
        .latitudeFromDeg = Text13->text(),
        .latitudeFromMin = Text14->text(),
        .latitudeToDeg = Text15->text(),
        .latitudeToMin = Text16->text(),
        .modulePower = Text7->text(),
        .batteryCapacity = Text8->text(),
        .equipmentHint = Text17->toPlainText(),
    };
}

// The inverse of design(): every member goes back into the field it was read from. A design read
// and then shown again therefore leaves every text as it was.
void SizingTab::showDesign(const SizingDesign &design)
{
    Text1->setText(design.lampPower);
    Text2->setText(design.lampVoltage);
    Text3->setText(design.lightingHours);
    Text4->setText(design.sunHours);
    Text5->setText(design.rainyDays);
    Text6->setText(design.daysBetweenSpells);
    Text9->setText(design.longitudeFromDeg);
    Text10->setText(design.longitudeFromMin);
    Text11->setText(design.longitudeToDeg);
    Text12->setText(design.longitudeToMin);
    Text13->setText(design.latitudeFromDeg);
    Text14->setText(design.latitudeFromMin);
    Text15->setText(design.latitudeToDeg);
    Text16->setText(design.latitudeToMin);
    Text7->setText(design.modulePower);
    Text8->setText(design.batteryCapacity);
    Text17->setPlainText(design.equipmentHint);
}

} // namespace vantorel
