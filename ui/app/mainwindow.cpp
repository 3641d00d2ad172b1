#include "ui/app/mainwindow.h"

#include "core/about/abouttext.h"
#include "core/about/product.h"
#include "ui/app/palette.h"
#include "ui/app/services.h"
#include "ui/app/twips.h"
#include "ui/design/designsession.h"
#include "ui/lighting/lightingtab.h"
#include "ui/reference/referencelibrary.h"
#include "ui/sizing/sizingtab.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace vantorel {
namespace {

constexpr QSize clientSize = sizeFromTwips(12450, 8760);
constexpr int tabTop = pixelsFromTwips(660);

QFont sized(const QString &family, double points, bool bold)
{
    QFont font = family.isEmpty() ? QApplication::font() : QFont(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

MainWindow::MainWindow(const QLocale &locale, const QString &aboutFile, Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      locale(locale), services(services), library(new ReferenceLibrary(this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(programCaption());
    // Greyed fields show figures the user compares: their text must read.
    setPalette(withReadableDisabledText(palette()));
    buildLayout();
    // The window as designed, taller by the strip the lighting tab adds
    // under its frames, so that nothing designed moves or shrinks.
    const QSize size = clientSize + QSize(0, lightingTab->addedHeight());
    setFixedSize(size);
    SSTab1->setGeometry(0, tabTop, size.width(), size.height() - tabTop);

    // The lists filled and their start-up choices made, each running its handler.
    lightingTab->loadLists();
    // Designs kept in files; the state just loaded is the unmodified one.
    // The menu button stands in the heading strip after the title.
    design = new DesignSession(this, lightingTab, sizingTab, services);
    connect(design, &DesignSession::projectChanged, lightingTab, &LightingTab::setProject);
    connect(design, &DesignSession::projectChanged, sizingTab, &SizingTab::setProject);
    // Alt+F opens the menu, as a desktop program's File menu.
    QToolButton *menuButton = design->menuButton();
    menuButton->setText(QStringLiteral("设计(&F)"));
    menuButton->adjustSize();
    menuButton->resize(menuButton->width() + 8, menuButton->height()); // room for the menu mark
    design->menuButton()->move(heading->x() + heading->fontMetrics().horizontalAdvance(heading->text()) + 24,
                               (tabTop - design->menuButton()->height()) / 2);
    // Last, the about text.
    loadAboutText(aboutFile);
}

void MainWindow::buildLayout()
{
    heading = new QLabel(QStringLiteral("Vantorel"), this);
    heading->setObjectName(QStringLiteral("Label1(0)"));
    heading->setFont(sized(QString(), 15, true));
    heading->setGeometry(12, 6, 300, tabTop - 8);

    subheading = new QLabel(QStringLiteral("填写或设置相关数据并根据计算结果选择设备"), this);
    subheading->setObjectName(QStringLiteral("Label1(1)"));
    subheading->setFont(sized(QString(), 10.5, true));
    subheading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    subheading->setGeometry(330, 6, clientSize.width() - 342, tabTop - 8);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(0, tabTop, clientSize.width(), clientSize.height() - tabTop);
    SSTab1->tabBar()->setFont(sized(QStringLiteral("仿宋_GB2312"), 12, true));
    SSTab1->tabBar()->setExpanding(true);
    SSTab1->setDocumentMode(false);

    lightingTab = new LightingTab(locale, services);
    sizingTab = new SizingTab(locale, services);
    RichTextBox1 = new QTextEdit;
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setFont(sized(QStringLiteral("仿宋_GB2312"), 9.75, false));
    RichTextBox1->setAccessibleName(QStringLiteral("关于软件"));

    SSTab1->addTab(lightingTab, QStringLiteral("照明计算"));
    SSTab1->addTab(sizingTab, QStringLiteral("照明设备计算"));
    SSTab1->addTab(RichTextBox1, QStringLiteral("关于软件"));
    SSTab1->setCurrentIndex(0);

    connect(lightingTab, &LightingTab::lampChosen, sizingTab, &SizingTab::setLamp);
    connect(sizingTab, &SizingTab::referenceRequested, library, &ReferenceLibrary::showCatalogue);
    connect(lightingTab->exitButton(), &QPushButton::clicked, this,
            [this] { confirmExit(QStringLiteral("是否要退出本程序？")); });
    connect(sizingTab->exitButton(), &QPushButton::clicked, this,
            [this] { confirmExit(QStringLiteral(" 是否要退出本程序？")); });
    connect(RichTextBox1, &QTextEdit::textChanged, this, &MainWindow::formatAboutText);
}

void MainWindow::loadAboutText(const QString &path)
{
    // A missing or unreadable file leaves the about tab empty.
    const std::optional<QStringList> lines = readAboutFile(path);
    if (!lines)
        return;
    for (const QString &line : *lines) {
        // Each line replaces the box's text by the text so far, the line and
        // CR LF; the box reports the change, which applies the formatting.
        aboutText += line + QStringLiteral("\r\n");
        QString shown = aboutText;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        RichTextBox1->setPlainText(shown);
    }
}

void MainWindow::formatAboutText()
{
    // Setting fonts and colours is not a change of the text: the box must
    // not report it, or the formatting would run again from inside itself.
    const QSignalBlocker blocker(RichTextBox1);

    const auto select = [this](const AboutRange &range) {
        QTextCursor cursor(RichTextBox1->document());
        cursor.setPosition(toDocumentPosition(aboutText, range.start));
        cursor.setPosition(toDocumentPosition(aboutText, range.start + range.length), QTextCursor::KeepAnchor);
        return cursor;
    };

    QTextCharFormat body;
    body.setFontFamilies({QStringLiteral("宋体")});
    body.setFontPointSize(10);
    body.setFontWeight(QFont::Bold);
    select(aboutBodyRange(aboutText)).mergeCharFormat(body);

    QTextCharFormat headingFormat;
    headingFormat.setForeground(QColor(255, 0, 0));
    headingFormat.setFontWeight(QFont::Bold);
    for (const AboutRange &range : aboutHeadingRanges(aboutText))
        select(range).mergeCharFormat(headingFormat);
}

void MainWindow::confirmExit(const QString &question)
{
    // Unsaved changes ask their own question instead.
    if (design->isModified()) {
        if (design->settleChanges())
            endProgram();
        return;
    }
    if (services.showMessage(this, question, MessageButtons::OkCancel, MessageIcon::Information)
        != MessageAnswer::Ok)
        return;
    endProgram();
}

void MainWindow::endProgram()
{
    settled = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The window's close button: unsaved changes are not dropped unasked.
    if (!settled && !ending && !design->settleChanges()) {
        event->ignore();
        return;
    }
    // Ending the main window ends the program with every window it opened.
    event->accept();
    if (ending)
        return;
    ending = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window != this && window->isVisible())
            window->close();
    QCoreApplication::quit();
}

} // namespace vantorel
