#include "tables/QPageComponent.h"

#include "common/QtCompat.h"
#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "common/Diagnostics.h"
#include "skin/SkinStyle.h"
#include "ui_QPageComponent.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

namespace OrvexComponent {

QString RecordCountText(int iCount)
{
    // Each skin gives the count a blue that reads on its bar (the dark skin's bar paints its own
    // ground, on which the white skin's blue would read 2:1 only).
    const QString colour = Skin::Current().Value("recordCount");
    return QCoreApplication::translate("OrvexComponent::QPageComponent", "A total of %1 records.")
        .arg(QStringLiteral("<font color = %1>%2</font>").arg(colour).arg(iCount));
}

QPageComponent::QPageComponent(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QPageComponent)
{
    ui->setupUi(this);
    // The label names the box for a screen reader: on Linux a box is read by its current value.
    ui->label->setBuddy(ui->comboBox);
    // A QWidget subclass paints its sheet's background only when asked to: the dark skin's bar
    // paints the ground its light pictures and texts need, whatever the host's palette.
    setAttribute(Qt::WA_StyledBackground);
    Skin::ApplyStyleSheetFile(this, Skin::Current().Sheet("TamuTableView"));
    for (int size : {100, 50, 20})
        ui->comboBox->addItem(QString::number(size), size);
    ui->comboBox->setCurrentIndex(0);

    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QPageComponent::OnPerPageChanged);
    connect(ui->btnPre, &QPushButton::clicked, this, &QPageComponent::OnPrev);
    connect(ui->btnNext, &QPushButton::clicked, this, &QPageComponent::OnNext);
    connect(ui->btnFirst, &QPushButton::clicked, this, &QPageComponent::OnPageFirst);
    connect(ui->btnLast, &QPushButton::clicked, this, &QPageComponent::OnPageEnd);
    connect(ui->edtPageNum, &QLineEdit::returnPressed, this, &QPageComponent::OnGoto);
    connect(ui->btnGoto, &QPushButton::clicked, this, &QPageComponent::OnGoto);

    RetranslateTexts();
    ui->edtPageNum->setValidator(new Compat::PatternValidator(Compat::ValidatorPattern(QStringLiteral("^[0-9]*$")), ui->edtPageNum));
    UpdateAccessibleTexts();
}

void QPageComponent::UpdateAccessibleTexts(const QWidget* pSkip)
{
    // Each part says where the bar is, so that a reader hears the page on entering the bar and
    // when it changes under the focus (the focused part, renamed, is told again); the page bar of a table tells itself from a second bar.
    const QString where = tr("Table page %1 of %2").arg(m_iCurPage).arg(m_iTotalPage);
    const auto set = [&](QWidget* part, const QString& strName, const QString& strPurpose) {
        if (part != pSkip && SetAccessibleTexts(part, strName, tr("%1. %2", "a page bar part: where the bar is, then what the part does").arg(where, strPurpose)))
            AccessibleParts::RetellFocus(part);
    };
    set(ui->btnFirst, tr("First page"), tr("Goes to the first page"));
    set(ui->btnPre, tr("Previous page"), tr("Goes back one page"));
    set(ui->btnNext, tr("Next page"), tr("Goes forward one page"));
    set(ui->btnLast, tr("Last page"), tr("Goes to the last page"));
    set(ui->comboBox, tr("Records per page"), tr("How many records one page shows"));
    set(ui->edtPageNum, tr("Page number"), tr("Type a page number and press Return to go to it"));
    set(ui->btnGoto, tr("Go to page"), tr("Goes to the page typed in the page number"));
}

QPageComponent::~QPageComponent()
{
    delete ui;
}

void QPageComponent::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        RetranslateTexts();
        UpdateAccessibleTexts();
    }
}

void QPageComponent::RetranslateTexts()
{
    ui->btnPre->setToolTip(tr("Previous Page"));
    ui->btnNext->setToolTip(tr("Next Page"));
    ui->btnFirst->setToolTip(tr("First Page"));
    ui->btnLast->setToolTip(tr("End Page"));
    // The page label and the record count text, from the page state.
    UpdatePageState();
}

void QPageComponent::UpdatePageState()
{
    // The parts without the focus first: one that takes it below already says the new page when
    // it gets it, and the focused one, if it keeps the focus, says it once when renamed below.
    UpdateAccessibleTexts(QApplication::focusWidget());
    // A button that disables itself under the focus hands it to the nearest page button left
    // enabled, else to the page input or the page-size box.
    const bool back = m_iCurPage >= 2, forward = m_iCurPage < m_iTotalPage;
    AccessibleParts::SetEnabledKeepingFocus({{ui->btnFirst, back}, {ui->btnPre, back}, {ui->btnNext, forward}, {ui->btnLast, forward}},
                                            m_iTotalPage >= 2 ? static_cast<QWidget*>(ui->edtPageNum) : ui->comboBox);
    const bool severalPages = m_iTotalPage >= 2;
    AccessibleParts::SetEnabledKeepingFocus({{ui->edtPageNum, severalPages}, {ui->btnGoto, severalPages}}, ui->comboBox);
    if (!severalPages)
        ui->edtPageNum->clear();
    ui->lblCurAndTotal->setText(QStringLiteral("%1/%2").arg(m_iCurPage).arg(m_iTotalPage));
    UpdateAccessibleTexts();
    ui->lblCount->setVisible(m_iRecordCount >= 0);
    if (m_iRecordCount >= 0)
        ui->lblCount->setText(RecordCountText(m_iRecordCount));
}

