// The lighting tab as a design: its field texts out, and back in without
// running a choice handler (a handler would change other fields, the lamp
// model for one empties the efficacy and the flux).

#include "ui/lighting/lightingtab.h"

#include "core/app/conversions.h"
#include "core/design/design.h"
#include "ui/app/controls.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace vantorel {
namespace {

// A list shows the text; when it is one of the items, that item is chosen.
void showListText(ChoiceList *list, const QString &text)
{
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
    list->setEditText(text);
}

} // namespace

LightingDesign LightingTab::design() const
{
    return {
        .roadType = Combo4->currentText(),
        .roadSurface = Combo5->currentText(),
        .roadWidth = Text18->text(),
        .arrangement = Combo6->currentText(),
        .poleSpacing = Text30->text(),
        .poleHeight = Text35->text(),
        .armLength = Text19->text(),
        .kerbDistance = Text20->text(),
        .lampTilt = Text21->text(),
        .lampModel = Combo7->currentText(),
        .ratedPower = Text23->text(),
        .workingVoltage = Text22->text(),
        .luminousFlux = Text24->text(),
        .utilizationFactor = Text25->text(),
        .efficacy = Combo8->currentText(),
        .maintenanceFactor = Combo9->currentText(),
        .pickedIlluminance = Text28->text(),
        .standardIlluminance = Text27->text(),
        .pickedPowerDensity = Text34->text(),
        .standardPowerDensity = Text32->text(),
        .averageIlluminance = Text26->text(),
        .illuminanceRemark = Text29->text(),
        .powerDensity = Text31->text(),
        .powerDensityRemark = Text33->text(),
    };
}

void LightingTab::showDesign(const LightingDesign &design)
{
    showListText(Combo4, design.roadType);
    showListText(Combo5, design.roadSurface);
    Text18->setText(design.roadWidth);
    showListText(Combo6, design.arrangement);
    Text30->setText(design.poleSpacing);
    Text35->setText(design.poleHeight);
    Text19->setText(design.armLength);
    Text20->setText(design.kerbDistance);
    Text21->setText(design.lampTilt);
    showListText(Combo7, design.lampModel);
    Text23->setText(design.ratedPower);
    Text22->setText(design.workingVoltage);
    Text24->setText(design.luminousFlux);
    Text25->setText(design.utilizationFactor);
    showListText(Combo8, design.efficacy);
    showListText(Combo9, design.maintenanceFactor);
    Text28->setText(design.pickedIlluminance);
    Text27->setText(design.standardIlluminance);
    Text34->setText(design.pickedPowerDensity);
    Text32->setText(design.standardPowerDensity);
    Text26->setText(design.averageIlluminance);
    Text29->setText(design.illuminanceRemark);
    Text31->setText(design.powerDensity);
    Text33->setText(design.powerDensityRemark);

    // The spin stands at the utilization factor in hundredths, so its next
    // step goes on from the opened value; the step itself writes no field.
    {
        const QSignalBlocker blocker(UpDown1);
        UpDown1->setValue(std::clamp(int(std::lround(ParseNumber(design.utilizationFactor) * 100)), 0, 100));
    }
    // The diagram belongs to the arrangement shown; it is no field.
    showArrangementPicture();
}

} // namespace vantorel
