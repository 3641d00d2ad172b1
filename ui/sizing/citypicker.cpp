/*
 * Builds the city group box and turns the user's picks into sitePicked signals. The combo box
 * lists the cities grouped by province, and each item's data is that city's index in cityTable().
 * Two radio buttons in a button group choose the sun basis. pick runs when an item is activated or
 * a basis button becomes checked; it refreshes the note from siteFill and emits. showPick and
 * clearPick set the same controls from outside without emitting.
 */
#include "ui/sizing/citypicker.h"

#include "ui/app/controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

CityPicker::CityPicker(QWidget *parent) : QGroupBox(u"选择城市"_s, parent)
{
    setObjectName(u"CityFrame"_s);
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(8, 4, 8, 4);

    cityList = new PickList(this);
    cityList->setObjectName(u"CityList"_s);
    cityList->setAccessibleName(u"选择城市"_s);
    cityList->setPlaceholderText(u"选择城市"_s);
    cityList->setMaxVisibleItems(24);
    cityList->setToolTip(u"按省区列出的城市：填入平均日照时数和该站经纬度，不进行计算"_s);
    // Sorted by province, each item naming its province first; the item's
    // data is its row of the table.
    const std::vector<CityRecord> &table = cityTable();
    // The items follow citiesByProvince's grouping, so an item's row is not its table index; the
    // data stored with each item maps back, and findData uses it.
    for (const ProvinceGroup &group : citiesByProvince(table)) {
        for (int city : group.cities)
            cityList->addItem(group.province + u" · "_s + table[std::size_t(city)].city, city);
    }
    // With index -1 no item is chosen: the placeholder shows, and currentData stays invalid until
    // the user picks.
    cityList->setCurrentIndex(-1);

    worstMonthBasis = new QRadioButton(u"最差月"_s, this);
    worstMonthBasis->setObjectName(u"WorstMonthBasis"_s);
    worstMonthBasis->setToolTip(u"经验倾角下最差月的峰值日照：保证最暗月份也能正常照明的设计值"_s);
    // Worst month is the default. pick also treats anything other than a checked annualBasis as
    // WorstMonth.
    worstMonthBasis->setChecked(true);
    annualBasis = new QRadioButton(u"年平均"_s, this);
    annualBasis->setObjectName(u"AnnualBasis"_s);
    annualBasis->setToolTip(u"经验倾角下全年平均的峰值日照"_s);
    basisGroup = new QButtonGroup(this);
    basisGroup->addButton(worstMonthBasis);
    basisGroup->addButton(annualBasis);

    cityNote = new QLabel(this);
    cityNote->setObjectName(u"CityNote"_s);
    cityNote->setWordWrap(true);
    QPalette notePalette = cityNote->palette();
    notePalette.setColor(QPalette::WindowText, QColor(0, 0, 160));
    cityNote->setPalette(notePalette);

    grid->addWidget(cityList, 0, 0);
    grid->addWidget(worstMonthBasis, 0, 1);
    grid->addWidget(annualBasis, 0, 2);
    grid->addWidget(cityNote, 1, 0, 1, 3);
    grid->setColumnStretch(0, 1);

    connect(cityList, &QComboBox::activated, this, &CityPicker::pick);
    // In an exclusive group a switch fires buttonToggled twice, once for the button unchecked and
    // once for the one checked. Acting only on checked runs pick once per switch.
    connect(basisGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        if (checked)
            pick();
    });
}

void CityPicker::showPick(int city, SunBasis basis)
{
    {
        // Blocking the group keeps buttonToggled, and so pick, from running. Showing a stored pick
        // therefore does not announce it again.
        const QSignalBlocker blocker(basisGroup);
        (basis == SunBasis::AnnualMean ? annualBasis : worstMonthBasis)->setChecked(true);
    }
    // findData gives -1 for a city not in the list, which leaves the placeholder. The next line
    // indexes cityTable() with city directly, so city must be a valid index.
    cityList->setCurrentIndex(cityList->findData(city));
    const SiteFill fill = siteFill(cityTable()[std::size_t(city)], basis);
    cityNote->setText(fill.note);
    cityNote->setToolTip(fill.details);
}

void CityPicker::clearPick()
{
    cityList->setCurrentIndex(-1);
    cityNote->clear();
    cityNote->setToolTip(QString());
}

void CityPicker::pick()
{
    const QVariant city = cityList->currentData();
    // The data is invalid when no city is chosen, for example when the basis is switched before
    // any pick. In that case the note stays as it is and nothing is emitted.
    if (!city.isValid())
        return;
    const SunBasis basis = annualBasis->isChecked() ? SunBasis::AnnualMean : SunBasis::WorstMonth;
    const SiteFill fill = siteFill(cityTable()[std::size_t(city.toInt())], basis);
    cityNote->setText(fill.note);
    cityNote->setToolTip(fill.details);
    emit sitePicked(city.toInt(), basis);
}

} // namespace vantorel