void QPageComponent::SetCount(int iCount)
{
    m_iRecordCount = iCount;
    if (iCount >= 0) {
        // While the page sizes are being replaced there is no page size (0): keep the pages.
        const int pageSize = GetNumOfOnePage();
        if (pageSize >= 1) {
            // Rounds up: at 100 a page, 100 records give 99 / 100 + 1 = 1 page and 101 give 100 /
            // 100 + 1 = 2. Subtracting first cannot overflow, as adding the page size to a huge
            // count could. Zero stands apart because a page size of 1 would give -1 / 1 + 1 = 0
            // pages.
            const int pages = iCount == 0 ? 1 : (iCount - 1) / pageSize + 1;
            if (pages != m_iTotalPage) {
                m_iTotalPage = pages;
                if (m_iCurPage > m_iTotalPage) {
                    // The current page no longer exists: from page 5 of 5, 250 records at 100 a
                    // page lead to page 3. The bar is updated before the signal, so a slot that
                    // calls back finds a consistent state.
                    m_iCurPage = m_iTotalPage;
                    UpdatePageState();
                    emit SignalOnPage(m_iCurPage);
                }
            }
        }
    } else {
        m_iTotalPage = 1;
        m_iCurPage = 1;
    }
    UpdatePageState();
}

void QPageComponent::SetTotalPage(int iTotal)
{
    // A record count already decides the total; a negative SetCount has to end that mode first.
    if (m_iRecordCount >= 0) {
        ORVEX_MISUSE << "QPageComponent::SetTotalPage: refused" << iTotal << "while a record count is set";
        return;
    }
    if (iTotal < 0)
        ORVEX_MISUSE << "QPageComponent::SetTotalPage: refused a negative page count, showing one page:" << iTotal;
    m_iTotalPage = qMax(1, iTotal);
    m_iCurPage = 1;
    UpdatePageState();
}

void QPageComponent::SetCurPage(int iPage)
{
    if (iPage < 1 || iPage > m_iTotalPage) {
        ORVEX_MISUSE << "QPageComponent::SetCurPage: refused page" << iPage << "of" << m_iTotalPage;
        return;
    }
    m_iCurPage = iPage;
    UpdatePageState();
}

int QPageComponent::GetCurPage()
{
    return m_iCurPage;
}

int QPageComponent::GetNumOfOnePage()
{
    // An emptied box has no current item; the 0 tells SetCount that there is no size to divide by.
    return ui->comboBox->currentIndex() < 0 ? 0 : ui->comboBox->currentData(Qt::UserRole).toInt();
}

QList<int> QPageComponent::GetNumOfOnePageList() const
{
    QList<int> sizes;
    for (int i = 0; i < ui->comboBox->count(); ++i)
        sizes << ui->comboBox->itemData(i, Qt::UserRole).toInt();
    return sizes;
}

void QPageComponent::SetNumOfOnePage(QList<int> lst)
{
    lst.erase(std::remove_if(lst.begin(), lst.end(),
                             [](int size) {
                                 if (size >= 1)
                                     return false;
                                 ORVEX_MISUSE << "QPageComponent::SetNumOfOnePage: refused page size" << size;
                                 return true;
                             }),
              lst.end());
    if (lst.isEmpty())
        return;
    // Clearing leaves no current item, so SignalOnPerPage(0) goes out first; adding the first size
    // makes it current and signals again. For {20, 50} a slot gets 0, then 20.
    ui->comboBox->clear();
    for (int size : qAsConst(lst))
        ui->comboBox->addItem(QString::number(size), size);
    ui->comboBox->setCurrentIndex(0);
}

void QPageComponent::SetGoToempty()
{
    ui->edtPageNum->clear();
}

void QPageComponent::SetKeyboardNavigation(bool bEnable)
{
    AccessibleParts::SetKeyboardReach({ui->btnFirst, ui->btnPre, ui->btnNext, ui->btnLast}, bEnable);
}

// The page total is not worked out again here; it follows the new size at the next SetCount.
void QPageComponent::OnPerPageChanged(int)
{
    emit SignalOnPerPage(GetNumOfOnePage());
}

// Checks no range: callers pass a page from 1 to the total. The page is stored before the signal,
// so GetCurPage is already right inside a slot.
void QPageComponent::GoTo(int iPage)
{
    m_iCurPage = iPage;
    UpdatePageState();
    emit SignalOnPage(m_iCurPage);
}

// The test holds the page at 1 even if the slot runs without its button, and nothing is signalled
// there.
void QPageComponent::OnPrev()
{
    if (m_iCurPage > 1)
        GoTo(m_iCurPage - 1);
}

void QPageComponent::OnNext()
{
    if (m_iCurPage < m_iTotalPage)
        GoTo(m_iCurPage + 1);
}

void QPageComponent::OnPageFirst()
{
    if (m_iCurPage > 1)
        GoTo(1);
}

void QPageComponent::OnPageEnd()
{
    if (m_iCurPage < m_iTotalPage)
        GoTo(m_iTotalPage);
}

void QPageComponent::OnGoto()
{
    const QString text = ui->edtPageNum->text().trimmed();
    if (text.isEmpty()) {
        ShowMessage(tr("Please input the page number!"));
        return;
    }
    // A number too large for int converts to 0 and so ends in the range message below; "007" is
    // page 7.
    const int page = text.toInt(nullptr, 10);
    if (page >= 1 && page <= m_iTotalPage) {
        // The page already shown is a valid answer but is not signalled, so the host is not asked
        // for it again.
        if (page != m_iCurPage)
            GoTo(page);
        return;
    }
    ShowMessage(tr("The number is beyond the range!"));
}

void QPageComponent::ShowMessage(const QString& strText)
{
    QToolTip::showText(ui->edtPageNum->mapToGlobal(QPoint(0, 0)), strText);
}

} // namespace OrvexComponent
