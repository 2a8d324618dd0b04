#include "tables/QPagingControl.h"

#include "common/QtCompat.h"
#include "tables/QPageComponent.h"
#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "common/Diagnostics.h"
#include "skin/SkinStyle.h"
#include "ui_QPagingControl.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

namespace OrvexComponent {

QPagingControl::QPagingControl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QPagingControl)
{
    ui->setupUi(this);
    // The label names the box for a screen reader: on Linux a box is read by its current value.
    ui->lblPerPage->setBuddy(ui->cmbPerPage);
    // The page buttons take focus with Tab; the sheet draws no focus, the ring shows it.
    for (QWidget* button : std::initializer_list<QWidget*>{ui->btnPageFirst, ui->btnPrev, ui->btnNext, ui->btnPageEnd})
        AccessibleParts::AddFocusRing(button);
    // A QWidget subclass paints its sheet's background only when asked to: the dark skin's bar
    // paints the ground its light pictures and texts need, whatever the host's palette.
    setAttribute(Qt::WA_StyledBackground);
    setWindowFlags(Qt::SubWindow);
    ui->cmbPerPage->clear();
    for (int size : {20, 50, 100})
        ui->cmbPerPage->addItem(QString::number(size), size);

    connect(ui->cmbPerPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QPagingControl::OnPerPageChanged);
    connect(ui->btnPrev, &QToolButton::clicked, this, &QPagingControl::OnPrev);
    connect(ui->btnNext, &QToolButton::clicked, this, &QPagingControl::OnNext);
    connect(ui->btnPageFirst, &QToolButton::clicked, this, &QPagingControl::OnPageFirst);
    connect(ui->btnPageEnd, &QToolButton::clicked, this, &QPagingControl::OnPageEnd);
    connect(ui->edtGoto, &QLineEdit::returnPressed, this, &QPagingControl::OnGoto);
    connect(this, &QPagingControl::SignalShowMsgInfo, this, &QPagingControl::OnShowMessage);

    RetranslateTexts();

    SetStepsEnabled(false, false);
    ui->lblCount->hide();
    SetNavigationVisible(false);
    Skin::ApplyStyleSheetFile(this, Skin::Current().Sheet("TamuTableView"));
    ui->edtGoto->setValidator(new Compat::PatternValidator(Compat::ValidatorPattern(QStringLiteral("^[0-9]*$")), ui->edtGoto));
}

QPagingControl::~QPagingControl()
{
    disconnect(ui->cmbPerPage, nullptr, this, nullptr);
    disconnect(ui->btnPrev, nullptr, this, nullptr);
    disconnect(ui->btnNext, nullptr, this, nullptr);
    delete ui;
}

void QPagingControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form puts back its own texts, "Count" among them: the record count follows.
        ui->retranslateUi(this);
        RetranslateTexts();
        if (m_iRecordCount >= 0)
            ui->lblCount->setText(RecordCountText(m_iRecordCount));
        PlacePerPage();
    }
}

void QPagingControl::RetranslateTexts()
{
    ui->btnPrev->setToolTip(tr("Previous Page"));
    ui->btnNext->setToolTip(tr("Next Page"));
    ui->btnPageFirst->setToolTip(tr("First Page"));
    ui->btnPageEnd->setToolTip(tr("End Page"));
    UpdateAccessibleTexts();
}

void QPagingControl::UpdateAccessibleTexts(const QWidget* pSkip)
{
    // Each part says where the bar is, so that a reader hears the page on entering the bar and
    // when it changes under the focus (the focused part, renamed, is told again).
    const QString where = tr("Page %1 of %2").arg(m_iCurPage).arg(m_iTotalPage);
    const auto set = [&](QWidget* part, const QString& strName, const QString& strPurpose) {
        if (part != pSkip && SetAccessibleTexts(part, strName, tr("%1. %2", "a page bar part: where the bar is, then what the part does").arg(where, strPurpose)))
            AccessibleParts::RetellFocus(part);
    };
    set(ui->btnPageFirst, tr("First page"), tr("Goes to the first page"));
    set(ui->btnPrev, tr("Previous page"), tr("Goes back one page"));
    set(ui->btnNext, tr("Next page"), tr("Goes forward one page"));
    set(ui->btnPageEnd, tr("Last page"), tr("Goes to the last page"));
    set(ui->cmbPerPage, tr("Records per page"), tr("How many records one page shows"));
    set(ui->edtGoto, tr("Page number"), tr("Type a page number and press Return to go to it"));
}

