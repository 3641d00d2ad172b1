#include "ui/sizing/citypicker.h"

#include "ui/app/controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

CityPicker::CityPicker(QWidget *parent) : QGroupBox(u"选择城市"_s, parent)
{
    setObjectName(u"CityFrame"_s);
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(8, 4, 8, 4);

    CityList = new PickList(this);
    CityList->setObjectName(u"CityList"_s);
    CityList->setAccessibleName(u"选择城市"_s);
    CityList->setPlaceholderText(u"选择城市"_s);
    CityList->setMaxVisibleItems(24);
    CityList->setToolTip(u"按省区列出的城市：填入平均日照时数和该站经纬度，不进行计算"_s);
    // Sorted by province, each item naming its province first; the item's
    // data is its row of the table.
    const std::vector<CityRecord> &table = cityTable();
    for (const ProvinceGroup &group : citiesByProvince(table)) {
        for (int city : group.cities)
            CityList->addItem(group.province + u" · "_s + table[std::size_t(city)].city, city);
    }
    CityList->setCurrentIndex(-1);

    WorstMonthBasis = new QRadioButton(u"最差月"_s, this);
    WorstMonthBasis->setObjectName(u"WorstMonthBasis"_s);
    WorstMonthBasis->setToolTip(u"经验倾角下最差月的峰值日照：保证最暗月份也能正常照明的设计值"_s);
    WorstMonthBasis->setChecked(true);
    AnnualBasis = new QRadioButton(u"年平均"_s, this);
    AnnualBasis->setObjectName(u"AnnualBasis"_s);
    AnnualBasis->setToolTip(u"经验倾角下全年平均的峰值日照"_s);
    auto *basis = new QButtonGroup(this);
    basis->addButton(WorstMonthBasis);
    basis->addButton(AnnualBasis);

    CityNote = new QLabel(this);
    CityNote->setObjectName(u"CityNote"_s);
    CityNote->setWordWrap(true);
    QPalette notePalette = CityNote->palette();
    notePalette.setColor(QPalette::WindowText, QColor(0, 0, 160));
    CityNote->setPalette(notePalette);

    grid->addWidget(CityList, 0, 0);
    grid->addWidget(WorstMonthBasis, 0, 1);
    grid->addWidget(AnnualBasis, 0, 2);
    grid->addWidget(CityNote, 1, 0, 1, 3);
    grid->setColumnStretch(0, 1);

    connect(CityList, &QComboBox::activated, this, &CityPicker::pick);
    connect(basis, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        if (checked)
            pick();
    });
}

void CityPicker::pick()
{
    const QVariant city = CityList->currentData();
    if (!city.isValid())
        return;
    const SunBasis basis = AnnualBasis->isChecked() ? SunBasis::AnnualMean : SunBasis::WorstMonth;
    const SiteFill fill = siteFill(cityTable()[std::size_t(city.toInt())], basis);
    CityNote->setText(fill.note);
    CityNote->setToolTip(fill.details);
    emit sitePicked(city.toInt(), basis);
}

} // namespace vantorel
