#pragma once
// A table of one page of records with the page bar below it. The host owns the data: it sets
// the model of the current page and the record (or page) count, and reloads when the widget
// reports another page or page size.
#include "OrvexTypes.h"

#include <QList>
#include <QWidget>

class QAbstractItemModel;
class QModelIndex;
namespace Ui { class TamuTableView; }
namespace KivGUI { class KivTableView; }

namespace OrvexComponent {

class QPageComponent;

class ORVEXCOMPONENT_EXPORT TamuTableView : public QWidget
{
    Q_OBJECT
public:
    explicit TamuTableView(QWidget* parent = nullptr);
    ~TamuTableView() override;

    // Null is ignored: the old model stays. The model is not owned.
    void SetModel(QAbstractItemModel* pModel);
    // Negative columns are ignored.
    void SetColumnWidth(int iColumn, int iWidth);
    void SetTotalPage(int iTotal);
    void SetCurPage(int iPage);
    void SetGoToempty();
    int GetCurPage();
    int GetNumOfOnePage();
    void SetNumOfOnePage(const QList<int>& lst);
    void SetPagingControl(bool bShow);
    void SetCount(int iCount);
    KivGUI::KivTableView* GetQtableview();

Q_SIGNALS:
    void SignalOnPerPage(int iCount);
    void SignalOnPage(int iPage);
    // For hosts that route messages; the widget itself emits none (the page bar shows its own).
    void SignalShowMsgInfo(QString strMsg);
    void SignalRowDoubleClicked(int iRow);

protected Q_SLOTS:
    void OnRowSelected(const QModelIndex& index);

private:
    // Names the parts for screen readers, in the current language.
    void UpdateAccessibleTexts();
    void Init();
    void LoadSkin();

    Ui::TamuTableView* ui;
    KivGUI::KivTableView* m_pTableView = nullptr;
    QPageComponent* m_pPageControl = nullptr;
};

} // namespace OrvexComponent