bool QPagingControl::focusNextPrevChild(bool bNext)
{
    // The sub-window flag makes the bar a focus cycle of its own, which would keep Tab inside it
    // for ever. Inside a host's window the walk goes on along the window's focus chain, as it
    // would for a plain child widget; a bar that is a window keeps Qt's own cycle.
    if (isWindow() || !parentWidget())
        return QWidget::focusNextPrevChild(bNext);
    QWidget* pTop = window();
    QWidget* pFrom = pTop->focusWidget() ? pTop->focusWidget() : this;
    const Qt::FocusPolicy eWanted = Qt::TabFocus;
    for (QWidget* w = pFrom;;) {
        w = bNext ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == pFrom)
            return false;
        if ((w->focusPolicy() & eWanted) == eWanted && !w->focusProxy() && w->window() == pTop && w->isVisibleTo(pTop)
            && w->isEnabled()) {
            w->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void QPagingControl::SetStepsEnabled(bool bBack, bool bForward)
{
    // The parts without the focus say the new page first: one that takes the focus below says it
    // when it gets it, and the focused one, if it keeps the focus, once when renamed below.
    UpdateAccessibleTexts(QApplication::focusWidget());
    // A button that disables itself under the focus hands it to the nearest page button left
    // enabled, else to the page-size box.
    AccessibleParts::SetEnabledKeepingFocus({{ui->btnPageFirst, bBack}, {ui->btnPrev, bBack}, {ui->btnNext, bForward}, {ui->btnPageEnd, bForward}},
                                            ui->cmbPerPage);
    UpdateAccessibleTexts();
}

void QPagingControl::UpdatePageText()
{
    ui->edtGoto->setText(QString::number(m_iCurPage));
    ui->edtGoto->clearFocus();
    ui->lblCurPage->setText(QStringLiteral("/%1").arg(m_iTotalPage));
    // The focused part is renamed by SetStepsEnabled, which every page change calls after or
    // before this: once.
    UpdateAccessibleTexts(QApplication::focusWidget());
}

void QPagingControl::SetTotalPage(int iTotal)
{
    // No pages at all still shows one; a negative count would let the page buttons walk below
    // page 1 down to the edge of int.
    if (iTotal < 0)
        ORVEX_MISUSE << "QPagingControl::SetTotalPage: refused a negative page count, showing one page:" << iTotal;
    m_iTotalPage = m_iLastPage = qMax(1, iTotal);
    m_iCurPage = m_iFirstPage = 1;
    SetStepsEnabled(ui->btnPrev->isEnabled(), iTotal > 1 || ui->btnNext->isEnabled());
    UpdatePageText();
}

void QPagingControl::SetCurPage(int iPage)
{
    if (iPage < 1 || iPage > m_iTotalPage) {
        ORVEX_MISUSE << "QPagingControl::SetCurPage: refused page" << iPage << "of" << m_iTotalPage;
        return;
    }
    m_iCurPage = iPage;
    // The buttons follow the page set, so that none offers a step beyond the first or last page.
    SetStepsEnabled(m_iCurPage > m_iFirstPage, m_iCurPage < m_iLastPage);
    UpdatePageText();
}

int QPagingControl::GetCurPage()
{
    return m_iCurPage;
}

int QPagingControl::GetNumOfOnePage()
{
    return ui->cmbPerPage->currentIndex() < 0 ? 0 : ui->cmbPerPage->currentData(Qt::UserRole).toInt();
}

void QPagingControl::SetNumOfOnePage(QList<int> lst)
{
    ui->cmbPerPage->clear();
    for (int size : qAsConst(lst))
        ui->cmbPerPage->addItem(QString::number(size), size);
    ui->lblPerPage->setVisible(!lst.isEmpty());
    ui->cmbPerPage->setVisible(!lst.isEmpty());
}

void QPagingControl::SetCount(int iCount)
{
    m_iRecordCount = iCount >= 0 ? iCount : -1;
    ui->lblCount->setVisible(iCount >= 0);
    if (iCount >= 0)
        ui->lblCount->setText(RecordCountText(iCount));
}

void QPagingControl::SetGoToempty()
{
    ui->edtGoto->clear();
}

void QPagingControl::SetNavigationVisible(bool bVisible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->btnPrev, ui->btnPageFirst, ui->btnNext, ui->btnPageEnd,
                                                      ui->edtGoto, ui->lblCurPage, ui->lblPage})
        w->setVisible(bVisible);
}

