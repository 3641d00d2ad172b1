#pragma once
// "选择城市": the built-in city table as a list sorted by province, a choice
// of the worst month's or the year's peak sun hours beside it, and a line
// naming what was taken. A pick only announces the city; the sizing tab,
// which owns the fields, fills them.
//
// Controls (objectName, role):
//   CityList         "<province> · <city>", grouped by province
//   WorstMonthBasis  worst month on the rule-of-thumb tilt (the default)
//   AnnualBasis      annual mean on that tilt
//   CityNote         station, number, period, basis and "参考值"

#include "core/sites/citydata.h"

#include <QGroupBox>

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;

namespace vantorel {

class CityPicker : public QGroupBox
{
    Q_OBJECT

public:
    explicit CityPicker(QWidget *parent = nullptr);

    // Shows a pick, as an opened design holds it, without announcing it: the
    // city's item, its basis and the note.
    void showPick(int city, vantorel::SunBasis basis);
    // No city picked: the list shows its placeholder, the note nothing.
    void clearPick();

signals:
    // A city was picked, or the basis changed while one is picked. `city`
    // indexes cityTable().
    void sitePicked(int city, vantorel::SunBasis basis);

private:
    void pick();

    QComboBox *cityList;
    QRadioButton *worstMonthBasis;
    QRadioButton *annualBasis;
    QButtonGroup *basisGroup;
    QLabel *cityNote;
};

} // namespace vantorel
