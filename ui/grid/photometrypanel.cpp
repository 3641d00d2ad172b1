/*
 * Shows the photometric file held by the last design passed to showDesign, lets the user load or
 * remove one, and opens a single GridWindow on demand. Loading reads and parses the file only to
 * check it; on success it emits the file name and raw text, so the owner can store them in the
 * design. The grid window's choices are passed on through the panel's own signals. showDesign
 * forwards each new design to the window while it is visible, and `shown` keeps the latest design
 * so the window opens on it.
 */
#include "ui/grid/photometrypanel.h"

#include "core/design/designgrid.h"
#include "core/photometry/photometricfile.h"
#include "core/report/formulatext.h"
#include "ui/app/placement.h"
#include "ui/app/services.h"
#include "ui/grid/gridwindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// One line of what a file is: its name, maker, catalogue number, flux and watts.
QString describeFile(const QString &fileName, const PhotometricFile &file)
{
    // Blank or whitespace-only maker and catalogue fields are left out, and the remaining parts
    // are joined with a full-width semicolon.
    QStringList parts{fileName};
    if (!file.maker.trimmed().isEmpty())
        parts << file.maker.trimmed();
    if (!file.catalogueNumber.trimmed().isEmpty())
        parts << file.catalogueNumber.trimmed();
    const PhotometricSummary summary = summarize(file);
    // file.absolute selects the luminaire-flux wording instead of the lamp-flux wording for the
    // same summarized flux.
    parts << (file.absolute ? u"灯具光通量 %1 lm"_s : u"光源光通量 %1 lm"_s).arg(figure(summary.lampFlux));
    // The wattage appears only when it is positive.
    if (file.watts > 0)
        parts << u"%1 W"_s.arg(figure(file.watts));
    return parts.join(u"；"_s);
}

} // namespace

PhotometryPanel::PhotometryPanel(const QLocale &locale, Services &services, QWidget *parent)
    : QGroupBox(u"6、配光文件与逐点计算"_s, parent), locale(locale), services(services)
{
    setObjectName(u"PhotometryFrame"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    loadButton = new QPushButton(u"配光文件…"_s, this);
    loadButton->setObjectName(u"PhotometryButton"_s);
    loadButton->setToolTip(u"载入灯具厂家的配光文件（IES LM-63 或 EULUMDAT）"_s);
    fileLabel = new QLabel(this);
    fileLabel->setObjectName(u"PhotometryLabel"_s);
    fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    removeButton = new QPushButton(u"移除"_s, this);
    removeButton->setObjectName(u"PhotometryRemoveButton"_s);
    removeButton->setToolTip(u"设计中不再保留配光文件"_s);
    gridButton = new QPushButton(u"逐点计算"_s, this);
    gridButton->setObjectName(u"GridButton"_s);
    gridButton->setToolTip(u"按配光文件逐点计算路面照度与均匀度"_s);
    row->addWidget(loadButton);
    row->addWidget(fileLabel, 1);
    row->addWidget(removeButton);
    row->addWidget(gridButton);

    connect(loadButton, &QPushButton::clicked, this, &PhotometryPanel::loadFile);
    connect(removeButton, &QPushButton::clicked, this, &PhotometryPanel::fileRemoved);
    connect(gridButton, &QPushButton::clicked, this, &PhotometryPanel::showGrid);
    // This sets the label and the remove button from the default design before any real design
    // arrives; `grid` is still null, so no window is touched.
    showDesign(shown);
}

void PhotometryPanel::showDesign(const LightingDesign &design)
{
    shown = design;
    const bool held = hasPhotometry(design);
    removeButton->setEnabled(held);
    if (!held) {
        fileLabel->setText(u"未载入配光文件"_s);
    } else {
        const auto file = designPhotometry(design);
        // A held file that no longer reads shows its name followed by the refusal reason, instead
        // of its details.
        if (const auto *read = std::get_if<PhotometricFile>(&file))
            fileLabel->setText(describeFile(design.photometryFileName, *read));
        else
            fileLabel->setText(design.photometryFileName + u"："_s + std::get<GridRefusal>(file).reason);
    }
    // The tooltip repeats the label, because the label's Ignored horizontal policy can cut its
    // text short.
    fileLabel->setToolTip(fileLabel->text());
    // A hidden window is not recomputed; showGrid hands it `shown` when it is opened again.
    if (grid && grid->isVisible())
        grid->showDesign(design);
}

void PhotometryPanel::loadFile()
{
    const QString path = services.choosePhotometricFile(window());
    // An empty path means the chooser was cancelled.
    if (path.isEmpty())
        return;
    const auto refuse = [&](const QString &reason) {
        services.showMessage(this, u"无法使用配光文件 %1：\n%2"_s.arg(QFileInfo(path).fileName(), reason),
                             MessageButtons::Ok, MessageIcon::Critical);
    };
    // Reading and parsing can each fail, and either failure is reported in the same message box,
    // after which nothing is emitted.
    const PhotometricText text = readPhotometricText(path);
    if (const auto *error = std::get_if<PhotometricError>(&text)) {
        refuse(describe(*error));
        return;
    }
    const PhotometricRead read = parsePhotometricText(std::get<QString>(text));
    if (const auto *error = std::get_if<PhotometricError>(&read)) {
        refuse(describe(*error));
        return;
    }
    // The parse result is discarded: only the file name and raw text go out, and the design holds
    // the text itself.
    emit fileLoaded(QFileInfo(path).fileName(), std::get<QString>(text));
}

void PhotometryPanel::showGrid()
{
    // WA_DeleteOnClose deletes a closed window and the QPointer then reads null, so a closed
    // window is rebuilt and reconnected here.
    if (!grid) {
        grid = new GridWindow(locale, window());
        grid->setAttribute(Qt::WA_DeleteOnClose);
        connect(grid, &GridWindow::lanesChosen, this, &PhotometryPanel::lanesChosen);
        connect(grid, &GridWindow::c0AcrossChosen, this, &PhotometryPanel::c0AcrossChosen);
        connect(grid, &GridWindow::scaleChosen, this, &PhotometryPanel::scaleChosen);
        connect(grid, &GridWindow::utilizationTaken, this, &PhotometryPanel::utilizationTaken);
        // The window is placed beside the main window only when it is created; a reopened window
        // that was hidden keeps its position.
        placeBeside(grid, window());
    }
    // It gets the current design before show(), so its first paint already has current values.
    grid->showDesign(shown);
    grid->show();
    grid->raise();
    grid->activateWindow();
}

} // namespace vantorel
