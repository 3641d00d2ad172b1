#pragma once
// "设计助手": the spacings and the catalogue lamps that meet both picked
// standards, from the lighting tab's fields as they stand. The window only
// shows the core's answers (core/lighting/assistant.h) and writes nothing:
// "应用" hands the choice to the lighting tab, which writes its own fields.
// It reads the fields again whenever it is shown or becomes active, after
// each hand-over and, while open, after every change of the lighting tab.
// From the keyboard: Tab visits the spacing, its 应用, the voltage filter,
// the table (once), the lamp's 应用 and 关 闭; Enter on a row applies the
// lamp; Esc closes.
//
// Controls (objectName, role):
//   SpacingText      the two bounds and the range, or what to change, or what is missing
//   SpacingChoice    a spacing between the lowest and the highest on the 0.5 m grid
//   ApplySpacing     "应用": the spacing, rounded down to 0.5 m, into Text30
//   LampText         what the current spacing asks of a lamp
//   VoltageFilter    全部, or the lamps of one working voltage
//   LampTable        the lamps that meet both, lowest power first
//   ApplyLamp        "应用": the chosen lamp into Combo7 and Combo8
//   GridSpacingText  with a photometric file: the greatest spacing the grid allows (Eav and UE)
//   ApplyGridSpacing "应用": that spacing into Text30
//   CloseAssistant   "关 闭"

#include "core/design/designgrid.h"
#include "core/lighting/assistant.h"

#include <QLocale>
#include <QWidget>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vantorel {

class DesignAssistant : public QWidget
{
    Q_OBJECT

public:
    // `readFields` gives the lighting tab's fields as they stand; `readGrid`,
    // when given, the answer from the design's photometric file (none
    // without a file: the group is hidden).
    DesignAssistant(std::function<AssistantFields()> readFields, const QLocale &locale, QWidget *mainWindow,
                    std::function<std::optional<GridSpacingAnswer>()> readGrid = {});

    // Reads the fields and shows the answers afresh.
    void refresh();

signals:
    void spacingApplied(const QString &spacing);
    // Indexes into LampCatalogue() and efficacyItems().
    void lampApplied(int model, int efficacy);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSpacing(const SpacingAnswer &answer);
    void showLamps(const LampAnswer &answer);
    void applySpacing();
    void applyLamp();

    std::function<AssistantFields()> readFields;
    std::function<std::optional<GridSpacingAnswer>()> readGrid;
    QLocale locale;
    std::vector<LampOption> lamps; // the table's rows

    QLabel *spacingText;
    QDoubleSpinBox *spacingChoice;
    QPushButton *applySpacingButton;
    QLabel *lampText;
    QComboBox *voltageFilter;
    QTableWidget *lampTable;
    QPushButton *applyLampButton;
    QPushButton *closeButton;
    QGroupBox *gridFrame;
    QLabel *gridText;
    QPushButton *applyGridButton;
    std::optional<double> gridSpacing;
};

} // namespace vantorel