void QPagingControl::OnPerPageChanged(int iIndex)
{
    emit SignalOnPerPage(ui->cmbPerPage->itemData(iIndex, Qt::UserRole).toInt());
}

void QPagingControl::OnPrev()
{
    // Compared before stepping: the page never passes the first one, nor the edge of int.
    bool bBack = ui->btnPrev->isEnabled();
    if (m_iCurPage <= m_iFirstPage + 1) {
        m_iCurPage = m_iFirstPage;
        bBack = false;
    } else {
        --m_iCurPage;
    }
    SetStepsEnabled(bBack, true);
    UpdatePageText();
    emit SignalOnPage(m_iCurPage);
}

void QPagingControl::OnNext()
{
    bool bForward = ui->btnNext->isEnabled();
    if (m_iCurPage >= m_iLastPage - 1) {
        m_iCurPage = m_iLastPage;
        bForward = false;
    } else {
        ++m_iCurPage;
    }
    SetStepsEnabled(true, bForward);
    UpdatePageText();
    emit SignalOnPage(m_iCurPage);
}

void QPagingControl::OnPageFirst()
{
    m_iCurPage = m_iFirstPage;
    emit SignalOnPage(m_iCurPage);
    UpdatePageText();
    SetStepsEnabled(false, true);
}

void QPagingControl::OnPageEnd()
{
    m_iCurPage = m_iLastPage;
    emit SignalOnPage(m_iCurPage);
    UpdatePageText();
    SetStepsEnabled(true, false);
}

void QPagingControl::OnPage()
{
    emit SignalOnPage(m_iCurPage);
}

void QPagingControl::OnGoto()
{
    const QString text = ui->edtGoto->text().trimmed();
    if (text.isEmpty()) {
        emit SignalShowMsgInfo(tr("Please input the page number!"));
        return;
    }
    const int page = text.toInt(nullptr, 10);
    if (page < 1 || page > m_iTotalPage) {
        emit SignalShowMsgInfo(tr("The number is beyond the range!"));
        return;
    }
    m_iCurPage = page;
    if (page == 1)
        SetStepsEnabled(false, true);
    else if (page == m_iLastPage)
        SetStepsEnabled(true, false);
    else
        SetStepsEnabled(true, true);
    UpdatePageText();
    emit SignalOnPage(page);
}

void QPagingControl::OnShowMessage(QString strMsg)
{
    QToolTip::showText(ui->edtGoto->mapToGlobal(QPoint(0, 0)), strMsg);
}

void QPagingControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlacePerPage();
}

void QPagingControl::PlacePerPage()
{
    const int width = ui->lblPerPage->fontMetrics().horizontalAdvance(ui->lblPerPage->text()) + 1;
    ui->lblPerPage->setGeometry(0, 12, width, 20);
    ui->cmbPerPage->setGeometry(ui->lblPerPage->geometry().right() + 11, 12, 60, 20);
}

} // namespace OrvexComponent
