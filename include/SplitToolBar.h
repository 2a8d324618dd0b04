#pragma once
// The bar over the host's video windows: split buttons (1, 4, 6, 8, 9, 16, 25, 36 and 64
// windows), a custom split, full screen and the aspect-ratio box. Every click becomes a signal;
// the host rearranges its windows. Its look comes from the skin's split toolbar sheet.
#include "OrvexTypes.h"

#include <QList>
#include <QWidget>

namespace Ui { class SplitToolBar; }

namespace OrvexComponent {

class ORVEXCOMPONENT_EXPORT SplitToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit SplitToolBar(QWidget* parent = nullptr);
    ~SplitToolBar() override;

    // Offers only the listed split counts (others are ignored) and the custom split; the ratio
    // box and the full-screen button are hidden from then on.
    void ShowSplit(const QList<int>& splits);
    void HideCustom();

Q_SIGNALS:
    void SignalSplit(int iSplit);
    void SignalCustom();
    void SignalFullScreen();
    // The index of the chosen ratio: 0 original, 1 full, then 1:1, 4:3, 3:4, 5:4, 4:5, 16:9,
    // 9:16, 64:9 and 9:64.
    void SignalScaleChanged(int iScale);

protected Q_SLOTS:
    void OnBtnSplit_1Clicked();
    void OnBtnSplit_4Clicked();
    void OnBtnSplit_6Clicked();
    void OnBtnSplit_8Clicked();
    void OnBtnSplit_9Clicked();
    void OnBtnSplit_16Clicked();
    void OnBtnSplit_25Clicked();
    void OnBtnSplit_36Clicked();
    void OnBtnSplit_64Clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Names the parts for screen readers, in the current language.
    void UpdateAccessibleTexts();
    // The two ratio items that have words; the others are ratios in figures.
    void RetranslateRatios();

    Ui::SplitToolBar* ui;
};

} // namespace OrvexComponent
