#include "TamuTableView.h"

#include "tables/QPageComponent.h"
#include "skin/AccessibleText.h"
#include "skin/SkinStyle.h"
#include "ui_TamuTableView.h"

#include <QHeaderView>

#include <QEvent>

namespace OrvexComponent {

// The order matters: setupUi() creates the children, Init() stores the pointers to them, and
// UpdateAccessibleTexts() uses the table pointer.
TamuTableView::TamuTableView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::TamuTableView)
{
    ui->setupUi(this);
    Init();
    LoadSkin();
    UpdateAccessibleTexts();
}

void TamuTableView::UpdateAccessibleTexts()
{
    SetAccessibleTexts(m_pTableView, tr("Records"), tr("The records of the current page; a double-click opens a record"));
}

TamuTableView::~TamuTableView()
{
    // Frees only the form's struct of pointers; the widgets it names are children and go with this
    // widget.
    delete ui;
}

void TamuTableView::Init()
{
    m_pTableView = ui->TableView;
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = m_pTableView->header();
    header->setDefaultSectionSize(30);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(40);
    m_pTableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableView->setAlternatingRowColors(true);
    m_pPageControl = ui->PageControl;
    // A new child widget starts with its hidden flag set. Showing it here clears the flag, so
    // IsPagingControlVisible() answers true even before the window appears.
    m_pPageControl->show();
    connect(m_pPageControl, &QPageComponent::SignalOnPerPage, this, &TamuTableView::SignalOnPerPage);
    connect(m_pPageControl, &QPageComponent::SignalOnPage, this, &TamuTableView::SignalOnPage);
    connect(m_pTableView, &QAbstractItemView::doubleClicked, this, &TamuTableView::OnRowSelected);
}

void TamuTableView::SetKeyboardNavigation(bool bEnable)
{
    m_pPageControl->SetKeyboardNavigation(bEnable);
}

void TamuTableView::LoadSkin()
{
    Skin::ApplyStyleSheetFile(this, Skin::Current().Sheet("TamuTableView"));
}

void TamuTableView::SetModel(QAbstractItemModel* pModel)
{
    // Null is ignored and the present model stays in place.
    if (pModel)
        m_pTableView->setModel(pModel);
}

void TamuTableView::SetColumnWidth(int iColumn, int iWidth)
{
    if (iColumn >= 0)
        m_pTableView->setColumnWidth(iColumn, iWidth);
}

void TamuTableView::SetTotalPage(int iTotal) { m_pPageControl->SetTotalPage(iTotal); }
void TamuTableView::SetCurPage(int iPage) { m_pPageControl->SetCurPage(iPage); }
void TamuTableView::SetGoToempty() { m_pPageControl->SetGoToempty(); }
int TamuTableView::GetCurPage() { return m_pPageControl->GetCurPage(); }
int TamuTableView::GetNumOfOnePage() { return m_pPageControl->GetNumOfOnePage(); }
void TamuTableView::SetNumOfOnePage(const QList<int>& lst) { m_pPageControl->SetNumOfOnePage(lst); }
void TamuTableView::SetPagingControl(bool bShow) { m_pPageControl->setVisible(bShow); }
// isVisible() would be false whenever the surrounding window is not shown; isHidden() reflects the
// bar's own setting.
bool TamuTableView::IsPagingControlVisible() const { return !m_pPageControl->isHidden(); }

QString TamuTableView::GetPageSizes() const
{
    QStringList sizes;
    for (int size : m_pPageControl->GetNumOfOnePageList())
        sizes << QString::number(size);
    return sizes.join(QStringLiteral(", "));
}

void TamuTableView::SetPageSizes(const QString& strSizes)
{
    QList<int> sizes;
    // Parts that are empty or not whole numbers are skipped: "10, x,,20" gives 10 and 20. Text
    // without a number gives an empty list, which still goes to the bar.
    for (const QString& part : strSizes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int size = part.trimmed().toInt(&ok);
        if (ok)
            sizes << size;
    }
    SetNumOfOnePage(sizes);
}

void TamuTableView::setPagingControlVisible(bool bShow) { SetPagingControl(bShow); }
void TamuTableView::setPageSizes(const QString& strSizes) { SetPageSizes(strSizes); }

void TamuTableView::SetCount(int iCount) { m_pPageControl->SetCount(iCount); }
KivGUI::KivTableView* TamuTableView::GetQtableview() { return m_pTableView; }

void TamuTableView::OnRowSelected(const QModelIndex& index)
{
    // The row counts from 0 within the model on show, not across all pages.
    emit SignalRowDoubleClicked(index.row());
}

void TamuTableView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Installing or removing a translator leads to this event, and the texts set from code have to
    // be fetched again because they keep the language they were built in.
    if (event->type() == QEvent::LanguageChange)
        UpdateAccessibleTexts();
}

} // namespace OrvexComponent
