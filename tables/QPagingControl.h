#pragma once
// A second page bar: the page input shows the current page, the page count is set directly, the
// record count is only shown, messages go out by signal, and the navigation starts hidden.
#include <QList>
#include <QWidget>

namespace Ui { class QPagingControl; }

namespace OrvexComponent {

class QPagingControl : public QWidget
{
    Q_OBJECT
public:
    explicit QPagingControl(QWidget* parent = nullptr);
    ~QPagingControl() override;

    void SetTotalPage(int iTotal);
    void SetCurPage(int iPage);
    int GetCurPage();
    int GetNumOfOnePage();
    void SetNumOfOnePage(QList<int> lst);
    // Shows the record count text for 0 or more, hides it otherwise; the pages stay.
    void SetCount(int iCount);
    void SetGoToempty();
    void SetNavigationVisible(bool bVisible);

Q_SIGNALS:
    void SignalOnPerPage(int iCount);
    void SignalOnPage(int iPage);
    void SignalShowMsgInfo(QString strMsg);

public Q_SLOTS:
    void OnPerPageChanged(int iIndex);
    void OnPrev();
    void OnNext();
    void OnPageFirst();
    void OnPageEnd();
    void OnPage();
    void OnGoto();
    void OnShowMessage(QString strMsg);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab and Shift+Tab go on to the host's widgets past the bar's last or first part.
    bool focusNextPrevChild(bool bNext) override;

private:
    // The texts this code sets, in the language in force.
    void RetranslateTexts();
    // Names for a screen reader: the buttons show only a picture, the page input only a number.
    void UpdateAccessibleTexts(const QWidget* pSkip = nullptr);
    // The page-size label is as wide as its text, the box beside it.
    void PlacePerPage();
    void UpdatePageText();
    // First and previous page (back), next and last page (forward).
    void SetStepsEnabled(bool bBack, bool bForward);

    Ui::QPagingControl* ui;
    int m_iTotalPage = 1;
    int m_iCurPage = 1;
    int m_iFirstPage = 1;
    int m_iLastPage = 1;
    // The record count shown, or -1; the label's text is built again in another language.
    int m_iRecordCount = -1;
};

} // namespace OrvexComponent
